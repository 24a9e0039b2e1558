#include "system/linux/TesseractTextRecognizer.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <array>

namespace quenza {

TesseractTextRecognizer::TesseractTextRecognizer(QString dataPath) : m_dataPath(std::move(dataPath)) {}

TesseractTextRecognizer::~TesseractTextRecognizer()
{
    if (m_api)
        m_api->End();
}

QString TesseractTextRecognizer::tesseractLanguages(const QStringList& languages)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("ja-JP"), QStringLiteral("jpn")},
        {QStringLiteral("zh-Hans"), QStringLiteral("chi_sim")},
        {QStringLiteral("zh-Hant"), QStringLiteral("chi_tra")},
        {QStringLiteral("en-US"), QStringLiteral("eng")},
    };
    QStringList result;
    for (const QString& language : languages) {
        const QString name = names.value(language);
        if (!name.isEmpty() && !result.contains(name))
            result.append(name);
    }
    return result.isEmpty() ? QStringLiteral("eng") : result.join(QLatin1Char('+'));
}

QImage TesseractTextRecognizer::prepared(const QImage& image)
{
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The ground is what most pixels show: a dark median means light text on dark.
    std::array<qint64, 256> histogram{};
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            ++histogram[row[x]];
    }
    const qint64 half = static_cast<qint64>(gray.width()) * gray.height() / 2;
    qint64 seen = 0;
    int median = 255;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[static_cast<std::size_t>(level)];
        if (seen > half) {
            median = level;
            break;
        }
    }
    if (median < 128)
        gray.invertPixels();
    return gray;
}

QString TesseractTextRecognizer::withoutSpacesBetweenIdeographs(const QString& line)
{
    static const QRegularExpression spaced(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}ー、。，．！？「」])\\s+"
                       "(?=[\\p{Han}\\p{Hiragana}\\p{Katakana}ー、。，．！？「」])"));
    QString result = line;
    return result.replace(spaced, QString());
}

bool TesseractTextRecognizer::ensureLoaded(const QString& languages)
{
    if (m_api && m_loadedLanguages == languages)
        return true;
    if (m_loadFailed && m_loadedLanguages == languages)
        return false;
    if (m_api)
        m_api->End();
    m_api = std::make_unique<tesseract::TessBaseAPI>();
    m_loadedLanguages = languages;
    const QByteArray path = QFile::encodeName(m_dataPath);
    const QByteArray names = languages.toUtf8();
    m_loadFailed = m_api->Init(m_dataPath.isEmpty() ? nullptr : path.constData(), names.constData(),
                               tesseract::OEM_DEFAULT) != 0;
    if (m_loadFailed) {
        m_api.reset();
        return false;
    }
    // Screenshots carry no resolution; this keeps Tesseract from guessing (and warning).
    m_api->SetVariable("user_defined_dpi", "96");
    m_api->SetPageSegMode(tesseract::PSM_AUTO);
    return true;
}

QStringList TesseractTextRecognizer::recognizeLines(const QImage& image, const QStringList& languages)
{
    if (image.isNull())
        return {};
    const QImage gray = prepared(image);
    std::lock_guard lock(m_mutex);
    if (!ensureLoaded(tesseractLanguages(languages)))
        return {};
    m_api->SetImage(gray.constBits(), gray.width(), gray.height(), 1, static_cast<int>(gray.bytesPerLine()));
    QStringList lines;
    if (m_api->Recognize(nullptr) == 0) {
        std::unique_ptr<tesseract::ResultIterator> it(m_api->GetIterator());
        if (it) {
            do {
                std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
                if (!text)
                    continue;
                QString line = QString::fromUtf8(text.get());
                while (line.endsWith(QLatin1Char('\n')))
                    line.chop(1);
                lines.append(withoutSpacesBetweenIdeographs(line));
            } while (it->Next(tesseract::RIL_TEXTLINE));
        }
    }
    m_api->Clear();
    return lines;
}

} // namespace quenza
