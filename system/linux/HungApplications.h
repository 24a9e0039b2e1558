#pragma once

#include <QDeadlineTimer>

#include <map>

namespace quenza {

// Applications that let an accessibility call run out lately; they are not asked again for a
// while, so one hung application costs a capture a single time-out.
class HungApplications {
public:
    bool contains(unsigned pid) const
    {
        const auto found = m_until.find(pid);
        return found != m_until.end() && !found->second.hasExpired();
    }
    void add(unsigned pid) { m_until[pid] = QDeadlineTimer(quietMs); }

private:
    static constexpr int quietMs = 5000;
    std::map<unsigned, QDeadlineTimer> m_until;
};

} // namespace quenza
