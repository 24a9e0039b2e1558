#include "core/ReadingService.h"

namespace quenza {

// Placeholder until the reading lands.
QString ReadingService::romaji(const QString& text)
{
    return text.trimmed();
}

QString ReadingService::hiragana(const QString& text)
{
    return text.trimmed();
}

} // namespace quenza
