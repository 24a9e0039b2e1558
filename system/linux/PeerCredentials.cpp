#include "system/linux/PeerCredentials.h"

#include <sys/socket.h>
#include <unistd.h>

namespace quenza::PeerCredentials {

bool isSameUser(qintptr socketDescriptor)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof credentials)
        return false;
    return credentials.uid == getuid();
}

} // namespace quenza::PeerCredentials
