#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

// One thread that runs the jobs posted to it in the order they came: work
// kept off the game thread (the sandbox host's cloud and record work and its
// purchase reports, the unpacking of a delivered file). The poster may later
// wait for a job's ticket where its outcome is due.
class WorkerThread {
public:
    using Job = std::function<void()>;

    WorkerThread();
    // Finishes every job already posted, then stops the thread.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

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

}  // namespace engine
