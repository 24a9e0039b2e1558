#include "ui/PanelText.h"

namespace quenza::PanelText {

QString withDesktopKeys(QString text)
{
    return text.replace(QStringLiteral("⌘↩"), QStringLiteral("Ctrl+↩"));
}

} // namespace quenza::PanelText
