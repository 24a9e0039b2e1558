#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>

namespace quenza {

// The desktop's light or dark preference, read from the settings portal
// ("org.freedesktop.appearance" "color-scheme") without blocking, and followed while it changes.
// Without a portal the desktop counts as light.
class DesktopColorScheme : public QObject {
    Q_OBJECT
public:
    static inline const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");

    explicit DesktopColorScheme(QDBusConnection bus = QDBusConnection::sessionBus(),
                                const QString& service = portalService, QObject* parent = nullptr);

    bool prefersDark() const { return m_prefersDark; }

signals:
    void changed();

private slots:
    void onSettingChanged(const QDBusMessage& message);

private:
    void take(const QVariant& value);

    bool m_prefersDark = false;
};

} // namespace quenza
