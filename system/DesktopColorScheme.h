#pragma once

#include <QObject>

namespace quenza {

// The desktop's light or dark preference, followed while it changes.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool prefersDark() const = 0;

signals:
    void changed();
};

} // namespace quenza
