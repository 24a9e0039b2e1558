#include "settings/UrlOpener.h"

#include <QDesktopServices>

namespace quenza {

UrlOpener desktopUrlOpener()
{
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

} // namespace quenza
