#pragma once

#include <QString>

namespace quenza {

// A reply body that is not of the expected shape (as opposed to a failed request).
struct DecodingError {
    QString description;

    friend bool operator==(const DecodingError&, const DecodingError&) = default;
};

} // namespace quenza
