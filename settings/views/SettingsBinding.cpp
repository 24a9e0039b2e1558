#include "settings/views/SettingsBinding.h"

#include "settings/views/PropertyLink.h"
#include "settings/views/SettingsPicker.h"
#include "settings/views/SettingsSwitch.h"
#include "settings/views/ValueSlider.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace quenza::SettingsBinding {

namespace {

void bindSwitch(SettingsSwitch* toggle, PropertyLink* link)
{
    toggle->setChecked(link->read().toBool());
    QObject::connect(toggle, &SettingsSwitch::toggled, link, [link](bool on) { link->write(on); });
    QObject::connect(link, &PropertyLink::changed, toggle, [toggle, link] {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(link->read().toBool());
    });
}

void bindPicker(SettingsPicker* picker, PropertyLink* link)
{
    picker->select(link->read());
    QObject::connect(picker, &SettingsPicker::picked, link,
                     [link](const QVariant& value) { link->write(value); });
    QObject::connect(link, &PropertyLink::changed, picker, [picker, link] { picker->select(link->read()); });
}

// A change from elsewhere replaces the text; the field's own edit leaves the cursor where it is.
void bindField(QLineEdit* field, PropertyLink* link)
{
    field->setText(link->read().toString());
    QObject::connect(field, &QLineEdit::textEdited, link, [link](const QString& text) { link->write(text); });
    QObject::connect(link, &PropertyLink::changed, field, [field, link] {
        const QString text = link->read().toString();
        if (field->text() != text)
            field->setText(text);
    });
}

void bindEditor(QPlainTextEdit* editor, PropertyLink* link)
{
    editor->setPlainText(link->read().toString());
    QObject::connect(editor, &QPlainTextEdit::textChanged, link, [editor, link] {
        if (editor->toPlainText() != link->read().toString())
            link->write(editor->toPlainText());
    });
    QObject::connect(link, &PropertyLink::changed, editor, [editor, link] {
        const QString text = link->read().toString();
        if (editor->toPlainText() != text)
            editor->setPlainText(text);
    });
}

void bindSlider(ValueSlider* slider, PropertyLink* link)
{
    slider->setValue(link->read().toDouble());
    QObject::connect(slider, &ValueSlider::valueMoved, link, [link](double value) { link->write(value); });
    QObject::connect(link, &PropertyLink::changed, slider,
                     [slider, link] { slider->setValue(link->read().toDouble()); });
}

} // namespace

void bind(QObject& store, std::initializer_list<Row> rows)
{
    for (const Row& row : rows) {
        auto* link = new PropertyLink(store, row.property, row.control);
        if (auto* toggle = qobject_cast<SettingsSwitch*>(row.control))
            bindSwitch(toggle, link);
        else if (auto* picker = qobject_cast<SettingsPicker*>(row.control))
            bindPicker(picker, link);
        else if (auto* field = qobject_cast<QLineEdit*>(row.control))
            bindField(field, link);
        else if (auto* editor = qobject_cast<QPlainTextEdit*>(row.control))
            bindEditor(editor, link);
        else if (auto* slider = qobject_cast<ValueSlider*>(row.control))
            bindSlider(slider, link);
        else
            Q_ASSERT_X(false, "SettingsBinding::bind", row.property);
    }
}

} // namespace quenza::SettingsBinding
