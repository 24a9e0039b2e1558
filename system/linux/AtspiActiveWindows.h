#pragma once

#include "system/linux/Responsiveness.h"

#include <atspi/atspi.h>

#include <functional>

namespace quenza {

// The active windows of the other applications, front first as the registry lists them. An
// application that let a call run out lately is skipped.
class AtspiActiveWindows {
public:
    AtspiActiveWindows(HungApplications& hungApplications, guint ownPid);

    // Visits each active window with its application until the visit returns true.
    using Visit = std::function<bool(AtspiAccessible* application, AtspiAccessible* window,
                                     Responsiveness& responsiveness)>;
    void forEach(const Visit& visit) const;

private:
    HungApplications& m_hungApplications;
    const guint m_ownPid;
};

} // namespace quenza
