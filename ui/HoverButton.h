#pragma once

#include "ui/PanelStyle.h"
#include "ui/PanelSymbol.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <optional>

namespace quenza {

// The panel's borderless buttons: a symbol in a 22 × 18 frame, optionally followed by a title,
// padded by 3 points, with a rounded highlight of the primary colour at 12 % while the pointer
// is over it or while it is marked active.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit HoverButton(PanelSymbol symbol, QWidget* parent = nullptr);

    void setSymbol(PanelSymbol symbol);
    PanelSymbol symbol() const { return m_symbol; }
    // No colour means the secondary colour of the palette. A rule's colour is derived from the
    // palette at each paint, so it follows a theme switch.
    void setColor(std::optional<QColor> color);
    void setColor(PanelStyle::ColorRule color);
    std::optional<QColor> color() const;
    void setTitle(const QString& title, const QFont& font);
    QString title() const { return text(); }

    void setHighlightsOnHover(bool highlights) { m_highlightsOnHover = highlights; }
    void setActive(bool active);
    bool isActive() const { return m_active; }
    bool isHovering() const { return m_hovering; }
    bool showsHighlight() const { return (m_hovering && m_highlightsOnHover && isEnabled()) || m_active; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kPadding = 3;
    static constexpr QSize kIconFrame{22, 18};

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor effectiveColor() const;

    PanelSymbol m_symbol;
    PanelStyle::ColorRule m_color;
    bool m_active = false;
    bool m_hovering = false;
    bool m_highlightsOnHover = true;
};

} // namespace quenza
