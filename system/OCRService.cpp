#include "system/OCRService.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QPointer>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

namespace quenza {

OCRService::OCRService(std::unique_ptr<ScreenCaptureTool> tool, std::shared_ptr<TextRecognizer> recognizer)
    : m_tool(std::move(tool)), m_recognizer(std::move(recognizer))
{
}

QString OCRService::screenshotPath()
{
    QString folder = QDir::tempPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("quenza_ocr_") +
           QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".png");
}

QStringList OCRService::recognitionLanguages()
{
    return {QStringLiteral("ja-JP"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
            QStringLiteral("en-US")};
}

void OCRService::captureInteractive(ImageCompletion completion)
{
    capture({QStringLiteral("-i"), QStringLiteral("-x")}, std::move(completion));
}

void OCRService::capture(const QStringList& arguments, ImageCompletion completion)
{
    const QString path = screenshotPath();
    m_tool->run(arguments, path, [path, completion = std::move(completion)](bool success) {
        std::optional<QImage> image;
        if (success) {
            QImage read(path);
            if (!read.isNull())
                image = std::move(read);
        }
        QFile::remove(path);
        completion(std::move(image));
    });
}

std::optional<QString> OCRService::recognize(const QImage& image) const
{
    if (image.isNull())
        return std::nullopt;
    return joinedText(m_recognizer->recognizeLines(image, recognitionLanguages()));
}

std::optional<QString> OCRService::joinedText(const QStringList& lines)
{
    // Blank lines inside the text stay; blanks at both ends go.
    const QString text = lines.join(QLatin1Char('\n')).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

void OCRService::recognizeInBackground(const QImage& image, QObject* context, TextCompletion completion) const
{
    // The recognizer is shared with the worker, so a service gone meanwhile leaves it usable.
    std::shared_ptr<TextRecognizer> recognizer = m_recognizer;
    // The watcher belongs to the context, so the answer dies with it; a continuation bound to the
    // context would be posted to an object already gone.
    auto* watcher = new QFutureWatcher<QStringList>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, completion = std::move(completion)] {
                         completion(joinedText(watcher->result()));
                         watcher->deleteLater();
                     });
    watcher->setFuture(QtConcurrent::run([recognizer, image] {
        return image.isNull() ? QStringList() : recognizer->recognizeLines(image, recognitionLanguages());
    }));
}

} // namespace quenza
