#include "panel/MicButton.h"

#include "ui/PanelIcon.h"
#include "ui/PanelStyle.h"

#include <QPainter>

namespace quenza {

MicButton::MicButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setCursor(Qt::ArrowCursor);
    setAccessibleName(tr("语音输入"));
    setListening(false);
}

void MicButton::setListening(bool listening)
{
    m_listening = listening;
    setToolTip(listening ? tr("停止语音输入") : tr("语音输入（说话转文字）"));
    update();
}

void MicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PanelStyle::primary(palette(), m_listening ? 0.14 : 0.06));
    painter.drawEllipse(rect());
    const QColor color = m_listening ? PanelStyle::red() : PanelStyle::secondary(palette());
    const QSize symbolSize(13, 13);
    const QIcon icon =
        PanelIcon::icon(m_listening ? PanelSymbol::micFill : PanelSymbol::mic, color, symbolSize);
    painter.drawPixmap(QPointF((width() - symbolSize.width()) / 2.0, (height() - symbolSize.height()) / 2.0),
                       icon.pixmap(symbolSize, devicePixelRatioF()));
}

} // namespace quenza
