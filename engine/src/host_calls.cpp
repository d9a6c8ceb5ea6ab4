#include "engine/host_calls.h"

#include "engine/worker_thread.h"

namespace engine {
namespace {

// Stands in until the bridge installs a host: every method is missing.
class NoHost : public HostCalls {
public:
    bool hasMethod(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    HostValue call(const std::string&, const std::string&, const std::string&,
                   const std::vector<HostValue>&) override {
        return {};
    }
};

struct HostSlot {
    std::mutex mutex;
    std::shared_ptr<HostCalls> current = std::make_shared<NoHost>();
    // get() hands out references; a replaced host must outlive its callers.
    std::vector<std::shared_ptr<HostCalls>> retired;
};

HostSlot& slot() {
    static HostSlot s;
    return s;
}

}  // namespace

void HostCalls::runOffGameThread(OffThreadWork work) {
    // The queue the outcomes go to is made first, so at exit the worker stops
    // (finishing what is queued) before the queue is gone.
    GameThreadQueue::get();
    static WorkerThread worker;
    if (!work) return;
    worker.post([work = std::move(work)] { GameThreadQueue::get().post(work()); });
}

HostCalls& HostCalls::get() {
    HostSlot& s = slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    return *s.current;
}

void HostCalls::install(std::shared_ptr<HostCalls> host) {
    HostSlot& s = slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.retired.push_back(s.current);
    s.current = host ? std::move(host) : std::make_shared<NoHost>();
}

GameThreadQueue& GameThreadQueue::get() {
    static GameThreadQueue q;
    return q;
}

void GameThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(work));
}

void GameThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
    }
    // Run outside the lock: work may post more work, which waits for the next drain.
    for (auto& work : batch) work();
}

std::size_t GameThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace engine
