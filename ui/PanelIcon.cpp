#include "ui/PanelIcon.h"

#include "ui/PaletteFollower.h"

#include <QAbstractButton>

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

namespace quenza::PanelIcon {

namespace {

// Desktops without a settings daemon leave Qt on the bare "hicolor" theme, which holds none of
// these names; Adwaita is installed with the program.
void ensureFallbackTheme()
{
    static const bool done = [] {
        const QString fallback = QIcon::fallbackThemeName();
        if (fallback.isEmpty() || fallback == u"hicolor")
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)done;
}

qreal devicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QPixmap tinted(const QPixmap& source, const QColor& color)
{
    QPixmap result(source.size());
    result.setDevicePixelRatio(source.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(0, 0, source);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), source.size()), color);
    return result;
}

// The speech bubble with its tail at the lower left, shared by the bubble symbols.
QPainterPath speechBubble()
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1.5, 2, 13, 9.5), 2.5, 2.5);
    bubble.moveTo(4.5, 11.5);
    bubble.lineTo(4, 14.5);
    bubble.lineTo(7.5, 11.5);
    return bubble.simplified();
}

// All forms are drawn on a 16 × 16 grid.
void drawOnGrid(PanelSymbol symbol, QPainter& p, const QColor& color)
{
    QPen pen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    auto filled = [&] { p.setBrush(color); };
    switch (symbol) {
    case PanelSymbol::pinFill:
        filled();
        [[fallthrough]];
    case PanelSymbol::pin: {
        QPainterPath head;
        head.moveTo(5, 2);
        head.lineTo(11, 2);
        head.lineTo(10, 7);
        head.lineTo(12, 10);
        head.lineTo(4, 10);
        head.lineTo(6, 7);
        head.closeSubpath();
        p.drawPath(head);
        p.drawLine(QPointF(8, 10), QPointF(8, 14.5));
        break;
    }
    case PanelSymbol::xmark:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case PanelSymbol::chevronDown:
        p.drawPolyline(QPolygonF({QPointF(3.5, 6), QPointF(8, 10.5), QPointF(12.5, 6)}));
        break;
    case PanelSymbol::textBubbleFill:
    case PanelSymbol::textBubble: {
        const QPainterPath bubble = speechBubble();
        if (symbol == PanelSymbol::textBubbleFill) {
            p.fillPath(bubble, color);
            p.setPen(QPen(Qt::white, 1.3, Qt::SolidLine, Qt::RoundCap));
        } else {
            p.drawPath(bubble);
            p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap));
        }
        p.drawLine(QPointF(4.5, 5.5), QPointF(11.5, 5.5));
        p.drawLine(QPointF(4.5, 8), QPointF(9.5, 8));
        break;
    }
    case PanelSymbol::micFill:
        filled();
        [[fallthrough]];
    case PanelSymbol::mic:
        p.drawRoundedRect(QRectF(5.5, 1.5, 5, 8.5), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 4, 10, 8), 180 * 16, 180 * 16);
        p.drawLine(QPointF(8, 12), QPointF(8, 14.5));
        break;
    case PanelSymbol::checkmark:
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4.5)}));
        break;
    case PanelSymbol::reply: {
        QPainterPath arrow;
        arrow.moveTo(6, 3.5);
        arrow.lineTo(2, 7.5);
        arrow.lineTo(6, 11.5);
        p.drawPath(arrow);
        QPainterPath tail;
        tail.moveTo(2.5, 7.5);
        tail.lineTo(9, 7.5);
        tail.cubicTo(12, 7.5, 14, 9.5, 14, 13);
        p.drawPath(tail);
        break;
    }
    case PanelSymbol::speaker: {
        QPainterPath body;
        body.moveTo(1.5, 6);
        body.lineTo(4.5, 6);
        body.lineTo(8, 3);
        body.lineTo(8, 13);
        body.lineTo(4.5, 10);
        body.lineTo(1.5, 10);
        body.closeSubpath();
        p.drawPath(body);
        p.drawArc(QRectF(7, 5, 4, 6), -60 * 16, 120 * 16);
        p.drawArc(QRectF(7, 2.5, 7, 11), -60 * 16, 120 * 16);
        break;
    }
    case PanelSymbol::stopCircle:
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.fillRect(QRectF(5.5, 5.5, 5, 5), color);
        break;
    case PanelSymbol::copy:
        p.drawRoundedRect(QRectF(5.5, 5.5, 8, 9), 1.5, 1.5);
        p.drawPolyline(QPolygonF(
            {QPointF(3, 10.5), QPointF(2.5, 10.5), QPointF(2.5, 1.5), QPointF(10.5, 1.5), QPointF(10.5, 3)}));
        break;
    case PanelSymbol::morePhrasings:
        p.drawLine(QPointF(1.5, 4), QPointF(9, 4));
        p.drawLine(QPointF(1.5, 8), QPointF(7, 8));
        p.drawLine(QPointF(1.5, 12), QPointF(6, 12));
        p.drawLine(QPointF(12, 8), QPointF(12, 14));
        p.drawLine(QPointF(9, 11), QPointF(15, 11));
        break;
    case PanelSymbol::report: {
        const QPainterPath bubble = speechBubble();
        p.drawPath(bubble);
        p.drawLine(QPointF(8, 4.5), QPointF(8, 7));
        p.drawPoint(QPointF(8, 9.2));
        break;
    }
    case PanelSymbol::history:
        p.drawArc(QRectF(2, 2, 12, 12), 150 * 16, -300 * 16);
        p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(2.6, 5.6), QPointF(4.8, 4.8)}));
        p.drawPolyline(QPolygonF({QPointF(8, 5), QPointF(8, 8), QPointF(10.5, 9.5)}));
        break;
    case PanelSymbol::checkmarkCircleFill:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.7), QPointF(11.5, 5.5)}));
        break;
    case PanelSymbol::warningTriangleFill: {
        QPainterPath triangle;
        triangle.moveTo(8, 1.5);
        triangle.lineTo(15, 14);
        triangle.lineTo(1, 14);
        triangle.closeSubpath();
        p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(color);
        p.drawPath(triangle);
        p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
        p.drawPoint(QPointF(8, 12));
        break;
    }
    case PanelSymbol::cursorIbeam:
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(5.5, 2), QPointF(10.5, 2));
        p.drawLine(QPointF(5.5, 14), QPointF(10.5, 14));
        break;
    case PanelSymbol::arrowTurnDownRight:
        p.drawPolyline(QPolygonF({QPointF(3, 2), QPointF(3, 9), QPointF(13, 9)}));
        p.drawPolyline(QPolygonF({QPointF(10, 6), QPointF(13, 9), QPointF(10, 12)}));
        break;
    case PanelSymbol::globe:
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    case PanelSymbol::trash:
        p.drawLine(QPointF(2, 4), QPointF(14, 4));
        p.drawPolyline(QPolygonF({QPointF(6, 4), QPointF(6, 2), QPointF(10, 2), QPointF(10, 4)}));
        p.drawPolyline(QPolygonF({QPointF(3.5, 4), QPointF(4.5, 14.5), QPointF(11.5, 14.5), QPointF(12.5, 4)}));
        p.drawLine(QPointF(6.5, 7), QPointF(6.5, 12));
        p.drawLine(QPointF(9.5, 7), QPointF(9.5, 12));
        break;
    case PanelSymbol::plus:
        p.drawLine(QPointF(8, 2.5), QPointF(8, 13.5));
        p.drawLine(QPointF(2.5, 8), QPointF(13.5, 8));
        break;
    case PanelSymbol::arrowLeftArrowRight:
        p.drawLine(QPointF(2, 5), QPointF(14, 5));
        p.drawPolyline(QPolygonF({QPointF(11, 2), QPointF(14, 5), QPointF(11, 8)}));
        p.drawLine(QPointF(2, 11), QPointF(14, 11));
        p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(2, 11), QPointF(5, 14)}));
        break;
    case PanelSymbol::playCircle: {
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QPainterPath triangle;
        triangle.moveTo(6.5, 5);
        triangle.lineTo(11, 8);
        triangle.lineTo(6.5, 11);
        triangle.closeSubpath();
        p.fillPath(triangle, color);
        break;
    }
    case PanelSymbol::gearshape:
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(i * 45.0);
            p.drawLine(QPointF(0, -4.5), QPointF(0, -6.5));
            p.restore();
        }
        p.drawEllipse(QRectF(3, 3, 10, 10));
        break;
    case PanelSymbol::characterBubble: {
        const QPainterPath bubble = speechBubble();
        p.drawPath(bubble);
        p.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5.5, 9.5), QPointF(8, 4), QPointF(10.5, 9.5)}));
        p.drawLine(QPointF(6.5, 7.7), QPointF(9.5, 7.7));
        break;
    }
    case PanelSymbol::personCropCircle:
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawEllipse(QRectF(6, 4, 4, 4));
        p.drawArc(QRectF(4, 9, 8, 6), 20 * 16, 140 * 16);
        break;
    case PanelSymbol::magnifyingGlass:
        p.drawEllipse(QRectF(2, 2, 8.5, 8.5));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
        break;
    case PanelSymbol::wifiExclamation:
        p.drawArc(QRectF(1, 3, 14, 14), 45 * 16, 90 * 16);
        p.drawArc(QRectF(3.5, 5.5, 9, 9), 45 * 16, 90 * 16);
        p.drawPoint(QPointF(8, 11.5));
        p.drawLine(QPointF(13.5, 8.5), QPointF(13.5, 12));
        p.drawPoint(QPointF(13.5, 14.3));
        break;
    }
}

} // namespace

