#include "settings/UserDefaults.h"

#include "system/Log.h"
#include "system/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace quenza {

namespace {

const QString kBool = QStringLiteral("bool");
const QString kDouble = QStringLiteral("double");
const QString kInteger = QStringLiteral("integer");
const QString kText = QStringLiteral("text");
const QString kList = QStringLiteral("list");
const QString kDate = QStringLiteral("date");

// JSON has neither 64-bit integers nor non-finite numbers: both are written as text.
QJsonValue encodeDouble(double number)
{
    if (std::isnan(number))
        return QStringLiteral("nan");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return number;
}

std::optional<double> decodeDouble(const QJsonValue& json)
{
    if (json.isDouble())
        return json.toDouble();
    const QString text = json.toString();
    if (text == QStringLiteral("nan"))
        return std::numeric_limits<double>::quiet_NaN();
    if (text == QStringLiteral("inf"))
        return std::numeric_limits<double>::infinity();
    if (text == QStringLiteral("-inf"))
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

std::optional<qint64> decodeInteger(const QJsonValue& json)
{
    bool ok = false;
    const qint64 number = json.toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QJsonObject encode(const UserDefaults::Value& value)
{
    struct Encoder {
        QJsonObject operator()(bool flag) const { return {{kBool, flag}}; }
        QJsonObject operator()(double number) const { return {{kDouble, encodeDouble(number)}}; }
        QJsonObject operator()(qint64 number) const { return {{kInteger, QString::number(number)}}; }
        QJsonObject operator()(const QString& text) const { return {{kText, text}}; }
        QJsonObject operator()(const QStringList& list) const
        {
            return {{kList, QJsonArray::fromStringList(list)}};
        }
        QJsonObject operator()(const QDateTime& date) const
        {
            return {{kDate, date.toUTC().toString(Qt::ISODateWithMs)}};
        }
    };
    return std::visit(Encoder{}, value);
}

std::optional<UserDefaults::Value> decode(const QJsonValue& entry)
{
    const QJsonObject object = entry.toObject();
    if (object.size() != 1)
        return std::nullopt;
    const QString kind = object.begin().key();
    const QJsonValue json = object.begin().value();
    if (kind == kBool && json.isBool())
        return json.toBool();
    if (kind == kDouble) {
        if (const auto number = decodeDouble(json))
            return *number;
    }
    if (kind == kInteger) {
        if (const auto number = decodeInteger(json))
            return *number;
    }
    if (kind == kText && json.isString())
        return json.toString();
    if (kind == kList && json.isArray()) {
        QStringList list;
        for (const QJsonValue& item : json.toArray()) {
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return list;
    }
    if (kind == kDate && json.isString()) {
        const QDateTime date = QDateTime::fromString(json.toString(), Qt::ISODateWithMs);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

qint64 saturatingInteger(double number)
{
    if (std::isnan(number))
        return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (number >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (number <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(number);
}

// Leading sign and digits, as a C library integer parse reads them; nothing readable gives 0.
qint64 leadingInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == u'+' || trimmed[end] == u'-'))
        ++end;
    while (end < trimmed.size() && trimmed[end].isDigit() && trimmed[end].unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 number = trimmed.left(end).toLongLong(&ok);
    if (ok)
        return number;
    return end > 1 ? (trimmed.startsWith(u'-') ? std::numeric_limits<qint64>::min()
                                               : std::numeric_limits<qint64>::max())
                   : 0;
}

// As the platform reads a text as a flag: after blanks, "Y", "y", "T" or "t", or a number
// (sign and leading zeros skipped) starting with a digit 1 to 9; the rest is not looked at.
bool textAsBool(const QString& text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    if (at == text.size())
        return false;
    if (const QChar first = text[at]; first == u'Y' || first == u'y' || first == u'T' || first == u't')
        return true;
    if (text[at] == u'+' || text[at] == u'-')
        ++at;
    while (at < text.size() && text[at] == u'0')
        ++at;
    return at < text.size() && text[at] >= u'1' && text[at] <= u'9';
}

} // namespace

UserDefaults::UserDefaults(QString filePath) : m_filePath(std::move(filePath))
{
    load();
}

QString UserDefaults::standardFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quenza/preferences.json");
}

void UserDefaults::load()
{
    QFile file(m_filePath);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        // Out of reach (permissions): the user's values may all be in it, so it is kept aside at
        // the first change rather than written over, and left alone until then.
        m_setAsideBeforeSaving = true;
        qCCritical(Log::app(),
                   "preferences: cannot read %s (%s); defaults are used until the first change sets it aside",
                   qUtf8Printable(m_filePath), qUtf8Printable(file.errorString()));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (document.isObject()) {
        m_entries = document.object();
        return;
    }
    // Never overwrite what could not be parsed: keep it aside, or stop writing when that fails.
    if (!setAside())
        m_writable = false;
}

bool UserDefaults::setAside()
{
    m_setAsidePath = SafeFile::moveAside(m_filePath);
    if (m_setAsidePath) {
        qCCritical(Log::app(), "preferences: unreadable file moved aside to %s",
                   qUtf8Printable(*m_setAsidePath));
        return true;
    }
    qCCritical(Log::app(), "preferences: unreadable file %s could not be moved aside; changes are not saved",
               qUtf8Printable(m_filePath));
    return false;
}

void UserDefaults::save()
{
    if (!m_writable)
        return;
    if (!SafeFile::setAsideIfOwed(m_filePath, m_setAsideBeforeSaving, [this] { return setAside(); }))
        return;
    const auto written =
        SafeFile::writeAtomically(m_filePath, QJsonDocument(m_entries).toJson(QJsonDocument::Indented),
                                  SafeFile::Access::ownerOnly);
    if (!written)
        qCCritical(Log::app(), "preferences: cannot write %s: %s; the file on disk is kept", qUtf8Printable(m_filePath),
                   qUtf8Printable(written.error()));
}

std::optional<UserDefaults::Value> UserDefaults::value(const QString& key) const
{
    const auto found = m_entries.constFind(key);
    if (found == m_entries.constEnd())
        return std::nullopt;
    return decode(*found);
}

template <typename T> static std::optional<T> exactly(const std::optional<UserDefaults::Value>& value)
{
    if (value && std::holds_alternative<T>(*value))
        return std::get<T>(*value);
    return std::nullopt;
}

std::optional<bool> UserDefaults::storedBool(const QString& key) const
{
    return exactly<bool>(value(key));
}

std::optional<QString> UserDefaults::text(const QString& key) const
{
    return exactly<QString>(value(key));
}

std::optional<QStringList> UserDefaults::textList(const QString& key) const
{
    return exactly<QStringList>(value(key));
}

std::optional<QDateTime> UserDefaults::date(const QString& key) const
{
    return exactly<QDateTime>(value(key));
}

bool UserDefaults::boolValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored)
        return false;
    if (const bool* flag = std::get_if<bool>(&*stored))
        return *flag;
    if (const double* number = std::get_if<double>(&*stored))
        return *number != 0;
    if (const qint64* number = std::get_if<qint64>(&*stored))
        return *number != 0;
    if (const QString* text = std::get_if<QString>(&*stored))
        return textAsBool(*text);
    return false;
}

double UserDefaults::doubleValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored)
        return 0;
    if (const bool* flag = std::get_if<bool>(&*stored))
        return *flag ? 1 : 0;
    if (const double* number = std::get_if<double>(&*stored))
        return *number;
    if (const qint64* number = std::get_if<qint64>(&*stored))
        return static_cast<double>(*number);
    if (const QString* text = std::get_if<QString>(&*stored)) {
        bool ok = false;
        const double number = text->trimmed().toDouble(&ok);
        return ok ? number : 0;
    }
    return 0;
}

qint64 UserDefaults::integerValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored)
        return 0;
    if (const bool* flag = std::get_if<bool>(&*stored))
        return *flag ? 1 : 0;
    if (const double* number = std::get_if<double>(&*stored))
        return saturatingInteger(*number);
    if (const qint64* number = std::get_if<qint64>(&*stored))
        return *number;
    if (const QString* text = std::get_if<QString>(&*stored))
        return leadingInteger(*text);
    return 0;
}

void UserDefaults::set(const QString& key, const Value& value)
{
    m_entries.insert(key, encode(value));
    save();
}

void UserDefaults::set(const QList<std::pair<QString, Value>>& values)
{
    for (const auto& [key, value] : values)
        m_entries.insert(key, encode(value));
    save();
}

void UserDefaults::remove(const QString& key)
{
    if (!m_entries.contains(key))
        return;
    m_entries.remove(key);
    save();
}

} // namespace quenza
