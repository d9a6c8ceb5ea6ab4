/*
 * Runs posted jobs one after another, in posting order, on a single thread. One mutex guards the
 * queue, both counters and the stop flag. Tickets count up from 1, so once ticket 5 is finished,
 * waiters for 1 to 5 may all go on.
 */
#include "engine/worker_thread.h"

#include "engine/stepped_time.h"

namespace engine {

WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

uint64_t WorkerThread::post(Job job) {
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ticket = ++posted_;
        jobs_.emplace_back(ticket, std::move(job));
    }
    wake_.notify_one();
    return ticket;
}

void WorkerThread::waitFor(uint64_t ticket) {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

void WorkerThread::drain() {
    uint64_t last;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        last = posted_;
    }
    waitFor(last);
}

void WorkerThread::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        // Since only an empty queue ends the loop, jobs queued before the destructor still run.
        if (jobs_.empty()) return;  // stopping, with nothing left to run
        auto [ticket, job] = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked, so that others can post during a job.
        lock.unlock();
        stepped_time::workerJobStarts();
        job();
        lock.lock();
        finished_ = ticket;
        done_.notify_all();
    }
}

}  // namespace engine
