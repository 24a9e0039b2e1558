#include "system/linux/XcbKeyboardMap.h"

#include "system/linux/XcbConnection.h"

#include <xcb/xcb_keysyms.h>

#include <algorithm>

namespace quenza {

XcbKeyboardMap::XcbKeyboardMap(xcb_connection_t* connection)
    : m_connection(connection), m_symbols(xcb_key_symbols_alloc(connection))
{
    loadModifiers();
}

XcbKeyboardMap::~XcbKeyboardMap()
{
    xcb_key_symbols_free(m_symbols);
}

void XcbKeyboardMap::refresh(const xcb_generic_event_t* mappingNotify)
{
    if (mappingNotify) {
        xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(
                                                    const_cast<xcb_generic_event_t*>(mappingNotify)));
    }
    loadModifiers();
}

std::vector<xcb_keycode_t> XcbKeyboardMap::keycodes(xcb_keysym_t keysym) const
{
    std::vector<xcb_keycode_t> result;
    const XcbPointer<xcb_keycode_t> codes(xcb_key_symbols_get_keycode(m_symbols, keysym));
    for (const xcb_keycode_t* code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code)
        result.push_back(*code);
    return result;
}

std::bitset<256> XcbKeyboardMap::keysFor(std::initializer_list<xcb_keysym_t> keysyms) const
{
    std::bitset<256> keys;
    for (xcb_keysym_t keysym : keysyms) {
        for (xcb_keycode_t code : keycodes(keysym))
            keys.set(code);
    }
    return keys;
}

uint16_t XcbKeyboardMap::modifierMask(xcb_keysym_t keysym) const
{
    const std::vector<xcb_keycode_t> codes = keycodes(keysym);
    for (std::size_t index = 0; index < m_keysPerModifier.size(); ++index) {
        for (xcb_keycode_t code : m_keysPerModifier[index]) {
            if (std::find(codes.begin(), codes.end(), code) != codes.end())
                return static_cast<uint16_t>(1u << index);
        }
    }
    return 0;
}

std::bitset<256> XcbKeyboardMap::keysDown() const
{
    std::bitset<256> down;
    const XcbPointer<xcb_query_keymap_reply_t> reply(
        xcb_query_keymap_reply(m_connection, xcb_query_keymap(m_connection), nullptr));
    if (!reply)
        return down;
    for (int code = 0; code < 256; ++code) {
        if (reply->keys[code / 8] & (1u << (code % 8)))
            down.set(static_cast<std::size_t>(code));
    }
    return down;
}

void XcbKeyboardMap::loadModifiers()
{
    m_modifierKeys.reset();
    m_keysPerModifier.assign(8, {});
    const XcbPointer<xcb_get_modifier_mapping_reply_t> reply(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr));
    if (!reply)
        return;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(reply.get());
    const int perModifier = reply->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            if (code == 0)
                continue;
            m_modifierKeys.set(code);
            m_keysPerModifier[static_cast<std::size_t>(modifier)].push_back(code);
        }
    }
}

} // namespace quenza
