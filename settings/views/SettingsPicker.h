#pragma once

#include <QComboBox>
#include <QVariant>

namespace quenza {

// A drop-down of shown texts each standing for a stored value. It reports only the user's
// picks, never its own updates. The wheel turns it only while it has the keyboard focus, so that
// scrolling the page over it leaves it alone.
class SettingsPicker : public QComboBox {
    Q_OBJECT
public:
    explicit SettingsPicker(QWidget* parent = nullptr);

    void addEntry(const QString& text, const QVariant& value);
    // Shows the entry of this value, or none when no entry holds it.
    void select(const QVariant& value);
    QVariant selectedValue() const { return currentData(); }

signals:
    void picked(const QVariant& value);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace quenza
