#include "settings/views/SettingsPicker.h"

#include <QSignalBlocker>

namespace quenza {

SettingsPicker::SettingsPicker(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(itemData(index)); });
}

void SettingsPicker::addEntry(const QString& text, const QVariant& value)
{
    const QSignalBlocker blocker(this);
    addItem(text, value);
}

void SettingsPicker::select(const QVariant& value)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(value));
}

} // namespace quenza
