#pragma once

#include <QStringView>
#include <QUrl>

namespace quenza::ServiceUrl {

// The cloud service's base URL, a program constant (a test build may take a loopback one from
// QUENZA_TEST_CLOUD_BASE_URL).
QUrl cloudBase();
// The update feed, the same way (QUENZA_TEST_UPDATE_FEED_URL).
QUrl updateFeed();

// `base` with `path` ("v1/translate") appended as a path component; query and fragment stay.
QUrl appending(const QUrl& base, QStringView path);

} // namespace quenza::ServiceUrl
