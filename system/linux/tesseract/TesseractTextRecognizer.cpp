#include "system/linux/tesseract/TesseractTextRecognizer.h"
#include "system/linux/tesseract/TesseractEntry.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <array>
#include <cstring>

namespace quenza {

namespace {

constexpr int groundMargin = 20;

using Histogram = std::array<qint64, 256>;

int median(const Histogram& histogram, qint64 count)
{
    qint64 seen = 0;
    for (int level = 0; level < 256; ++level) {
        seen += histogram[static_cast<std::size_t>(level)];
        if (seen > count / 2)
            return level;
    }
    return 255;
}

int medianLevel(const QImage& gray)
{
    Histogram histogram{};
    for (int y = 0; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x)
            ++histogram[row[x]];
    }
    return median(histogram, static_cast<qint64>(gray.width()) * gray.height());
}

// One level along the whole line, give or take antialiasing: no text crosses it.
bool isUniformLine(const QImage& gray, QPoint from, QPoint step, int length)
{
    Histogram histogram{};
    QPoint at = from;
    for (int i = 0; i < length; ++i, at += step)
        ++histogram[gray.constScanLine(at.y())[at.x()]];
    const int level = median(histogram, length);
    constexpr int tolerance = 40;
    qint64 near = 0;
    for (int other = std::max(0, level - tolerance); other <= std::min(255, level + tolerance); ++other)
        near += histogram[static_cast<std::size_t>(other)];
    return (length - near) * 100 <= length;
}

// The region without the bands of one level along its edges: a window border, a toolbar edge
// or the ground around the text. Inside a frame Tesseract often finds stray lines in the band,
// or no text at all. Empty when the image holds nothing but such bands.
QRect contentRect(const QImage& gray)
{
    QRect rect = gray.rect();
    const auto rowUniform = [&](int y) {
        return isUniformLine(gray, {rect.left(), y}, {1, 0}, rect.width());
    };
    const auto columnUniform = [&](int x) {
        return isUniformLine(gray, {x, rect.top()}, {0, 1}, rect.height());
    };
    // A band on one side can hide one on the next (a thick left border runs through the top
    // rows), so sides are trimmed again until none changes.
    for (QRect before; rect != before && !rect.isEmpty();) {
        before = rect;
        while (!rect.isEmpty() && rowUniform(rect.top()))
            rect.setTop(rect.top() + 1);
        while (!rect.isEmpty() && rowUniform(rect.bottom()))
            rect.setBottom(rect.bottom() - 1);
        while (!rect.isEmpty() && columnUniform(rect.left()))
            rect.setLeft(rect.left() + 1);
        while (!rect.isEmpty() && columnUniform(rect.right()))
            rect.setRight(rect.right() - 1);
    }
    return rect;
}

} // namespace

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
    const QRect content = contentRect(gray);
    if (content.isEmpty())
        return {};
    gray = gray.copy(content);
    // The ground is what most pixels show: a dark median means light text on dark.
    int ground = medianLevel(gray);
    if (ground < 128) {
        gray.invertPixels();
        ground = 255 - ground;
    }
    // Tesseract finds text more reliably with some ground around it.
    QImage padded(gray.width() + 2 * groundMargin, gray.height() + 2 * groundMargin,
                  QImage::Format_Grayscale8);
    padded.fill(QColor(ground, ground, ground));
    for (int y = 0; y < gray.height(); ++y)
        std::memcpy(padded.scanLine(y + groundMargin) + groundMargin, gray.constScanLine(y),
                    static_cast<std::size_t>(gray.width()));
    return padded;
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
    if (gray.isNull())
        return {};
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

quenza::TextRecognizer* quenzaMakeTesseractRecognizer()
{
    return new quenza::TesseractTextRecognizer();
}
