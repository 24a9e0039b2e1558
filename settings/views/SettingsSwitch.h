#pragma once

#include <QAbstractButton>

namespace quenza {

// The on/off switch of a settings row: a checkable button drawn as a sliding pill.
class SettingsSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit SettingsSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {40, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quenza
