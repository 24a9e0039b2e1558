#pragma once

#include <QtGlobal>

namespace quenza {

// Who is on the other end of a local socket.
namespace PeerCredentials {

// True only when the peer's process runs as the same user as this one.
bool isSameUser(qintptr socketDescriptor);

} // namespace PeerCredentials

} // namespace quenza
