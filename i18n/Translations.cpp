#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quenza::Translations {

bool install(QCoreApplication& application, const QString& languageCode)
{
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral(":/i18n/quenza_") + languageCode + QStringLiteral(".qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace quenza::Translations
