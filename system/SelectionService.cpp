#include "system/SelectionService.h"

#include "system/AccessibilityPort.h"
#include "system/Clipboard.h"
#include "system/ClipboardKeeper.h"
#include "system/EventPump.h"
#include "system/Log.h"
#include "system/SyntheticKeyboard.h"
#include "system/WindowFocus.h"

#include <cmath>
#include <memory>

namespace quenza::SelectionService {

namespace {

using Element = std::shared_ptr<AccessibleElement>;

constexpr double firstWaitSeconds = 0.05;
// The hot key's own keys are usually up within this; a user still holding them is not waited for.
constexpr double keyReleaseWaitSeconds = 0.5;
constexpr double keyReleasePollSeconds = 0.01;
// A program that lost its focus to the hot key's grab takes it back in a burst of focus changes:
// the read waits for this long a quiet spell, within the bound after the first wait.
constexpr double focusQuietSeconds = 0.03;
constexpr double focusSettleSeconds = 0.2;
constexpr double focusSettlePollSeconds = 0.01;
constexpr double refocusWaitSeconds = 0.5;
constexpr double refocusPollSeconds = 0.02;
// A focus loss told just before the capture began can still be the grab's: the program may tell
// it before the hot key reaches this process.
constexpr double grabLossSlackSeconds = 0.25;
// A rectangle this far outside the focused window is taken as relative to that window.
constexpr double windowSlack = 4;
constexpr double editablePollSeconds = 0.25;
constexpr double editablePollStepSeconds = 0.04;
constexpr double clipboardPollSeconds = 0.35;
constexpr double clipboardPollStepSeconds = 0.02;
constexpr double maxSelectionHeight = 120;
constexpr double maxElementHeight = 400;

std::optional<bool> editability(const AccessibleElement& element)
{
    if (element.inputRole() != AccessibleElement::InputRole::None)
        return true;
    if (element.inputSubrole() != AccessibleElement::InputSubrole::None)
        return true; // secure fields count as editable
    if (element.isValueSettable() || element.isSelectedTextSettable())
        return true;
    if (element.selectedTextRange() || element.numberOfCharacters() || element.insertionPointLineNumber())
        return false;
    return std::nullopt;
}

// Runs the event loop until the deadline itself, not only until the first event.
void waitFully(EventPump& pump, double seconds)
{
    const double deadline = pump.now() + seconds;
    pump.runOnce(seconds);
    while (pump.now() < deadline)
        pump.runOnce(deadline - pump.now());
}

// A capture started by the grabbed hot key runs while its keys are down: some toolkits take
// the grab for a focus loss and give the field its focus back only after the release.
// Returns whether they were down.
bool waitForKeysUp(const DesktopPorts& ports)
{
    const double deadline = ports.pump.now() + keyReleaseWaitSeconds;
    bool held = false;
    while (ports.keyboard.modifiersHeld() && ports.pump.now() < deadline) {
        held = true;
        ports.pump.runOnce(keyReleasePollSeconds);
    }
    return held;
}

// After the grab some programs report their focus again only a while later (a browser under
// load takes well over the first wait); until then no element has the focus. A program whose
// focus is with an element that does not tell of it will not tell of its return either, and is
// not waited for. Returns the last read, none when the time was over first.
Element waitForFocusedElement(const DesktopPorts& ports, double captureStarted)
{
    const double deadline = ports.pump.now() + refocusWaitSeconds;
    const auto wontBeTold = [&] {
        return ports.accessibility.focusIsWithUnannouncedElement(ports.pump.now() - captureStarted +
                                                                 grabLossSlackSeconds);
    };
    Element element = ports.accessibility.focusedElement();
    while (!element && ports.pump.now() < deadline) {
        if (wontBeTold()) {
            qCDebug(Log::selection(), "焦点: 聚焦元素不报告焦点, 不再等待");
            break;
        }
        ports.pump.runOnce(refocusPollSeconds);
        element = ports.accessibility.focusedElement();
    }
    return element;
}

void waitForFocusToSettle(const DesktopPorts& ports)
{
    const double deadline = ports.pump.now() + focusSettleSeconds;
    while (ports.pump.now() < deadline) {
        const std::optional<double> since = ports.accessibility.secondsSinceFocusChange();
        if (!since || *since >= focusQuietSeconds)
            return;
        ports.pump.runOnce(focusSettlePollSeconds);
    }
}

// Some toolkits answer in window coordinates when asked for screen ones: such a rectangle lies
// outside the focused window but inside it once moved by the window's position.
std::optional<QRectF> onScreen(const std::optional<QRectF>& rect, const std::optional<QRectF>& window)
{
    if (!rect || !window)
        return rect;
    const QRectF area = window->adjusted(-windowSlack, -windowSlack, windowSlack, windowSlack);
    const QRectF normal = rect->normalized();
    if (area.contains(normal))
        return rect;
    const QRectF moved = normal.translated(window->topLeft());
    if (area.contains(moved)) {
        qCDebug(Log::selection(), "边界: 按窗口坐标平移 x=%s y=%s",
                qUtf8Printable(Log::wholeNumber(window->x())), qUtf8Printable(Log::wholeNumber(window->y())));
        return moved;
    }
    return rect;
}

bool isEditable(const Element& element)
{
    return element && editability(*element) == std::optional<bool>(true);
}

bool enableManualAccessibilityForFrontApp(AccessibilityPort& accessibility)
{
    const std::optional<RunningApplication> front = accessibility.frontmostApplication();
    if (!front || !accessibility.enableManualAccessibility(*front))
        return false;
    const QString name = front->name.isEmpty() ? QStringLiteral("?") : front->name;
    qCDebug(Log::selection(), "已为前台 App 启用 AXManualAccessibility: %s", qUtf8Printable(name));
    return true;
}

// Starts from a read just made: reading again at once would only walk the same tree again.
Element focusedElement(const DesktopPorts& ports, Element read)
{
    if (isEditable(read) || !enableManualAccessibilityForFrontApp(ports.accessibility))
        return read;
    // The application may build its tree only now: give it a moment to offer an editable element.
    const double deadline = ports.pump.now() + editablePollSeconds;
    while (ports.pump.now() < deadline) {
        ports.pump.runOnce(editablePollStepSeconds);
        if (Element element = ports.accessibility.focusedElement(); isEditable(element))
            return element;
    }
    return ports.accessibility.focusedElement();
}

// The element the capture reads, with its editability worked out once.
struct Focus {
    Element element;
    std::optional<bool> editable;
};

Focus focusOf(Element element)
{
    const std::optional<bool> editable = element ? editability(*element) : std::nullopt;
    return Focus{std::move(element), editable};
}

// Some toolkits keep reporting a side list's cell as focused after the user has gone on to type
// and select in the document: such an element offers neither text nor a selection, and is no
// field of its own.
bool offersNothing(const Focus& focus)
{
    if (!focus.element || focus.editable == std::optional<bool>(true))
        return false;
    if (focus.element->numberOfCharacters().value_or(0) != 0)
        return false;
    const std::optional<TextRange> range = focus.element->selectedTextRange();
    return !range || range->length == 0;
}

// Where the focus names such an element, the window's editable text with a selection is taken.
Focus withStaleFocusPassedOver(AccessibilityPort& accessibility, Focus focus)
{
    if (!offersNothing(focus))
        return focus;
    Element selected = accessibility.editableTextWithSelection();
    if (!selected)
        return focus;
    qCDebug(Log::selection(), "聚焦元素无文本无选区, 改取窗口内有选区的可编辑元素");
    return focusOf(std::move(selected));
}

void logFocus(const AccessibleElement& element, std::optional<bool> editable)
{
    const std::optional<RunningApplication> application = element.application();
    const QString name =
        application && !application->name.isEmpty() ? application->name : QStringLiteral("?");
    const QString role = element.role().isEmpty() ? QStringLiteral("?") : element.role();
    qCDebug(Log::selection(), "聚焦: app=%s role=%s editable=%s", qUtf8Printable(name), qUtf8Printable(role),
            qUtf8Printable(Log::optionalFlag(editable)));
}

FocusDiag focusDiag(AccessibilityPort& accessibility, const AccessibleElement& element,
                    std::optional<bool> editable)
{
    const std::optional<RunningApplication> application = element.application();
    FocusDiag diag;
    diag.app =
        application && !application->identifier.isEmpty() ? application->identifier : QStringLiteral("?");
    diag.role = element.role();
    diag.subrole = element.subrole();
    diag.editable = Log::optionalFlag(editable);
    diag.manualAX = application && accessibility.enableManualAccessibility(*application);
    diag.attrs = element.attributeNames();
    return diag;
}

std::optional<QRectF> selectedTextBounds(const AccessibleElement& element)
{
    const std::optional<TextRange> range = element.selectedTextRange();
    if (!range) {
        qCDebug(Log::selection(), "边界: 无 SelectedTextRange");
        return std::nullopt;
    }
    const std::optional<QRectF> bounds = element.boundsForRange(*range);
    if (!bounds) {
        qCDebug(Log::selection(), "边界: BoundsForRange 失败");
        return std::nullopt;
    }
    const double width = std::fabs(bounds->width());
    const double height = std::fabs(bounds->height());
    if (!(width > 0) && !(height > 0)) { // a caret, zero wide and some lines tall, passes
        qCDebug(Log::selection(), "边界: 矩形为空");
        return std::nullopt;
    }
    qCDebug(Log::selection(), "边界原始: x=%s y=%s w=%s h=%s",
            qUtf8Printable(Log::wholeNumber(std::fmin(bounds->left(), bounds->right()))),
            qUtf8Printable(Log::wholeNumber(std::fmin(bounds->top(), bounds->bottom()))),
            qUtf8Printable(Log::wholeNumber(width)), qUtf8Printable(Log::wholeNumber(height)));
    if (height <= maxSelectionHeight)
        return bounds;
    qCDebug(Log::selection(), "边界: 高度%s>120 视为大框, 回退鼠标",
            qUtf8Printable(Log::wholeNumber(height)));
    return std::nullopt;
}

std::optional<QRectF> elementFrame(const AccessibleElement& element)
{
    const std::optional<QPointF> position = element.position();
    const std::optional<QSizeF> size = element.size();
    if (!position || !size) {
        qCDebug(Log::selection(), "元素 frame: 取不到 position/size");
        return std::nullopt;
    }
    if (!(size->width() > 0) || !(size->height() > 0))
        return std::nullopt;
    qCDebug(Log::selection(), "元素 frame: x=%s y=%s w=%s h=%s",
            qUtf8Printable(Log::wholeNumber(position->x())), qUtf8Printable(Log::wholeNumber(position->y())),
            qUtf8Printable(Log::wholeNumber(size->width())),
            qUtf8Printable(Log::wholeNumber(size->height())));
    if (size->height() <= maxElementHeight)
        return QRectF(*position, *size);
    qCDebug(Log::selection(), "元素 frame: 高度%s>400 视为容器, 放弃",
            qUtf8Printable(Log::wholeNumber(size->height())));
    return std::nullopt;
}

std::optional<QString> captureViaClipboard(const DesktopPorts& ports, WindowFocus::Terminal terminal)
{
    const ClipboardContents backup = usersClipboard(ports);
    const std::uint64_t count = ports.clipboard.changeCount();
    std::optional<QString> copied;
    bool copySent = false;
    const double deadline = ports.pump.now() + clipboardPollSeconds;
    while (ports.pump.now() < deadline) {
        // A copy sent while the hot key's modifiers are still down reaches the application as
        // another shortcut, so it waits for their release within the same bound.
        if (!copySent && !ports.keyboard.modifiersHeld()) {
            // Control+C would interrupt the program running in a terminal.
            if (terminal == WindowFocus::Terminal::CopiesWithControlShiftC)
                ports.keyboard.sendTerminalCopy();
            else
                ports.keyboard.sendCopy();
            copySent = true;
        }
        ports.pump.runOnce(clipboardPollStepSeconds);
        if (ports.clipboard.changeCount() != count) {
            copied = ports.clipboard.text();
            break;
        }
    }
    ports.clipboard.restore(backup);
    return copied;
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// An editable element whose text is known to be empty (a spreadsheet's empty cell) has nothing
// to copy: the copy key would only leave the program's copy marquee behind.
bool isEmptyEditable(const Focus& focus)
{
    return focus.editable == std::optional<bool>(true) &&
           focus.element->numberOfCharacters() == std::optional<std::int64_t>(0);
}

// Highlighted text in a program without accessibility text (a terminal, most often) is on the
// primary selection: reading it sends no key. Where the program has accessibility text it is
// not taken, since fetching it there can clear the selection. Some programs take the clipboard
// whenever their primary selection is read and then serve it empty, so the user's clipboard is
// put back when the read changed it, and kept for a program that takes it only later.
std::optional<QString> primarySelection(const DesktopPorts& ports, const Element& element)
{
    if (!ports.primary || (element && element->numberOfCharacters()))
        return std::nullopt;
    if (!ports.focus.rememberedApplicationOwnsPrimary())
        return std::nullopt;
    ClipboardContents backup = usersClipboard(ports);
    const std::uint64_t count = ports.clipboard.changeCount();
    std::optional<QString> text = ports.primary->text();
    ports.pump.runOnce(0); // the owner's change notice follows the read
    if (ports.clipboard.changeCount() != count)
        ports.clipboard.restore(backup);
    if (ports.clipboardKeeper)
        ports.clipboardKeeper->keepAfterPrimaryRead(std::move(backup));
    return text;
}

} // namespace

Selection capture(const DesktopPorts& ports, Trigger trigger)
{
    const double started = ports.pump.now();
    ports.focus.rememberFocusedWindow();
    const bool grabbed = trigger == Trigger::GrabbedHotKey;
    std::optional<Element> read;
    if (grabbed) {
        const bool keysWereDown = waitForKeysUp(ports);
        waitFully(ports.pump, firstWaitSeconds);
        waitForFocusToSettle(ports);
        if (keysWereDown)
            read = waitForFocusedElement(ports, started);
    } else {
        // Nothing took the focus: one turn of the event loop lets the program's latest
        // accessibility notices in.
        ports.pump.runOnce(firstWaitSeconds);
    }

    std::optional<QRectF> rect;
    std::optional<FocusDiag> diag;
    const Focus focus = withStaleFocusPassedOver(
        ports.accessibility, focusOf(focusedElement(ports, read ? *read : ports.accessibility.focusedElement())));
    const Element& element = focus.element;
    const std::optional<bool> editable = focus.editable;
    if (element) {
        logFocus(*element, editable);
        diag = focusDiag(ports.accessibility, *element, editable);
        const std::optional<QRectF> window = ports.focus.rememberedWindowFrame();
        rect = onScreen(selectedTextBounds(*element), window);
        if (!rect && editable == std::optional<bool>(true))
            rect = onScreen(elementFrame(*element), window);
        if (const std::optional<QString> text = element->selectedText(); text && !text->isEmpty()) {
            qCDebug(Log::selection(), "AX 直读成功: 字符=%lld, 有边界=%s, focusedEditable=%s",
                    static_cast<long long>(Log::characterCount(*text)),
                    qUtf8Printable(Log::flag(rect.has_value())), qUtf8Printable(Log::optionalFlag(editable)));
            return Selection{*text, rect, editable, diag};
        }
    }
    if (const std::optional<QString> primary = primarySelection(ports, element);
        primary && !isBlank(*primary)) {
        qCDebug(Log::selection(), "主选区直读成功: 字符=%lld, 有边界=%s, focusedEditable=%s",
                static_cast<long long>(Log::characterCount(*primary)),
                qUtf8Printable(Log::flag(rect.has_value())), qUtf8Printable(Log::optionalFlag(editable)));
        return Selection{*primary, rect, editable, diag};
    }
    const WindowFocus::Terminal terminal = element && element->isTerminal()
                                               ? WindowFocus::Terminal::CopiesWithControlShiftC
                                               : ports.focus.rememberedWindowTerminal();
    // A terminal that copies only by selecting has no copy key that would not interrupt it, and
    // an empty editable element has nothing to copy.
    const bool copies = terminal != WindowFocus::Terminal::CopiesBySelecting && !isEmptyEditable(focus);
    if (copies && !grabbed)
        waitForFocusToSettle(ports); // a copy key must reach the field that ends up focused
    const std::optional<QString> clip = copies ? captureViaClipboard(ports, terminal) : std::nullopt;
    if (clip && !isBlank(*clip)) {
        qCDebug(Log::selection(), "剪贴板降级成功: 字符=%lld, 有边界=%s, focusedEditable=%s",
                static_cast<long long>(Log::characterCount(*clip)),
                qUtf8Printable(Log::flag(rect.has_value())), qUtf8Printable(Log::optionalFlag(editable)));
        return Selection{*clip, rect, editable, diag};
    }
    qCDebug(Log::selection(), "未捕获到选区, 进入空输入态, 有边界=%s, 可编辑=%s",
            qUtf8Printable(Log::flag(rect.has_value())),
            qUtf8Printable(Log::optionalFlag(editable, u"未知")));
    return Selection{QString(), rect, editable, diag};
}

} // namespace quenza::SelectionService
