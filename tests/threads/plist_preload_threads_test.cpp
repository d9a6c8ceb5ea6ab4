#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "support/temp_dir.h"

using engine::FileUtils;

namespace {

std::string plist(const std::string& value) {
    return "<plist version=\"1.0\"><dict><key>k</key><string>" + value + "</string></dict></plist>";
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

}  // namespace
