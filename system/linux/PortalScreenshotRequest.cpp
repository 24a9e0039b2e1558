#include "system/linux/PortalScreenshotRequest.h"

#include <QFile>
#include <QImage>
#include <QUrl>

namespace quenza {

PortalScreenshotRequest::PortalScreenshotRequest(QString path, ScreenCaptureTool::Completion completion)
    : m_path(std::move(path)), m_completion(std::move(completion))
{
}

void PortalScreenshotRequest::finish(bool success)
{
    if (m_finished)
        return;
    m_finished = true;
    m_completion(success);
    deleteLater();
}

void PortalScreenshotRequest::onResponse(uint response, const QVariantMap& results)
{
    // 0: the user chose a region; 1: cancelled; 2: failed.
    if (response != 0) {
        finish(response == 1);
        return;
    }
    const QUrl uri(results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile()) {
        finish(false);
        return;
    }
    const QString saved = uri.toLocalFile();
    const QImage image(saved);
    // The user's screen: readable by its owner only, and never written through a file someone
    // placed at the name beforehand.
    QFile file(m_path);
    const bool written =
        !image.isNull() &&
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) &&
        image.save(&file, "PNG");
    file.close();
    // The portal saved the picture for this request alone.
    QFile::remove(saved);
    finish(written);
}

} // namespace quenza
