#pragma once

#include <QString>
#include <QTemporaryDir>

namespace quenza::test {

// A tmpfs of a few pages mounted on a temporary folder for the life of the object, to see how
// code behaves when the disk is full. Mounting needs root (or CAP_SYS_ADMIN): check isMounted().
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kibibytes = 64);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    // Why mounting failed.
    const QString& error() const { return m_error; }
    QString path() const { return m_dir.path(); }

    // Takes every free block with a filler file, so the next write that needs a block fails.
    bool fill();

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_error;
};

} // namespace quenza::test
