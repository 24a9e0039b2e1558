#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace quenza {

// One observable property of a store, reached by its name: read, written, and its changes told
// through `changed`. Lives as long as its owner, the control that shows the property.
class PropertyLink : public QObject {
    Q_OBJECT
public:
    // The property must exist and have a notify signal.
    PropertyLink(QObject& store, const char* property, QObject* owner);

    QVariant read() const { return m_property.read(&m_store); }
    void write(const QVariant& value) { m_property.write(&m_store, value); }

signals:
    void changed();

private:
    QObject& m_store;
    QMetaProperty m_property;
};

} // namespace quenza
