#pragma once

namespace quenza {

// The small symbols the panel shows. Each has a freedesktop icon name and a drawn form for
// themes that lack it.
enum class PanelSymbol {
    pin,
    pinFill,
    xmark,
    chevronDown,
    textBubble,
    textBubbleFill,
    mic,
    micFill,
    checkmark,
    reply,
    speaker,
    stopCircle,
    copy,
    morePhrasings,
    report,
    history,
    checkmarkCircleFill,
    warningTriangleFill,
    cursorIbeam,
    arrowTurnDownRight,
    magnifyingGlass,
    wifiExclamation,
};

} // namespace quenza
