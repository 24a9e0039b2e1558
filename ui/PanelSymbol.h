#pragma once

namespace quenza {

// The small symbols the panel and the windows show. Each has a freedesktop icon name and a drawn form for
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
    globe,
    trash,
    plus,
    arrowLeftArrowRight,
    playCircle,
    gearshape,
    characterBubble,
    personCropCircle,
    magnifyingGlass,
    wifiExclamation,
};

} // namespace quenza
