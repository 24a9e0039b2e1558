#include "panel/PanelEmptyState.h"

#include "ui/IconLabelRow.h"
#include "ui/PanelStyle.h"

#include <QLabel>

namespace quenza {

PanelEmptyState::PanelEmptyState(PanelSymbol systemImage, const QString& text, QWidget* parent)
    : QWidget(parent), m_text(new QLabel(text, this))
{
    m_text->setFont(PanelStyle::font(PanelStyle::TextStyle::callout));
    PanelStyle::setTextColor(*m_text, PanelStyle::secondary);
    m_text->setWordWrap(true);
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new IconLabelRow(this, systemImage, PanelStyle::tertiary, QSize(15, 15), m_text);
    row->setSpacing(9);
    setLayout(row);
}

QString PanelEmptyState::text() const
{
    return m_text->text();
}

} // namespace quenza
