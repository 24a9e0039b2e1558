#include "support/ScopedPermissionChecks.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quenza::test {

namespace {

bool capabilities(cap_user_data_t data, bool set)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

ScopedPermissionChecks::ScopedPermissionChecks()
{
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    const std::uint32_t bypass = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~bypass;
    m_dropped = capabilities(data, true);
}

ScopedPermissionChecks::~ScopedPermissionChecks()
{
    if (!m_dropped)
        return;
    __user_cap_data_struct data[2]{};
    if (!capabilities(data, false))
        return;
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    capabilities(data, true);
}

} // namespace quenza::test
