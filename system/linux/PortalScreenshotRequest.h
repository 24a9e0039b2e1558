#pragma once

#include "system/ScreenCaptureTool.h"

#include <QObject>
#include <QVariantMap>

namespace quenza {

// Waits for the Response signal of one portal request.
class PortalScreenshotRequest : public QObject {
    Q_OBJECT

public:
    PortalScreenshotRequest(QString path, ScreenCaptureTool::Completion completion);

    void finish(bool success);

public slots:
    void onResponse(uint response, const QVariantMap& results);

private:
    QString m_path;
    ScreenCaptureTool::Completion m_completion;
    bool m_finished = false;
};

} // namespace quenza
