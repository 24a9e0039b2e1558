#pragma once

#include <QObject>

namespace quenza {

// Whether the desktop asks for still interfaces (its animations switched off).
class MotionPreference : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool reducesMotion() const = 0;

signals:
    void changed();
};

} // namespace quenza
