#pragma once

#include "settings/StoredChoice.h"

#include <array>

namespace quenza {

struct JapaneseStyleNames {
    enum Value { normal, polite, business };
    static constexpr std::array<QStringView, 3> names{u"normal", u"polite", u"business"};
};

// The register of Japanese translations.
using JapaneseStyle = StoredChoice<JapaneseStyleNames>;

} // namespace quenza
