#pragma once

#include "system/KeyEventSource.h"
#include "system/linux/RawKeyTranslator.h"

#include <memory>

namespace quenza {

class XcbConnection;
class XcbKeyboardMap;

// Raw key events of the whole X display through XInput 2, on a connection of its own. Raw
// events are copies: the keys still reach the focused window unchanged.
class XInputKeyEventSource final : public KeyEventSource {
public:
    XInputKeyEventSource();
    ~XInputKeyEventSource() override;

    // False without an X server or without XInput 2.2.
    bool start(Sink sink) override;
    void reenable() override;

private:
    bool selectRawKeyEvents();
    void loadKeys(const void* mappingNotify);

    std::unique_ptr<XcbConnection> m_connection;
    std::unique_ptr<XcbKeyboardMap> m_keyboard;
    RawKeyTranslator m_translator;
    Sink m_sink;
    uint8_t m_opcode = 0;
};

} // namespace quenza
