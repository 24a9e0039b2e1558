#include "settings/views/PropertyLink.h"

#include <QMetaMethod>

namespace quenza {

PropertyLink::PropertyLink(QObject& store, const char* property, QObject* owner)
    : QObject(owner), m_store(store),
      m_property(store.metaObject()->property(store.metaObject()->indexOfProperty(property)))
{
    Q_ASSERT_X(m_property.isValid() && m_property.hasNotifySignal(), "PropertyLink", property);
    connect(&store, m_property.notifySignal(), this, QMetaMethod::fromSignal(&PropertyLink::changed));
}

} // namespace quenza
