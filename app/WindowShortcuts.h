#pragma once

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace quenza {

// Gives every window the program shows the keys of the given actions: each top-level window gets
// the actions as it shows (pop-ups such as menus and tool tips excepted), so an action with the
// application-wide shortcut context answers its key in any of them. The actions outlive it.
class WindowShortcuts : public QObject {
    Q_OBJECT
public:
    explicit WindowShortcuts(QList<QAction*> actions, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addTo(QWidget& window);

    QList<QAction*> m_actions;
};

} // namespace quenza