QString themeName(PanelSymbol symbol)
{
    switch (symbol) {
    case PanelSymbol::xmark:
        return QStringLiteral("window-close-symbolic");
    case PanelSymbol::chevronDown:
        return QStringLiteral("pan-down-symbolic");
    case PanelSymbol::mic:
    case PanelSymbol::micFill:
        return QStringLiteral("audio-input-microphone-symbolic");
    case PanelSymbol::checkmark:
        return QStringLiteral("object-select-symbolic");
    case PanelSymbol::reply:
        return QStringLiteral("mail-reply-sender-symbolic");
    case PanelSymbol::speaker:
        return QStringLiteral("audio-volume-high-symbolic");
    case PanelSymbol::stopCircle:
        return QStringLiteral("media-playback-stop-symbolic");
    case PanelSymbol::copy:
        return QStringLiteral("edit-copy-symbolic");
    case PanelSymbol::warningTriangleFill:
        return QStringLiteral("dialog-warning-symbolic");
    case PanelSymbol::cursorIbeam:
        return QStringLiteral("insert-text-symbolic");
    case PanelSymbol::globe:
        return QStringLiteral("web-browser-symbolic");
    case PanelSymbol::trash:
        return QStringLiteral("user-trash-symbolic");
    case PanelSymbol::plus:
        return QStringLiteral("list-add-symbolic");
    case PanelSymbol::gearshape:
        return QStringLiteral("emblem-system-symbolic");
    case PanelSymbol::personCropCircle:
        return QStringLiteral("avatar-default-symbolic");
    case PanelSymbol::magnifyingGlass:
        return QStringLiteral("edit-find-symbolic");
    case PanelSymbol::wifiExclamation:
        return QStringLiteral("network-wireless-offline-symbolic");
    // Drawn only: the theme has no close match for these, or the filled and outlined forms must
    // look different.
    case PanelSymbol::pin:
    case PanelSymbol::pinFill:
    case PanelSymbol::textBubble:
    case PanelSymbol::textBubbleFill:
    case PanelSymbol::morePhrasings:
    case PanelSymbol::report:
    case PanelSymbol::history:
    case PanelSymbol::checkmarkCircleFill:
    case PanelSymbol::arrowTurnDownRight:
    case PanelSymbol::arrowLeftArrowRight:
    case PanelSymbol::playCircle:
    case PanelSymbol::characterBubble:
        return {};
    }
    return {};
}

