#include "engine/log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "support/read_file.h"
#include "support/temp_dir.h"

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

// Every line goes to the log file; the terminal keeps the host's own lines
// only while the game's are kept off it.
TEST_F(LogTest, EveryLineGoesToTheFileAndTheHostsAlsoToTheTerminal) {
    test_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(engine::setLogFile(dir.file("game.log"), error)) << error;
    testing::internal::CaptureStderr();
    engine::log("Billing CPP");
    engine::hostLog("host: no audio device (none); the game runs silent");
    engine::log("TP : Vec2(%d, %d)\n", 10, 20);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "host: no audio device (none); the game runs silent\n");
    // Written through at each line: all there before the file is closed.
    EXPECT_EQ(
        test_support::readFile(dir.file("game.log")),
        "Billing CPP\nhost: no audio device (none); the game runs silent\nTP : Vec2(10, 20)\n");
    ASSERT_TRUE(engine::setLogFile("", error));
    engine::log("after the file");
    EXPECT_EQ(test_support::readFile(dir.file("game.log")).find("after"), std::string::npos);
    EXPECT_FALSE(engine::setLogFile(dir.file("no/such/folder/game.log"), error));
    EXPECT_FALSE(error.empty());
}

// A log that runs away stops at its limit, saying so, and the ring goes on.
TEST_F(LogTest, TheLogFileStopsAtItsLimit) {
    test_support::TempDir dir;
    std::string error;
    ASSERT_TRUE(engine::setLogFile(dir.file("game.log"), error)) << error;
    const std::string line(64 * 1024 - 1, 'x');
    const std::size_t lines = engine::kLogFileLimit / (line.size() + 1) + 10;
    for (std::size_t i = 0; i < lines; ++i) engine::logLine(line);
    engine::log("the last");
    ASSERT_TRUE(engine::setLogFile("", error));
    const std::string kept = test_support::readFile(dir.file("game.log"));
    EXPECT_LE(kept.size(), engine::kLogFileLimit + 100);
    EXPECT_NE(kept.find("later lines are not written to it\n"), std::string::npos);
    EXPECT_EQ(kept.find("the last"), std::string::npos);
    EXPECT_EQ(engine::recentLogLines().back(), "the last");
}

// A write the log file refuses (a full disk: /dev/full answers every write so)
// closes the file and tells the one fault handler once, outside the log's
// lock (it may log), with the reason and the line the terminal did not show
// either; the ring keeps every line.
TEST_F(LogTest, AWriteTheFileRefusesClosesItAndTellsOnce) {
    if (!std::ifstream("/dev/full")) GTEST_SKIP() << "no /dev/full";
    std::vector<std::pair<std::string, std::string>> told;
    engine::setLogFileFault([&](const std::string& reason, const std::string& unshown) {
        told.emplace_back(reason, unshown);
        engine::log("told from the handler");
    });
    std::string error;
    ASSERT_TRUE(engine::setLogFile("/dev/full", error)) << error;
    engine::log("the first line");
    engine::log("the second line");
    engine::hostLog("host: a host line");
    engine::setLogFileFault(nullptr);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].first, std::strerror(ENOSPC));
    EXPECT_EQ(told[0].second, "the first line");
    const std::vector<std::string> expected = {"the first line", "told from the handler",
                                               "the second line", "host: a host line"};
    EXPECT_EQ(engine::recentLogLines(), expected);
    ASSERT_TRUE(engine::setLogFile("", error));
}
