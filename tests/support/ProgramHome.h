#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace quenza::test {

// Makes a throwaway home for the real program under `root` (home, config, data, cache, and run
// for the user alone) and returns this process's environment pointed at it, with the program's
// debug log on standard error and its cloud service and update feed at the given addresses.
QProcessEnvironment programHome(const QString& root, const QString& cloudBaseUrl,
                                const QString& updateFeedUrl);

} // namespace quenza::test
