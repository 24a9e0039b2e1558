#include "system/linux/PortalSetting.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace quenza {

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

} // namespace

PortalSetting::PortalSetting(QDBusConnection bus, const QString& service, QString group, QString key,
                             QObject* parent)
    : QObject(parent)
    , m_group(std::move(group))
    , m_key(std::move(key))
{
    // A slot taking the message itself: typed D-Bus slot parameters failed to connect here.
    bus.connect(service, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(service, kPath, kInterface, QStringLiteral("Read"));
    read << m_group << m_key;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            take(reply.value().variant());
        call->deleteLater();
    });
}

void PortalSetting::onSettingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == m_group && arguments[1].toString() == m_key)
        take(arguments[2]);
}

void PortalSetting::take(const QVariant& value)
{
    // Read wraps the value in one or two variants, depending on the portal's version.
    QVariant inner = value;
    while (inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    emit changed(inner);
}

} // namespace quenza
