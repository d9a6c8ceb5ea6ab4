/*
 * Exercises two objects that are reached through a static get: a queue whose posted closures run
 * when it is drained, and a host interface whose implementation can be swapped. Their state
 * outlives a test, so the first test empties the queue before using it and the host test
 * reinstalls the default before it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host_calls.h"

using engine::GameThreadQueue;
using engine::HostCalls;
using engine::HostValue;

TEST(GameThreadQueueTest, DrainRunsInPostingOrderAndLeavesLaterWork) {
    GameThreadQueue& q = GameThreadQueue::get();
    // Work left over from elsewhere would upset the pending counts below.
    q.drain();
    std::vector<std::string> ran;
    q.post([&] { ran.push_back("first"); });
    // Work posted by a running closure waits for the next drain, so one entry is still pending
    // after the first. If it ran at once, a closure that reposts itself would keep drain from
    // returning.
    q.post([&] {
        ran.push_back("second");
        q.post([&] { ran.push_back("posted while draining"); });
    });
    q.post([&] { ran.push_back("third"); });
    EXPECT_EQ(q.pending(), 3u);
    q.drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(q.pending(), 1u);
    q.drain();
    EXPECT_EQ(ran.back(), "posted while draining");
    EXPECT_EQ(q.pending(), 0u);
}

TEST(GameThreadQueueTest, PostCopiesTheWork) {
    GameThreadQueue& q = GameThreadQueue::get();
    std::string seen;
    {
        std::string message = "purchase ok";
        // The text is captured by value because message is gone by the time drain runs; seen
        // outlives the drain and can be a reference.
        q.post([message, &seen] { seen = message; });
        message = "changed after posting";
    }
    q.drain();
    EXPECT_EQ(seen, "purchase ok");
}

namespace {

class FakeHost : public HostCalls {
public:
    bool hasMethod(const std::string& cls, const std::string& method, const std::string&) override {
        return cls == "AndroidJNI" && method == "rateThisApp";
    }
    HostValue call(const std::string&, const std::string& method, const std::string&,
                   const std::vector<HostValue>& args) override {
        calls.push_back(method);
        // Returning the argument count lets the caller check that its arguments arrived.
        return HostValue::ofInt(static_cast<int>(args.size()));
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(HostCallsTest, DefaultHostHasNoMethodsUntilOneIsInstalled) {
    HostCalls::install(nullptr);
    EXPECT_FALSE(HostCalls::get().hasMethod("AndroidJNI", "rateThisApp", "()V"));
    EXPECT_EQ(HostCalls::get().call("AndroidJNI", "rateThisApp", "()V", {}).type,
              HostValue::Type::Void);

    auto fake = std::make_shared<FakeHost>();
    HostCalls::install(fake);
    EXPECT_TRUE(HostCalls::get().hasMethod("AndroidJNI", "rateThisApp", "()V"));
    const HostValue r =
        HostCalls::get().call("AndroidJNI", "rateThisApp", "(I)V", {HostValue::ofInt(1)});
    EXPECT_EQ(r.type, HostValue::Type::Int);
    EXPECT_EQ(r.i, 1);
    EXPECT_EQ(fake->calls, std::vector<std::string>{"rateThisApp"});

    HostCalls::install(nullptr);
    EXPECT_FALSE(HostCalls::get().hasMethod("AndroidJNI", "rateThisApp", "()V"));
}
