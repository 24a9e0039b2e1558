#include "support/ManualDelayScheduler.h"

#include <QtGlobal>

#include <utility>

namespace quenza {

struct ManualDelayScheduler::Entry {
    std::function<void()> callback;
};

// Keyed by (due time, sequence); shared with the handles so a handle may outlive the scheduler.
struct ManualDelayScheduler::Queue {
    std::map<std::pair<std::chrono::milliseconds, quint64>, Entry> entries;
    quint64 nextSequence = 0;
};

namespace {

class ManualDelay : public PendingDelay {
public:
    ManualDelay(std::weak_ptr<void> queue, std::function<void()> cancel)
        : m_queue(std::move(queue)), m_cancel(std::move(cancel))
    {
    }
    ~ManualDelay() override
    {
        if (!m_queue.expired())
            m_cancel();
    }

private:
    std::weak_ptr<void> m_queue;
    std::function<void()> m_cancel;
};

} // namespace

ManualDelayScheduler::ManualDelayScheduler() : m_queue(std::make_shared<Queue>()) {}

ManualDelayScheduler::~ManualDelayScheduler() = default;

std::unique_ptr<PendingDelay> ManualDelayScheduler::after(std::chrono::milliseconds delay,
                                                          std::function<void()> callback)
{
    const auto key = std::make_pair(m_now + delay, m_queue->nextSequence++);
    m_queue->entries.emplace(key, Entry{std::move(callback)});
    Queue* queue = m_queue.get();
    return std::make_unique<ManualDelay>(m_queue, [queue, key] { queue->entries.erase(key); });
}

void ManualDelayScheduler::advance(std::chrono::milliseconds step)
{
    const std::chrono::milliseconds end = m_now + step;
    while (!m_queue->entries.empty() && m_queue->entries.begin()->first.first <= end) {
        auto first = m_queue->entries.begin();
        m_now = first->first.first;
        std::function<void()> callback = std::move(first->second.callback);
        m_queue->entries.erase(first);
        callback();
    }
    m_now = end;
}

int ManualDelayScheduler::pendingCount() const
{
    return int(m_queue->entries.size());
}

} // namespace quenza
