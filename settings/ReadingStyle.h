#pragma once

#include "settings/StoredChoice.h"

#include <array>

namespace quenza {

struct ReadingStyleNames {
    enum Value { off, romaji, hiragana };
    static constexpr std::array<QStringView, 3> names{u"off", u"romaji", u"hiragana"};
};

// The Japanese reading shown beside a translation.
using ReadingStyle = StoredChoice<ReadingStyleNames>;

} // namespace quenza
