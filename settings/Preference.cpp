#include "settings/Preference.h"

namespace quenza {

template <> QString Preference<QString>::read(const UserDefaults& defaults) const
{
    return defaults.text(key).value_or(defaultValue);
}

template <> bool Preference<bool>::read(const UserDefaults& defaults) const
{
    if (defaultValue)
        return defaults.storedBool(key).value_or(true);
    return defaults.boolValue(key);
}

template <> double Preference<double>::read(const UserDefaults& defaults) const
{
    const double number = defaults.doubleValue(key);
    return number > 0 ? number : defaultValue; // also rejects NaN
}

} // namespace quenza
