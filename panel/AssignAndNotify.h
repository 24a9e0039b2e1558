#pragma once

namespace quenza {

// Sets a field of an observable session part; when the value changed, emits the field's own
// signal and then the owner's `changed`.
template <typename Owner, typename T>
void assignAndNotify(Owner& owner, T& member, const T& value, void (Owner::*notify)())
{
    if (member == value)
        return;
    member = value;
    emit(owner.*notify)();
    emit owner.changed();
}

} // namespace quenza
