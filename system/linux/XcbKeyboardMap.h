#pragma once

#include <xcb/xcb.h>

#include <bitset>
#include <vector>

struct _XCBKeySymbols;

namespace quenza {

// The server's key codes for key symbols, and which key codes are modifier keys.
class XcbKeyboardMap {
public:
    explicit XcbKeyboardMap(xcb_connection_t* connection);
    ~XcbKeyboardMap();
    XcbKeyboardMap(const XcbKeyboardMap&) = delete;
    XcbKeyboardMap& operator=(const XcbKeyboardMap&) = delete;

    // After a MappingNotify event.
    void refresh(const xcb_generic_event_t* mappingNotify);

    std::vector<xcb_keycode_t> keycodes(xcb_keysym_t keysym) const;
    const std::bitset<256>& modifierKeys() const { return m_modifierKeys; }
    std::bitset<256> keysFor(std::initializer_list<xcb_keysym_t> keysyms) const;
    // The modifier mask a key symbol sets (Num_Lock: usually Mod2); 0 when it sets none.
    uint16_t modifierMask(xcb_keysym_t keysym) const;
    // The keys down right now.
    std::bitset<256> keysDown() const;

private:
    void loadModifiers();

    xcb_connection_t* m_connection;
    _XCBKeySymbols* m_symbols;
    std::bitset<256> m_modifierKeys;
    std::vector<std::vector<xcb_keycode_t>> m_keysPerModifier; // index: Shift, Lock, Control, Mod1..Mod5
};

} // namespace quenza
