#include "engine/host_calls.h"

#include "engine/stepped_time.h"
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
    const uint64_t ticket =
        worker.post([work = std::move(work)] { GameThreadQueue::get().post(work()); });
    // Where the host steps time itself the next frame's start waits for the
    // work, so its outcome comes on the same frame on every machine.
    if (stepped_time::framesWaitForWork())
        GameThreadQueue::get().awaitBeforeNextDrain([ticket] { worker.waitFor(ticket); });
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

void GameThreadQueue::awaitBeforeNextDrain(std::function<void()> wait) {
    if (!wait) return;
    std::lock_guard<std::mutex> lock(mutex_);
    waits_.push_back(std::move(wait));
}

void GameThreadQueue::drain() {
    std::vector<std::function<void()>> waits;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        waits.swap(waits_);
    }
    // Outside the lock: the work waited for posts its outcome here.
    for (auto& wait : waits) wait();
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
