#include "core/LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

namespace quenza {

LoadableModule::LoadableModule(const QString& name, const QString& folder)
    : m_library(QDir(folder).filePath(name + QStringLiteral(".so")))
{
}

QString LoadableModule::programFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/quenza"));
}

QFunctionPointer LoadableModule::resolve(const char* symbol)
{
    std::lock_guard lock(m_mutex);
    if (m_loadFailed)
        return nullptr;
    if (!m_library.isLoaded() && !m_library.load()) {
        m_loadFailed = true;
        qWarning("Module missing: cannot load %s: %s", qUtf8Printable(m_library.fileName()),
                 qUtf8Printable(m_library.errorString()));
        return nullptr;
    }
    QFunctionPointer function = m_library.resolve(symbol);
    if (!function)
        qWarning("Module broken: %s has no function %s", qUtf8Printable(m_library.fileName()), symbol);
    return function;
}

} // namespace quenza
