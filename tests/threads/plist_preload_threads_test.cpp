#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/file_utils.h"
#include "engine/stepped_time.h"
#include "support/temp_dir.h"

using engine::FileUtils;

namespace {

std::string plist(const std::string& value) {
    return "<plist version=\"1.0\"><dict><key>k</key><string>" + value + "</string></dict></plist>";
}

// Forty plists in `dir`, "<prefix><i>.plist" holding i; their names.
std::vector<std::string> writePlists(const test_support::TempDir& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        names.push_back(prefix + std::to_string(i) + ".plist");
        std::ofstream(dir.file(names.back())) << plist(std::to_string(i));
    }
    return names;
}

// The worker parses while the game thread reads the same files, writes
// through FileUtils (which forgets what it remembered) and queues more:
// every read gives its file's value as it is at that moment.
TEST(PlistPreloadThreads, ReadsWhileTheWorkerParsesGiveEachFileAsItIs) {
    test_support::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> oldSearch = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    constexpr int kFiles = 40;
    const auto value = [](int file, int round) {
        return std::to_string(file) + "/" + std::to_string(round);
    };
    std::vector<std::string> names;
    for (int i = 0; i < kFiles; ++i) {
        names.push_back("p" + std::to_string(i) + ".plist");
        std::ofstream(dir.file(names.back())) << plist(value(i, 0));
    }
    for (int round = 0; round < 5; ++round) {
        files->preloadPlists(names);
        for (int i = kFiles - 1; i >= 0; --i) {
            std::string want = value(i, round);
            if (i % 7 == round) {  // changed while the worker may be at it
                want += "!";
                ASSERT_TRUE(files->writeStringToFile(plist(want), dir.file(names[i])));
            }
            ASSERT_EQ(files->getValueMapFromFile(names[i])["k"].asString(), want) << names[i];
        }
        for (int i = 0; i < kFiles; ++i)
            ASSERT_TRUE(files->writeStringToFile(plist(value(i, round + 1)), dir.file(names[i])));
    }
    files->setSearchPaths(oldSearch);
}

// Asking whether the worker still has a file never waits for it: queued
// files read as preloading until the worker is through them, then their reads
// give their values; files never queued, or missing, are never preloading.
TEST(PlistPreloadThreads, PreloadingHoldsUntilTheWorkerIsThroughTheFile) {
    test_support::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> oldSearch = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    const std::vector<std::string> names = writePlists(dir, "q");
    std::ofstream(dir.file("alone.plist")) << plist("alone");
    files->preloadPlists(names);
    EXPECT_FALSE(files->isPlistPreloading("alone.plist"));
    EXPECT_FALSE(files->isPlistPreloading("missing.plist"));
    for (int ms = 0; ms < 10000 && files->isPlistPreloading(names.back()); ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 40; ++i) {
        EXPECT_FALSE(files->isPlistPreloading(names[i])) << names[i];
        EXPECT_EQ(files->getValueMapFromFile(names[i])["k"].asString(), std::to_string(i));
    }
    files->setSearchPaths(oldSearch);
}

// Where the host steps time, awaiting files the worker was given returns
// once it is through them (and what was queued before them): each is in the
// cache before the first read. A name that is not found returns at once.
TEST(PlistPreloadThreads, AwaitingPreloadsWaitsForTheWorkerWhereTheHostStepsTime) {
    test_support::TempDir dir;
    FileUtils* files = FileUtils::getInstance();
    const std::vector<std::string> oldSearch = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    const std::vector<std::string> names = writePlists(dir, "w");
    engine::stepped_time::setHostStepsTime(true);
    files->preloadPlists(names);
    files->awaitPreloadedPlists({"missing.plist", names.back()});
    engine::stepped_time::setHostStepsTime(false);
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(files->isPlistCached(names[i])) << names[i];
        EXPECT_EQ(files->getValueMapFromFile(names[i])["k"].asString(), std::to_string(i));
    }
    files->setSearchPaths(oldSearch);
}

}  // namespace
