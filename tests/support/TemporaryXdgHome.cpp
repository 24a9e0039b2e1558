#include "support/TemporaryXdgHome.h"

#include <QtGlobal>

namespace quenza::test {

namespace {

std::optional<QByteArray> replace(const char* name, const QString& value)
{
    std::optional<QByteArray> old;
    if (qEnvironmentVariableIsSet(name))
        old = qgetenv(name);
    qputenv(name, value.toLocal8Bit());
    return old;
}

void restore(const char* name, const std::optional<QByteArray>& old)
{
    if (old)
        qputenv(name, *old);
    else
        qunsetenv(name);
}

} // namespace

TemporaryXdgHome::TemporaryXdgHome()
    : m_oldConfig(replace("XDG_CONFIG_HOME", configHome())), m_oldData(replace("XDG_DATA_HOME", dataHome()))
{
}

TemporaryXdgHome::~TemporaryXdgHome()
{
    restore("XDG_CONFIG_HOME", m_oldConfig);
    restore("XDG_DATA_HOME", m_oldData);
}

} // namespace quenza::test
