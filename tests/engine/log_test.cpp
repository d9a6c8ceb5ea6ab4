#include "engine/log.h"

#include <gtest/gtest.h>

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        engine::clearLogRing();
    }
    void TearDown() override { engine::setLogToStderr(true); }
};

TEST_F(LogTest, FormatsLikePrintfAndDropsTrailingNewline) {
    engine::log("coins %d, name %s, speed %.2f\n", 120, "Donut", 1.5);
    engine::logLine("plain line");
    EXPECT_EQ(engine::recentLogLines(),
              (std::vector<std::string>{"coins 120, name Donut, speed 1.50", "plain line"}));
    EXPECT_TRUE(engine::logContains("name Donut"));
    EXPECT_FALSE(engine::logContains("Pizza"));
}

TEST_F(LogTest, LongLinesAreKeptWhole) {
    const std::string longText(5000, 'x');
    engine::log("%s!", longText.c_str());
    EXPECT_EQ(engine::recentLogLines().back(), longText + "!");
}

TEST_F(LogTest, RingKeepsTheMostRecentLines) {
    for (std::size_t i = 0; i < engine::kLogRingSize + 10; ++i) engine::log("line %zu", i);
    const std::vector<std::string> lines = engine::recentLogLines();
    ASSERT_EQ(lines.size(), engine::kLogRingSize);
    EXPECT_EQ(lines.front(), "line 10");
    EXPECT_EQ(lines.back(), "line " + std::to_string(engine::kLogRingSize + 9));
    engine::clearLogRing();
    EXPECT_TRUE(engine::recentLogLines().empty());
}
