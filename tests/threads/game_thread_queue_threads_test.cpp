/*
 * Puts two process-wide engine facilities under load from four threads each: the queue that
 * carries closures to the game thread, and the log ring. The test's own thread stands in for the
 * game thread, so it does the draining. Both tests empty the shared state before starting threads
 * and check totals after joining them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

#include "engine/host_calls.h"
#include "engine/log.h"

using engine::GameThreadQueue;

// Several host threads post while the game thread drains each frame: every
// message runs once, on the game thread, in each sender's order.
TEST(GameThreadQueueThreads, PostsFromManyThreadsDrainInOrderPerThread) {
    GameThreadQueue& q = GameThreadQueue::get();
    q.drain();
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    std::map<int, std::vector<int>> received;  // touched only by the game thread
    const std::thread::id gameThread = std::this_thread::get_id();
    std::atomic<int> finished{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i) {
                // t and i are copied because the closure may run after the loop has moved on.
                q.post([&, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), gameThread);
                    received[t].push_back(i);
                });
            }
            ++finished;
        });
    }
    while (finished < kThreads) q.drain();
    for (std::thread& s : senders) s.join();
    // A sender can post its last message and raise finished after the loop's final drain, so this
    // one collects the remainder.
    q.drain();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(received[t].size(), static_cast<std::size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i) ASSERT_EQ(received[t][i], i);
    }
    EXPECT_EQ(q.pending(), 0u);
}

TEST(LogThreads, LinesFromManyThreadsStayWhole) {
    engine::setLogToStderr(false);
    engine::clearLogRing();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) engine::log("thread %d line %d", t, i);
        });
    }
    for (std::thread& th : threads) th.join();
    const std::vector<std::string> lines = engine::recentLogLines();
    // 4 threads x 100 lines; the ring must hold at least 400 for this to pass.
    EXPECT_EQ(lines.size(), 400u);
    for (int t = 0; t < 4; ++t) {
        EXPECT_TRUE(engine::logContains("thread " + std::to_string(t) + " line 99"));
    }
    engine::setLogToStderr(true);
}
