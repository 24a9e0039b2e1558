#pragma once

#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace quenza::test {

// Installs the built-in translation of an interface language ("en", "ja", "zh_TW") for the
// lifetime of the object; every installed translator is removed and deleted again at the end.
class ScopedInterfaceLanguage {
public:
    explicit ScopedInterfaceLanguage(const QString& code)
        : m_installed(Translations::install(*QCoreApplication::instance(), code))
    {
    }
    ~ScopedInterfaceLanguage()
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    ScopedInterfaceLanguage(const ScopedInterfaceLanguage&) = delete;
    ScopedInterfaceLanguage& operator=(const ScopedInterfaceLanguage&) = delete;

    bool installed() const { return m_installed; }

private:
    bool m_installed;
};

} // namespace quenza::test
