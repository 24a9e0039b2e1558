#pragma once

#include "system/AccessibilityPort.h"
#include "system/linux/GObjectRef.h"
#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

#include <memory>

namespace quenza {

// One AT-SPI accessible as the capture sees it: role, editability, the selected text (read
// through embedded objects, as web pages nest them) and where it is on the screen. Every call
// goes through the application's responsiveness, so a hung program costs one time-out.
class AtspiElement final : public AccessibleElement {
public:
    AtspiElement(AtspiAccessible* accessible, std::shared_ptr<Responsiveness> responsiveness);

    bool isTerminal() const override { return m_role == ATSPI_ROLE_TERMINAL; }

    QString role() const override;
    QString subrole() const override;
    InputRole inputRole() const override;
    InputSubrole inputSubrole() const override;
    bool isValueSettable() const override;
    bool isSelectedTextSettable() const override { return isValueSettable(); }

    std::optional<TextRange> selectedTextRange() const override;
    std::optional<std::int64_t> numberOfCharacters() const override;
    // AT-SPI has no line number of the insertion point; the caret already answers for the
    // text through the selected range.
    std::optional<std::int64_t> insertionPointLineNumber() const override { return std::nullopt; }

    std::optional<QString> selectedText() const override;
    std::optional<QRectF> boundsForRange(const TextRange& range) const override;
    std::optional<QPointF> position() const override;
    std::optional<QSizeF> size() const override;

    QStringList attributeNames() const override;
    // One element serves one capture: what it reports is read once.
    std::optional<RunningApplication> application() const override;

private:
    std::optional<RunningApplication> readApplication() const;
    gint caretOffset() const;
    std::optional<QString> plainText(AtspiText* text, const TextRange& range) const;
    // The object that an embedded-object character at the offset stands for (web pages nest
    // their paragraphs in the document this way).
    GObjectRef<AtspiAccessible> embeddedObjectAt(AtspiAccessible* accessible, std::int64_t offset) const;
    // The text of a range with each embedded object replaced by the part of its own text that
    // is selected (all of it when it reports no selection of its own); objects without text
    // count as nothing, so a selection of pictures alone reads as empty.
    std::optional<QString> textWithEmbeddedObjects(AtspiAccessible* accessible, AtspiText* text,
                                                   const TextRange& range, int depth) const;
    QString embeddedText(AtspiAccessible* accessible, std::int64_t offset, int depth) const;
    // A selection that is one embedded object is read, and measured, in that object.
    void followEmbeddedSelection();
    std::optional<QRectF> extentsOf(const TextRange& range) const;
    std::optional<QRectF> componentExtents() const;
    std::optional<QRectF> readComponentExtents() const;
    QPointF frameOffset() const;

    GObjectRef<AtspiAccessible> m_accessible;
    std::shared_ptr<Responsiveness> m_responsiveness;
    AtspiRole m_role = ATSPI_ROLE_INVALID;
    bool m_editable = false;
    GObjectRef<AtspiText> m_text;
    // Where the selection is read: the element itself, or the embedded object holding it.
    GObjectRef<AtspiAccessible> m_selectionAccessible;
    GObjectRef<AtspiText> m_selectionText;
    mutable std::optional<std::optional<RunningApplication>> m_application;
    mutable std::optional<std::optional<QRectF>> m_extents;
    mutable std::optional<QPointF> m_frameOffset;
};

} // namespace quenza
