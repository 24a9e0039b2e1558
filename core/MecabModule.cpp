#include "core/MecabModule.h"

#include "core/mecab/MecabEntry.h"

namespace quenza {

MecabModule::MecabModule(const QString& folder) : m_module(QStringLiteral("mecab"), folder) {}

QString MecabModule::ipadicFolder()
{
    return QStringLiteral("/var/lib/mecab/dic/ipadic-utf8");
}

std::unique_ptr<JapaneseTokenizer> MecabModule::open(const QString& dictionaryFolder)
{
    return m_module.make<decltype(quenzaOpenMecabTokenizer)>(openMecabTokenizerSymbol, dictionaryFolder);
}

} // namespace quenza
