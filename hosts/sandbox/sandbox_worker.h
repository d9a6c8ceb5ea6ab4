#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace bridge {

// The sandbox host's own thread: runs the cloud and record work (the SQLite
// file and its syncs) and the purchase reports (the game's commit of the
// product) in the order they were posted, as a phone's host does its network
// and store work off the game thread. The game thread posts a job and
// later waits for its ticket where the answer is due.
class SandboxWorker {
public:
    using Job = std::function<void()>;

    SandboxWorker();
    // Finishes every job already posted, then stops the thread.
    ~SandboxWorker();
    SandboxWorker(const SandboxWorker&) = delete;
    SandboxWorker& operator=(const SandboxWorker&) = delete;

    // Queues the job; the ticket waitFor() takes.
    uint64_t post(Job job);
    // Returns once the job of this ticket (and every earlier one) has run.
    void waitFor(uint64_t ticket);
    // Returns once every job posted so far has run.
    void drain();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;  // a job was posted, or the worker stops
    std::condition_variable done_;  // a job finished
    std::deque<std::pair<uint64_t, Job>> jobs_;
    uint64_t posted_ = 0;
    uint64_t finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last: started once the rest is set up
};

}  // namespace bridge
