#pragma once

#include "settings/StoredChoice.h"

#include <array>

namespace quenza {

struct ThemeModeNames {
    enum Value { system, light, dark };
    static constexpr std::array<QStringView, 3> names{u"system", u"light", u"dark"};
};

// The application's appearance: the desktop's colour scheme, or always light or dark.
using ThemeMode = StoredChoice<ThemeModeNames>;

} // namespace quenza
