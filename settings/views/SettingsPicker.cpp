#include "settings/views/SettingsPicker.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace quenza {

SettingsPicker::SettingsPicker(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A wheel passing over it must not take the focus, as QComboBox's default policy lets it.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(itemData(index)); });
}

void SettingsPicker::addEntry(const QString& text, const QVariant& value)
{
    const QSignalBlocker blocker(this);
    addItem(text, value);
}

void SettingsPicker::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        // Left to the scrolling page around it.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void SettingsPicker::select(const QVariant& value)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(value));
}

} // namespace quenza
