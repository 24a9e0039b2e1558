#pragma once

namespace quenza {

// What Control-Return does in the panel.
enum class PrimaryAction { replace, insert, copy, none };

} // namespace quenza
