#pragma once

#include <QObject>
#include <QWidget>

#include <initializer_list>

namespace quenza::SettingsBinding {

// A control and the name of the store's property it shows and edits.
struct Row {
    QWidget* control;
    const char* property;
};

// Ties each control to its property both ways: what the user does writes it at once, and every
// change of the property shows. Controls are switches, pickers (whose entries hold the stored
// values), text fields and editors (which write every keystroke as typed) and value sliders.
void bind(QObject& store, std::initializer_list<Row> rows);

} // namespace quenza::SettingsBinding
