/*
 * Feeds file paths to one background thread that parses them in the order they were added. add
 * queues a path and wakes the thread; run moves it from queue_ to current_ and parses it, and the
 * other methods read those two under mutex_, or wait on changed_, to learn how far a path has
 * come.
 */
#include "plist_preloader.h"

#include <algorithm>

#include "engine/stepped_time.h"

namespace engine {

PlistPreloader::PlistPreloader(Parse parse) : parse_(std::move(parse)) {}

PlistPreloader::~PlistPreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    // Not joinable when nothing was ever queued, as the thread starts with the first add.
    if (worker_.joinable()) worker_.join();
}

void PlistPreloader::add(const std::string& fullPath) {
    if (fullPath.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_ || current_ == fullPath ||
            std::find(queue_.begin(), queue_.end(), fullPath) != queue_.end())
            return;
        queue_.push_back(fullPath);
        // Started under the mutex, so two callers can't both start it.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

void PlistPreloader::settle(const std::string& fullPath) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (auto it = std::find(queue_.begin(), queue_.end(), fullPath); it != queue_.end()) {
        queue_.erase(it);
        return;
    }
    changed_.wait(lock, [&] { return current_ != fullPath; });
}

void PlistPreloader::waitUntilParsed(const std::string& fullPath) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] {
        return stopping_ || (current_ != fullPath &&
                             std::find(queue_.begin(), queue_.end(), fullPath) == queue_.end());
    });
}

bool PlistPreloader::isPending(const std::string& fullPath) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !fullPath.empty() && (current_ == fullPath ||
                                 std::find(queue_.begin(), queue_.end(), fullPath) != queue_.end());
}

bool PlistPreloader::isBusy() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return !current_.empty() || !queue_.empty();
}

void PlistPreloader::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // Done under the same lock as the pop, so no reader sees the path in neither place and
        // takes it for finished.
        current_ = std::move(queue_.front());
        queue_.pop_front();
        // Others can queue and ask during the parse. Reading current_ unlocked works because only
        // this thread writes it.
        lock.unlock();
        stepped_time::workerJobStarts();
        parse_(current_);
        lock.lock();
        current_.clear();
        changed_.notify_all();
    }
}

}  // namespace engine
