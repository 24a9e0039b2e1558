#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace quenza {

// The interactive screenshot tool: lets the user choose a screen region and writes it as a
// PNG file. Arguments: "-i" interactive selection, "-x" no sound.
class ScreenCaptureTool {
public:
    // success: the tool ended normally (a cancelled selection may still leave no file).
    using Completion = std::function<void(bool success)>;

    virtual ~ScreenCaptureTool() = default;

    // Returns at once; `completion` runs on the GUI thread once the user has chosen or cancelled,
    // however long that takes.
    virtual void run(const QStringList& arguments, const QString& path, Completion completion) = 0;
};

} // namespace quenza
