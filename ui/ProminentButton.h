#pragma once

#include <QPushButton>

namespace quenza {

// The filled accent-coloured button of a form's main action, drawn from the palette so it
// follows the light and dark themes.
class ProminentButton : public QPushButton {
    Q_OBJECT
public:
    explicit ProminentButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quenza
