#pragma once

#include "core/Language.h"

#include <QString>

#include <optional>

namespace quenza {

// One report of a bad translation, as the session hands it to the feedback hook.
struct FeedbackReport {
    QString source; // as the session held it, untrimmed
    QString translation;
    Language target = Language::chinese;
    std::optional<QString> tid;
    QString reason; // raw value of a FeedbackService::Reason
    QString comment;
    std::optional<QString> context; // the focus description as JSON text
};

} // namespace quenza
