#pragma once

namespace quenza::Compositing {

bool isActive();

} // namespace quenza::Compositing
