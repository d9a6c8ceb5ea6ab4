/*
 * Tests the test harness itself: what a freshly booted world holds, how stepping moves the frame
 * count and the clock, and what shutdown undoes. The fixture tests work in a world that is already
 * booted, while the life tests create Harness objects by hand to control when each one boots and
 * ends.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace {

using engine::testing::Harness;
using engine::testing::HarnessTest;

using HarnessSelfTest = HarnessTest;

TEST_F(HarnessSelfTest, BootsAFreshWorld) {
    ASSERT_NE(scene(), nullptr);
    EXPECT_TRUE(scene()->isRunning());
    EXPECT_EQ(director()->getWinSize(), engine::Size(1136, 640));
    EXPECT_EQ(engine::Clock::get().now(), Harness::kStartEpoch);
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), writablePath());
    EXPECT_TRUE(std::filesystem::is_directory(writablePath()));
    ASSERT_NE(store(), nullptr);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // store lies under the writable path.
    EXPECT_EQ(store()->path().rfind(writablePath(), 0), 0u) << store()->path();
    EXPECT_FALSE(store()->hasKey("HGameCoin"));
    store()->setIntegerForKey("HGameCoin", 5);
    EXPECT_TRUE(store()->flush());
}

TEST_F(HarnessSelfTest, RandomIsSeededAndFramesAreCounted) {
    const int first = engine::Random::get().rand();
    // Getting the same number again after seeding with 1 shows that the test began at the start of
    // that seed's sequence.
    engine::Random::get().seed(1);
    EXPECT_EQ(engine::Random::get().rand(), first);
    const auto frames = director()->getTotalFrames();
    runFor(0.5f);
    // Half a second makes 30 frames, so one frame is 1/60 s.
    EXPECT_EQ(director()->getTotalFrames(), frames + 30);
    step(3);
    EXPECT_EQ(director()->getTotalFrames(), frames + 33);
    runForWithClock(2.0f);
    EXPECT_EQ(clock().now(), Harness::kStartEpoch + 2);
}

TEST(HarnessLifeTest, ShutdownRemovesTheTemporaryDirectoryAndRestoresTheClock) {
    std::string path;
    {
        Harness h;
        h.boot();
        path = h.writablePath();
        h.store()->setBoolForKey("x", true);
        h.store()->flush();
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // The block ends without a call to shutdown, so the destructor has to clean up, including the
    // file just flushed.
    EXPECT_FALSE(std::filesystem::exists(path));
    // The real time is unknown here, so it is only held to a loose bound, about 12.7 years before
    // the start epoch, and must differ from the epoch itself.
    EXPECT_GT(engine::Clock::get().now(), Harness::kStartEpoch - 400000000);
    EXPECT_NE(engine::Clock::get().now(), Harness::kStartEpoch);
}

TEST(HarnessLifeTest, EachBootStartsWithAnEmptyStore) {
    Harness a;
    a.boot();
    a.store()->setIntegerForKey("k", 1);
    a.store()->flush();
    // The value was flushed to disk, so b would find it if it reused a's files.
    a.shutdown();
    Harness b;
    b.boot();
    EXPECT_FALSE(b.store()->hasKey("k"));
}

}  // namespace
