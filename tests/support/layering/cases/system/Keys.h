#pragma once

namespace quenza {

// A port with a static accessor that only the platform library defines.
class Keys {
public:
    virtual ~Keys() = default;
    static Keys& platform();
};

} // namespace quenza