void draw(PanelSymbol symbol, QPainter& painter, const QRectF& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(rect.width(), rect.height());
    painter.translate(rect.center().x() - side / 2, rect.center().y() - side / 2);
    painter.scale(side / 16.0, side / 16.0);
    drawOnGrid(symbol, painter, color);
    painter.restore();
}

QIcon drawnIcon(PanelSymbol symbol, const QColor& color, QSize size)
{
    const qreal ratio = devicePixelRatio();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    draw(symbol, painter, QRectF(QPointF(0, 0), QSizeF(size)), color);
    painter.end();
    return QIcon(pixmap);
}

namespace {

QIcon tintedIcon(PanelSymbol symbol, const QColor& color, QSize size)
{
    const QString name = themeName(symbol);
    if (!name.isEmpty()) {
        // Qt falls back to shorter names ("edit-copy" for "edit-copy-symbolic"), which are
        // full-colour icons: tinted they become solid blots, so only the exact icon will do.
        const QIcon themed = QIcon::fromTheme(name);
        const bool exact = !themed.isNull() && themed.name() == name;
        const QPixmap source = exact ? themed.pixmap(size, devicePixelRatio()) : QPixmap();
        if (!source.isNull())
            return QIcon(tinted(source, color));
    }
    return drawnIcon(symbol, color, size);
}

} // namespace

QIcon icon(PanelSymbol symbol, const QColor& color, QSize size)
{
    ensureFallbackTheme();
    // Each tinted form is made once and handed out again: a new icon per paint would leave a new
    // pixmap in Qt's pixmap cache every time, and a panel paints its buttons at every piece.
    static QHash<QString, QIcon> made;
    const QString key = QString::number(int(symbol)) + u'|' + QString::number(color.rgba(), 16) + u'|' +
                        QString::number(size.width()) + u'x' + QString::number(size.height()) + u'@' +
                        QString::number(devicePixelRatio()) + u'|' + QIcon::themeName();
    if (const auto found = made.constFind(key); found != made.cend())
        return *found;
    // A bound for colours that vary without end; the forms in use are made again at once.
    if (made.size() >= 1024)
        made.clear();
    return *made.insert(key, tintedIcon(symbol, color, size));
}

void setPixmap(QLabel& label, PanelSymbol symbol, PanelStyle::ColorRule rule, QSize size)
{
    PaletteFollower::follow(label, QStringLiteral("symbol"),
                            [&label, symbol, rule = std::move(rule), size](const QPalette& inherited) {
                                label.setPixmap(icon(symbol, rule(inherited), size).pixmap(size));
                            });
}

void setIcon(QAbstractButton& button, PanelSymbol symbol, PanelStyle::ColorRule rule, QSize size)
{
    PaletteFollower::follow(button, QStringLiteral("symbol"),
                            [&button, symbol, rule = std::move(rule), size](const QPalette& inherited) {
                                button.setIcon(icon(symbol, rule(inherited), size));
                            });
}

} // namespace quenza::PanelIcon
