#pragma once

#include "core/JapaneseTokenizer.h"
#include "core/LoadableModule.h"

#include <memory>

namespace quenza {

// MeCab with an IPADIC dictionary, from the module that holds it: the module and MeCab load at
// the first Japanese reading, not at start.
class MecabModule {
public:
    explicit MecabModule(const QString& folder = LoadableModule::programFolder());

    // The UTF-8 IPADIC folder of the Debian package. It is always named explicitly, since
    // installing another dictionary changes MeCab's default.
    static QString ipadicFolder();

    // Nothing when the module or the dictionary cannot be loaded.
    std::unique_ptr<JapaneseTokenizer> open(const QString& dictionaryFolder);

private:
    LoadableModule m_module;
};

} // namespace quenza
