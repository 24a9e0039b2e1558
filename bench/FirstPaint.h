#pragma once

#include <QEvent>
#include <QObject>

namespace quenza::bench {

// Notes the first paint event that reaches the objects it filters.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace quenza::bench
