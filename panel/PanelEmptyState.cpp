#include "panel/PanelEmptyState.h"

#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace quenza {

PanelEmptyState::PanelEmptyState(PanelSymbol systemImage, const QString& text, QWidget* parent)
    : QWidget(parent), m_text(new QLabel(text, this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(
        PanelIcon::icon(systemImage, PanelStyle::tertiary(palette()), QSize(15, 15)).pixmap(15, 15));
    symbol->setAccessibleName(QString());
    symbol->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(symbol, 0, Qt::AlignVCenter);
    m_text->setFont(PanelStyle::font(PanelStyle::TextStyle::callout));
    PanelStyle::setTextColor(*m_text, PanelStyle::secondary(palette()));
    m_text->setWordWrap(true);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(m_text, 1, Qt::AlignVCenter);
}

QString PanelEmptyState::text() const
{
    return m_text->text();
}

} // namespace quenza
