#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One worker thread that parses plists ahead of their use (FileUtils::
// preloadPlists), so a scene's first read copies a parse in place of doing
// it on the game thread. The worker starts with the first file queued.
// A reader of a file calls settle() first: a file not yet begun is taken
// back (the reader parses it itself, no waiting behind the queue); one being
// parsed is waited for, so no file is parsed twice at once.
class PlistPreloader {
public:
    // Parses the file at a full path and keeps the result where readers look.
    using Parse = std::function<void(const std::string& fullPath)>;

    explicit PlistPreloader(Parse parse);
    // Drops what is queued, lets the file under way finish, joins.
    ~PlistPreloader();
    PlistPreloader(const PlistPreloader&) = delete;
    PlistPreloader& operator=(const PlistPreloader&) = delete;

    void add(const std::string& fullPath);  // once: a path queued already is not queued again
    void settle(const std::string& fullPath);
    // Whether the file is queued or being parsed; never waits for the worker.
    bool isPending(const std::string& fullPath) const;
    // Whether any file is; never waits either.
    bool isBusy() const;
    // Waits until the worker has parsed the file (nothing when it is not
    // queued), those queued before it first.
    void waitUntilParsed(const std::string& fullPath);

private:
    void run();

    Parse parse_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;
    std::string current_;  // the file the worker parses now; "" when idle
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace engine
