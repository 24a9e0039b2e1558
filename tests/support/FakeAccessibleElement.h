#pragma once

#include "system/AccessibleElement.h"

namespace quenza::test {

// An accessible element whose every answer is a field.
struct FakeAccessibleElement final : AccessibleElement {
    QString roleName = QStringLiteral("text");
    QString subroleName;
    InputRole role_ = InputRole::None;
    InputSubrole subrole_ = InputSubrole::None;
    bool valueSettable = false;
    bool selectedTextSettable = false;
    std::optional<TextRange> range;
    std::optional<std::int64_t> characters;
    std::optional<std::int64_t> insertionLine;
    std::optional<QString> selected;
    std::optional<QRectF> bounds;
    std::optional<QPointF> origin;
    std::optional<QSizeF> extent;
    bool terminal = false;
    QStringList attributes{QStringLiteral("Text"), QStringLiteral("Component")};
    std::optional<RunningApplication> app =
        RunningApplication{QStringLiteral("Editor"), QStringLiteral("org.example.Editor")};

    QString role() const override { return roleName; }
    QString subrole() const override { return subroleName; }
    InputRole inputRole() const override { return role_; }
    InputSubrole inputSubrole() const override { return subrole_; }
    bool isValueSettable() const override { return valueSettable; }
    bool isSelectedTextSettable() const override { return selectedTextSettable; }
    std::optional<TextRange> selectedTextRange() const override { return range; }
    std::optional<std::int64_t> numberOfCharacters() const override { return characters; }
    std::optional<std::int64_t> insertionPointLineNumber() const override { return insertionLine; }
    std::optional<QString> selectedText() const override { return selected; }
    std::optional<QRectF> boundsForRange(const TextRange&) const override { return bounds; }
    std::optional<QPointF> position() const override { return origin; }
    std::optional<QSizeF> size() const override { return extent; }
    QStringList attributeNames() const override { return attributes; }
    std::optional<RunningApplication> application() const override { return app; }
    bool isTerminal() const override { return terminal; }
};

} // namespace quenza::test
