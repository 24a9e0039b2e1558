#include "core/mecab/MecabTokenizer.h"
#include "core/mecab/MecabEntry.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <mecab.h>

#include <algorithm>
#include <array>

namespace quenza {

namespace {

// IPADIC features: part of speech (4 fields), conjugation type and form, base form,
// reading, pronunciation. Unknown words stop after the base form.
constexpr qsizetype kReadingField = 7;
constexpr qsizetype kPronunciationField = 8;

bool hasKatakanaLetter(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA; });
}

// Symbols carry themselves as their reading; only katakana counts as one.
QString readingField(const QStringList& features, qsizetype index)
{
    if (index >= features.size() || !hasKatakanaLetter(features[index]))
        return {};
    return features[index];
}

} // namespace

std::unique_ptr<MecabTokenizer> MecabTokenizer::open(const QString& dictionaryFolder)
{
    if (!QFileInfo(dictionaryFolder + QStringLiteral("/sys.dic")).isFile())
        return nullptr;
    QByteArray folder = QFile::encodeName(dictionaryFolder);
    // An empty resource file keeps a user's ~/.mecabrc (another dictionary, a user dictionary
    // in another encoding) out of the way.
    std::array<QByteArray, 5> args{"quenza", "-r", "/dev/null", "-d", folder};
    std::array<char*, 5> argv{};
    for (std::size_t i = 0; i < args.size(); ++i)
        argv[i] = args[i].data();
    std::unique_ptr<MeCab::Model> model(MeCab::createModel(static_cast<int>(argv.size()), argv.data()));
    if (!model)
        return nullptr;
    std::unique_ptr<MeCab::Tagger> tagger(model->createTagger());
    if (!tagger)
        return nullptr;
    return std::unique_ptr<MecabTokenizer>(new MecabTokenizer(std::move(model), std::move(tagger)));
}

MecabTokenizer::MecabTokenizer(std::unique_ptr<MeCab::Model> model, std::unique_ptr<MeCab::Tagger> tagger)
    : m_model(std::move(model)), m_tagger(std::move(tagger))
{
}

MecabTokenizer::~MecabTokenizer()
{
    // The tagger shares the model, so it goes first.
    m_tagger.reset();
}

QList<JapaneseToken> MecabTokenizer::tokenize(const QString& text) const
{
    QList<JapaneseToken> tokens;
    const QByteArray utf8 = text.toUtf8();
    // A lattice per call: parsing into it is what MeCab allows from several threads.
    std::unique_ptr<MeCab::Lattice> lattice(m_model->createLattice());
    if (!lattice)
        return tokens;
    lattice->set_sentence(utf8.constData(), static_cast<size_t>(utf8.size()));
    if (!m_tagger->parse(lattice.get()))
        return tokens;
    for (const MeCab::Node* node = lattice->bos_node(); node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const QStringList features = QString::fromUtf8(node->feature).split(u',');
        tokens.append({QString::fromUtf8(node->surface, node->length), readingField(features, kReadingField),
                       readingField(features, kPronunciationField)});
    }
    return tokens;
}

} // namespace quenza

quenza::JapaneseTokenizer* quenzaOpenMecabTokenizer(const QString& dictionaryFolder)
{
    return quenza::MecabTokenizer::open(dictionaryFolder).release();
}
