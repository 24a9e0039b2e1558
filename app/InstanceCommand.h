#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

namespace quenza {

// What a second start of the program asks the running one to do.
struct InstanceCommand {
    enum class Kind { showMenu, panel, screenshot, history, settings, callbackURL };

    Kind kind = Kind::showMenu;
    QUrl url; // for callbackURL

    // Longest argument list accepted, in bytes of its encoding.
    static constexpr qsizetype maxMessageBytes = 8192;

    // The command line's arguments after the program name: none, one of the .desktop file's
    // actions, or one `quenza:` URL. Anything else is none.
    static std::optional<InstanceCommand> fromArguments(const QStringList& arguments);
    // Blanks every `quenza:` argument where the process keeps its command line, so that other
    // users no longer see its sign-in token in ps or /proc/<pid>/cmdline. Call once they are read.
    static void hideURLs(int argc, char* argv[]);

    static QByteArray encode(const QStringList& arguments);
    // None for a malformed or over-long message.
    static std::optional<QStringList> decode(const QByteArray& message);

    friend bool operator==(const InstanceCommand&, const InstanceCommand&) = default;
};

} // namespace quenza
