#pragma once

#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsSwitch.h"
#include "settings/views/ValueSlider.h"

#include <QLineEdit>
#include <QObject>
#include <QSignalBlocker>

namespace quenza::SettingsBinding {

// Each binding ties a control to one preference both ways: what the user does writes it at
// once, and every change of the store shows.

template <typename Store>
void bindSwitch(SettingsSwitch* toggle, Store& store, bool (Store::*read)() const, void (Store::*write)(bool),
                void (Store::*changed)())
{
    toggle->setChecked((store.*read)());
    QObject::connect(toggle, &SettingsSwitch::toggled, &store, [&store, write](bool on) { (store.*write)(on); });
    QObject::connect(&store, changed, toggle, [toggle, &store, read] {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked((store.*read)());
    });
}

// The picker's entries hold the stored texts.
template <typename Store>
void bindPicker(SettingsPicker* picker, Store& store, QString (Store::*read)() const,
                void (Store::*write)(const QString&), void (Store::*changed)())
{
    picker->select((store.*read)());
    QObject::connect(picker, &SettingsPicker::picked, &store,
                     [&store, write](const QVariant& value) { (store.*write)(value.toString()); });
    QObject::connect(&store, changed, picker, [picker, &store, read] { picker->select((store.*read)()); });
}

// Every keystroke writes the text as typed; a change from elsewhere replaces the field's text.
template <typename Store>
void bindText(QLineEdit* field, Store& store, QString (Store::*read)() const, void (Store::*write)(const QString&),
              void (Store::*changed)())
{
    field->setText((store.*read)());
    QObject::connect(field, &QLineEdit::textEdited, &store,
                     [&store, write](const QString& text) { (store.*write)(text); });
    QObject::connect(&store, changed, field, [field, &store, read] {
        if (field->text() != (store.*read)())
            field->setText((store.*read)());
    });
}

template <typename Store>
void bindSlider(ValueSlider* slider, Store& store, double (Store::*read)() const, void (Store::*write)(double),
                void (Store::*changed)())
{
    slider->setValue((store.*read)());
    QObject::connect(slider, &ValueSlider::valueMoved, &store, [&store, write](double value) { (store.*write)(value); });
    QObject::connect(&store, changed, slider, [slider, &store, read] { slider->setValue((store.*read)()); });
}

} // namespace quenza::SettingsBinding
