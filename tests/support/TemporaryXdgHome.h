#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace quenza::test {

// Points the XDG config and data folders at a fresh temporary folder for the lifetime of the
// object, so each test reads and writes files of its own.
class TemporaryXdgHome {
public:
    TemporaryXdgHome();
    ~TemporaryXdgHome();
    TemporaryXdgHome(const TemporaryXdgHome&) = delete;
    TemporaryXdgHome& operator=(const TemporaryXdgHome&) = delete;

    QString path() const { return m_dir.path(); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }

private:
    QTemporaryDir m_dir;
    std::optional<QByteArray> m_oldConfig;
    std::optional<QByteArray> m_oldData;
};

} // namespace quenza::test
