#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace quenza {

// Keeps a colour that was computed from a widget's palette in step with that palette. A colour
// set into a widget's own palette stops inheriting the application's, so after a theme switch it
// would stay as it was; the follower derives it again from the palette the widget inherits (never
// from its own, already tinted one) whenever that palette or the application's changes.
class PaletteFollower : public QObject {
    Q_OBJECT
public:
    using Apply = std::function<void(const QPalette&)>;

    // Runs `apply` now and after each palette change of `widget`, for as long as the widget lives.
    // A follower of the same `job` on the widget is replaced, so setting a colour again never
    // stacks two of them.
    static void follow(QWidget& widget, const QString& job, Apply apply);
    // Ends the widget's follower of `job`, when a fixed colour takes its place.
    static void stop(QWidget& widget, const QString& job);

    // The palette `widget` would have without a palette of its own.
    static QPalette inheritedPalette(const QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PaletteFollower(QWidget& widget, const QString& job, Apply apply);
    static PaletteFollower* find(QWidget& widget, const QString& job);
    void watchParent();
    void reapply();

    QWidget& m_widget;
    // Qt tells a widget under a style sheet of no palette change: its parent's tells instead.
    QPointer<QWidget> m_parent;
    Apply m_apply;
    bool m_applying = false;
};

} // namespace quenza
