#pragma once

#include <QString>

namespace quenza {

// One word of a Japanese text with its katakana reading (as written) and pronunciation (as
// spoken: the particle は is ワ). Either is empty when the dictionary knows none.
struct JapaneseToken {
    QString surface;
    QString reading;
    QString pronunciation;

    friend bool operator==(const JapaneseToken&, const JapaneseToken&) = default;
};

} // namespace quenza
