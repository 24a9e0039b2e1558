#pragma once

namespace quenza {

// How the panel was opened: on selected or recognised text, empty for free input, or empty to
// write a reply to the message just translated.
enum class PanelMode { selection, compose, reply };

} // namespace quenza
