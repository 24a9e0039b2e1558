#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>

namespace quenza {

// The persistent key-value store of the preferences. Each value keeps its kind (flag, number,
// integer, text, list of texts, date), so a reader can tell a stored false from a stored "NO".
// The whole store is one JSON file, replaced atomically at every change.
class UserDefaults {
public:
    using Value = std::variant<bool, double, qint64, QString, QStringList, QDateTime>;

    // Loads the file; a file that cannot be parsed is moved aside and the store starts empty. A
    // file that cannot be opened starts the store empty too and is moved aside at the first change,
    // so its bytes are kept and the change is saved.
    explicit UserDefaults(QString filePath);

    // "<XDG config folder>/quenza/preferences.json".
    static QString standardFilePath();

    const QString& filePath() const { return m_filePath; }
    // Where an unparsable or unopenable file was moved (at load or at the first change).
    const std::optional<QString>& setAsidePath() const { return m_setAsidePath; }

    std::optional<Value> value(const QString& key) const;
    bool contains(const QString& key) const { return value(key).has_value(); }

    // Exact kinds: a value of another kind reads as none.
    std::optional<bool> storedBool(const QString& key) const;
    std::optional<QString> text(const QString& key) const;
    std::optional<QStringList> textList(const QString& key) const;
    std::optional<QDateTime> date(const QString& key) const;

    // The usual conversions: numbers and texts read as flags and numbers; missing gives false or 0.
    bool boolValue(const QString& key) const;
    double doubleValue(const QString& key) const;
    qint64 integerValue(const QString& key) const;

    void set(const QString& key, const Value& value);
    // Several values with one write of the file.
    void set(const QList<std::pair<QString, Value>>& values);
    void remove(const QString& key);

private:
    void load();
    void save();
    // Moves the file aside; false (logged) when it stays in place.
    bool setAside();

    QString m_filePath;
    QJsonObject m_entries; // key -> {"<kind>": value}; entries of unknown kinds are kept as found
    std::optional<QString> m_setAsidePath;
    bool m_writable = true;
    bool m_setAsideBeforeSaving = false;
};

} // namespace quenza
