#pragma once

#include <QString>

namespace quenza {

// Higher values sort first in voice lists.
enum class VoiceQuality { Default = 1, Enhanced = 2, Premium = 3 };

// An installed speech synthesis voice.
struct Voice {
    QString identifier; // unique across engines: "engine:name"
    QString name;
    QString language; // BCP-47 tag, such as "ja-JP"
    VoiceQuality quality = VoiceQuality::Default;

    bool operator==(const Voice&) const = default;
};

} // namespace quenza
