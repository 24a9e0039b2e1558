#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace quenza {

// A version as the feed and the program write it: dotted numbers ("2.3.1", missing segments
// count as 0), optionally followed by a pre-release suffix ("2.3-beta.2", "2.3b2") that ranks
// below the release itself. Text before the first digit ("v", "Version ") and build metadata
// after "+" are ignored.
class UpdateVersion {
public:
    // None when the text holds no number.
    static std::optional<UpdateVersion> parse(QStringView text);

    const QList<qint64>& numbers() const { return m_numbers; }
    const QString& preRelease() const { return m_preRelease; }

    friend std::strong_ordering operator<=>(const UpdateVersion& a, const UpdateVersion& b);
    friend bool operator==(const UpdateVersion& a, const UpdateVersion& b)
    {
        return (a <=> b) == std::strong_ordering::equal;
    }

private:
    QList<qint64> m_numbers;
    QString m_preRelease;
};

} // namespace quenza
