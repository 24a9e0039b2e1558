#include "ui/EmptyStateView.h"

#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quenza {

namespace {
constexpr int kSymbolSize = 40;
}

EmptyStateView::EmptyStateView(PanelSymbol symbol, QWidget* parent)
    : QWidget(parent), m_icon(new QLabel(this)), m_title(new QLabel(this)),
      m_description(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(8);
    layout->addStretch(1);
    for (QLabel* label : {m_icon, m_title, m_description}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    m_title->setFont(PanelStyle::systemFont(17, QFont::Bold));
    m_title->setWordWrap(true);
    m_description->setFont(PanelStyle::font(PanelStyle::TextStyle::body));
    m_description->setWordWrap(true);
    m_description->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_title->setTextFormat(Qt::PlainText);
    m_description->setTextFormat(Qt::PlainText);
    layout->insertSpacing(2, 4);
    PanelIcon::setPixmap(*m_icon, symbol, PanelStyle::secondary, QSize(kSymbolSize, kSymbolSize));
    PanelStyle::setTextColor(*m_description, PanelStyle::secondary);
}

void EmptyStateView::setTitle(const QString& title)
{
    m_title->setText(title);
}

void EmptyStateView::setDescription(const QString& description)
{
    m_description->setText(description);
    m_description->setVisible(!description.isEmpty());
}

QString EmptyStateView::title() const
{
    return m_title->text();
}

QString EmptyStateView::description() const
{
    return m_description->text();
}

} // namespace quenza
