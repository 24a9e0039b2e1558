#include "panel/VariantRow.h"

#include "ui/IconLabelRow.h"
#include "ui/PanelStyle.h"

#include <QLabel>
#include <QPainter>

namespace quenza {

namespace {
constexpr qreal kCornerRadius = 8;
constexpr qreal kFillOpacity = 0.04;
} // namespace

VariantRow::VariantRow(const QString& phrasing, QWidget* parent)
    : QAbstractButton(parent), m_phrasing(phrasing)
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(phrasing);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* text = new QLabel(phrasing, this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(PanelStyle::systemFont(13));
    // The label must not take the click: the whole row reacts.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* row = new IconLabelRow(this, PanelSymbol::arrowTurnDownRight, PanelStyle::tertiary,
                                 QSize(10, 10), text, Qt::AlignTop);
    row->setContentsMargins(6, 4, 6, 4);
    setLayout(row);
}

void VariantRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PanelStyle::primary(palette(), isDown() ? 3 * kFillOpacity : kFillOpacity));
    painter.drawRoundedRect(rect(), kCornerRadius, kCornerRadius);
}

} // namespace quenza
