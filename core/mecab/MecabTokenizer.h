#pragma once

#include "core/JapaneseTokenizer.h"

#include <memory>

namespace MeCab {
class Model;
class Tagger;
} // namespace MeCab

namespace quenza {

// MeCab with an IPADIC dictionary. Blanks between words are dropped, as MeCab does.
class MecabTokenizer final : public JapaneseTokenizer {
public:
    // Nothing when the dictionary cannot be loaded.
    static std::unique_ptr<MecabTokenizer> open(const QString& dictionaryFolder);

    ~MecabTokenizer() override;

    QList<JapaneseToken> tokenize(const QString& text) const override;

private:
    MecabTokenizer(std::unique_ptr<MeCab::Model> model, std::unique_ptr<MeCab::Tagger> tagger);

    std::unique_ptr<MeCab::Model> m_model;
    std::unique_ptr<MeCab::Tagger> m_tagger;
};

} // namespace quenza
