#include "core/ReadingService.h"

#include "core/MecabModule.h"

#include <QStringList>
#include <QtDebug>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

namespace quenza {

namespace {

const JapaneseTokenizer* processTokenizer()
{
    static const std::unique_ptr<JapaneseTokenizer> tokenizer = [] {
        MecabModule module;
        auto opened = module.open(MecabModule::ipadicFolder());
        if (!opened)
            qWarning("Japanese reading unavailable: no MeCab module or dictionary at %s",
                     qUtf8Printable(MecabModule::ipadicFolder()));
        return opened;
    }();
    return tokenizer.get();
}

std::unique_ptr<icu::Transliterator> makeTransliterator(const char* id)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> transliterator(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        return nullptr;
    return transliterator;
}

// ICU transliterators are not safe to share between threads, and costly to build: one of
// each per thread.
struct Transliterators {
    // Romaji from the pronunciation, so long vowels come out as macrons ("kyō").
    std::unique_ptr<icu::Transliterator> latin = makeTransliterator("Katakana-Latin");
    // The long-vowel mark stays as it is in hiragana (こーひー, not こおひい).
    std::unique_ptr<icu::Transliterator> hiragana = makeTransliterator("[^\\u30FC] Katakana-Hiragana");
};

QString transliterate(const icu::Transliterator* transliterator, const QString& text)
{
    if (!transliterator)
        return {};
    icu::UnicodeString buffer(reinterpret_cast<const UChar*>(text.utf16()),
                              static_cast<int32_t>(text.size()));
    transliterator->transliterate(buffer);
    return QString(reinterpret_cast<const QChar*>(buffer.getBuffer()), buffer.length());
}

// The dictionary splits inflections, so 買った arrives as カッ + タ; a small ッ at the end of a
// word doubles the next consonant and reads only together with it ("katta", not "ka~tsu ta").
QList<JapaneseToken> joinGeminates(const QList<JapaneseToken>& tokens)
{
    QList<JapaneseToken> joined;
    for (const JapaneseToken& token : tokens) {
        if (!joined.isEmpty() && joined.last().pronunciation.endsWith(u'ッ') &&
            !token.pronunciation.isEmpty() && !token.reading.isEmpty()) {
            JapaneseToken& previous = joined.last();
            previous.surface += token.surface;
            previous.reading += token.reading;
            previous.pronunciation += token.pronunciation;
        } else {
            joined.append(token);
        }
    }
    return joined;
}

QString piece(const JapaneseToken& token, bool toHiragana)
{
    static thread_local const Transliterators transliterators;
    QString converted;
    if (toHiragana) {
        converted = transliterate(transliterators.hiragana.get(), token.reading);
    } else {
        // ヲ is spoken o; the transliterator would write "wo". A final ッ with nothing to
        // double (あっ) is not written.
        QString pronunciation = token.pronunciation;
        pronunciation.replace(u'ヲ', u'オ');
        if (pronunciation.size() > 1 && pronunciation.endsWith(u'ッ'))
            pronunciation.chop(1);
        converted = transliterate(transliterators.latin.get(), pronunciation);
    }
    return converted.isEmpty() ? token.surface : converted;
}

} // namespace

QString ReadingService::romaji(const QString& text)
{
    return transcribe(text, false);
}

QString ReadingService::hiragana(const QString& text)
{
    return transcribe(text, true);
}

QString ReadingService::transcribe(const QString& text, bool toHiragana)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    return transcribe(trimmed, toHiragana, processTokenizer());
}

QString ReadingService::transcribe(const QString& text, bool toHiragana, const JapaneseTokenizer* tokenizer)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !tokenizer)
        return trimmed;
    const QList<JapaneseToken> tokens = joinGeminates(tokenizer->tokenize(trimmed));
    if (tokens.isEmpty())
        return trimmed;
    QStringList pieces;
    for (const JapaneseToken& token : tokens)
        pieces.append(piece(token, toHiragana));
    return pieces.join(u' ');
}

} // namespace quenza
