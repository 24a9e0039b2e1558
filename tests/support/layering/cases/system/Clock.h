#pragma once

namespace quenza {

// A free function that only the platform library defines.
long now();

} // namespace quenza
