#pragma once

#include "settings/UserDefaults.h"

#include <QString>
#include <QStringView>

namespace quenza {

// One preference as the user defaults keep it: its key and its default. How a stored value is
// read back follows from the kind:
// - a text is the stored text when the key holds one;
// - a flag that defaults to off is the stored value by the usual conversions (missing is off);
//   one that defaults to on is off only when a flag false is stored;
// - a number is the stored value when it is greater than 0 (so neither 0, a negative number,
//   nor something unreadable).
// Nothing read is validated further.
template <typename Stored> struct Preference {
    QString key;
    Stored defaultValue;

    Stored read(const UserDefaults& defaults) const;
};

template <> QString Preference<QString>::read(const UserDefaults& defaults) const;
template <> bool Preference<bool>::read(const UserDefaults& defaults) const;
template <> double Preference<double>::read(const UserDefaults& defaults) const;

// A text preference naming a value of `Choice` (a type with `rawValue()` and `fromRawValue()`).
// The text is kept as stored; a text that names no value stands for the default.
template <typename Choice> struct ChoicePreference {
    QString key;
    Choice defaultValue;

    QString read(const UserDefaults& defaults) const
    {
        return Preference<QString>{key, defaultValue.rawValue()}.read(defaults);
    }
    Choice value(QStringView raw) const { return Choice::fromRawValue(raw).value_or(defaultValue); }
    static QString raw(Choice value) { return value.rawValue(); }
};

} // namespace quenza
