#include "system/SelectionService.h"

#include "system/AccessibilityPort.h"
#include "system/Clipboard.h"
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

Element focusedElement(const DesktopPorts& ports)
{
    if (Element element = ports.accessibility.focusedElement(); isEditable(element))
        return element;
    if (!enableManualAccessibilityForFrontApp(ports.accessibility))
        return ports.accessibility.focusedElement();
    // The application may build its tree only now: give it a moment to offer an editable element.
    const double deadline = ports.pump.now() + editablePollSeconds;
    while (ports.pump.now() < deadline) {
        ports.pump.runOnce(editablePollStepSeconds);
        if (Element element = ports.accessibility.focusedElement(); isEditable(element))
            return element;
    }
    return ports.accessibility.focusedElement();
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

std::optional<QString> captureViaClipboard(const DesktopPorts& ports)
{
    const ClipboardContents backup = ports.clipboard.backup();
    const std::uint64_t count = ports.clipboard.changeCount();
    std::optional<QString> copied;
    bool copySent = false;
    const double deadline = ports.pump.now() + clipboardPollSeconds;
    while (ports.pump.now() < deadline) {
        // A copy sent while the hot key's modifiers are still down reaches the application as
        // another shortcut, so it waits for their release within the same bound.
        if (!copySent && !ports.keyboard.modifiersHeld()) {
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

} // namespace

Selection capture(const DesktopPorts& ports)
{
    ports.focus.rememberFocusedWindow();
    ports.pump.runOnce(firstWaitSeconds);

    std::optional<QRectF> rect;
    std::optional<bool> editable;
    std::optional<FocusDiag> diag;
    if (const Element element = focusedElement(ports)) {
        editable = editability(*element);
        logFocus(*element, editable);
        diag = focusDiag(ports.accessibility, *element, editable);
        rect = selectedTextBounds(*element);
        if (!rect && editable == std::optional<bool>(true))
            rect = elementFrame(*element);
        if (const std::optional<QString> text = element->selectedText(); text && !text->isEmpty()) {
            qCDebug(Log::selection(), "AX 直读成功: 字符=%lld, 有边界=%s, focusedEditable=%s",
                    static_cast<long long>(Log::characterCount(*text)),
                    qUtf8Printable(Log::flag(rect.has_value())), qUtf8Printable(Log::optionalFlag(editable)));
            return Selection{*text, rect, editable, diag};
        }
    }
    const std::optional<QString> clip = captureViaClipboard(ports);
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
