#include "ui/EmptyStateView.h"

#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace quenza {

namespace {
constexpr int kSymbolSize = 40;
}

EmptyStateView::EmptyStateView(PanelSymbol symbol, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_icon(new QLabel(this)), m_title(new QLabel(this)),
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
    applyColors();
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

void EmptyStateView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void EmptyStateView::applyColors()
{
    const QPalette& colors = palette();
    m_icon->setPixmap(
        PanelIcon::icon(m_symbol, PanelStyle::secondary(colors), QSize(kSymbolSize, kSymbolSize))
            .pixmap(QSize(kSymbolSize, kSymbolSize)));
    PanelStyle::setTextColor(*m_description, PanelStyle::secondary(colors));
}

} // namespace quenza
