#pragma once

#include <QUrl>

#include <functional>

namespace quenza {

// Hands a web page to the user's browser; false when it could not be handed over.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's default browser (QDesktopServices).
UrlOpener desktopUrlOpener();

} // namespace quenza
