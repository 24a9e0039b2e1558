#pragma once

#include <QList>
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

// Voice names order by Unicode scalar values after canonical decomposition: case-sensitive and
// independent of the user's locale.
inline QList<uint> voiceNameKey(const QString& name)
{
    return name.normalized(QString::NormalizationForm_D).toUcs4();
}

} // namespace quenza
