#pragma once

#include <cstdint>

namespace quenza::test {

// Makes this thread obey file permissions even when it runs as root, by dropping the
// capabilities that bypass them from its effective set until destroyed. Linux keeps
// capabilities per thread, so other threads of the test are not affected.
class ScopedPermissionChecks {
public:
    ScopedPermissionChecks();
    ~ScopedPermissionChecks();
    ScopedPermissionChecks(const ScopedPermissionChecks&) = delete;
    ScopedPermissionChecks& operator=(const ScopedPermissionChecks&) = delete;

private:
    bool m_dropped = false;
    std::uint32_t m_effective[2] = {};
};

} // namespace quenza::test
