/*
 * Exercises name lookup, reading, writing, directory work, path joining and the plist cache
 * against real files in temporary directories. A relative name is tried in the search paths in
 * order and then in the writable path, and the other reads build on that lookup. FileUtils
 * remembers found names and parsed plists, so many tests change files both through it and directly
 * on disk, and check that the next read shows the current state. The fixture swaps the paths of
 * the shared instance and puts them back afterwards.
 */
#include "engine/file_utils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/log.h"
#include "support/temp_dir.h"

using engine::FileUtils;
using test_support::TempDir;

namespace {

// Writes with the standard library, so FileUtils is not told of the change. Missing parent folders
// are made first, since ofstream does not create them. The temporary stream closes at the end of
// the statement, so the bytes are in the file when this returns.
void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// FileUtils is process-wide: each test gets its own paths and leaves the old ones.
class FileUtilsTest : public ::testing::Test {
protected:
    // The old paths must be read before the new ones are set, or TearDown would restore the test's
    // own.
    void SetUp() override {
        files = FileUtils::getInstance();
        oldSearch = files->getSearchPaths();
        oldWritable = files->getWritablePath();
        files->setSearchPaths({dir.file("a"), dir.file("b")});
        files->setWritablePath(dir.file("w"));
        engine::clearLogRing();
    }
    void TearDown() override {
        files->setSearchPaths(oldSearch);
        files->setWritablePath(oldWritable);
    }

    TempDir dir;
    FileUtils* files = nullptr;
    std::vector<std::string> oldSearch;
    std::string oldWritable;
};

}  // namespace

TEST_F(FileUtilsTest, RelativeNameResolvesInSearchOrderThenWritablePath) {
    struct Case {
        bool inA, inB, inW;
        const char* expectedDir;  // "" when not found
    };
    const Case cases[] = {
        {true, true, true, "a"},  {false, true, true, "b"},  {false, false, true, "w"},
        {true, false, true, "a"}, {false, false, false, ""},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case; files written for an earlier row would otherwise be
        // found by a later one.
        TempDir d;
        // One path is given without its closing slash and one with it; both must work.
        files->setSearchPaths({d.file("a"), d.file("b/")});
        files->setWritablePath(d.file("w"));
        if (c.inA) writeFile(d.file("a/img/x.png"), "A");
        if (c.inB) writeFile(d.file("b/img/x.png"), "B");
        if (c.inW) writeFile(d.file("w/img/x.png"), "W");
        const std::string expected =
            *c.expectedDir ? d.file(std::string(c.expectedDir) + "/img/x.png") : "";
        EXPECT_EQ(files->fullPathForFilename("img/x.png"), expected) << c.inA << c.inB << c.inW;
        EXPECT_EQ(files->isFileExist("img/x.png"), *c.expectedDir != 0);
    }
}

TEST_F(FileUtilsTest, AbsolutePathIsUsedAsIs) {
    writeFile(dir.file("elsewhere/y.txt"), "y");
    // Places a file where the absolute name would land if it were appended to search path a. The
    // lookup of z.txt below must still come back empty, because nothing exists at the absolute
    // path itself.
    writeFile(dir.file("a/") + dir.file("elsewhere/z.txt"), "shadow");
    EXPECT_EQ(files->fullPathForFilename(dir.file("elsewhere/y.txt")), dir.file("elsewhere/y.txt"));
    EXPECT_EQ(files->fullPathForFilename(dir.file("elsewhere/z.txt")), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
}

TEST_F(FileUtilsTest, SearchPathsGetSlashAndNoDuplicates) {
    files->setSearchPaths({"/x", "/y/"});
    files->addSearchPath("/z", true);
    files->addSearchPath("/x/");
    files->addSearchPath("/q");
    // "/z" was put in front. "/x/" equals the "/x" already listed once the slash is added, so it
    // is dropped and the first entry keeps its place. "/q" goes to the end.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"/z/", "/x/", "/y/", "/q/"}));
    EXPECT_EQ(files->getWritablePath(), dir.file("w/"));
    // Nothing in this test made the folder: setting the writable path in SetUp created it.
    EXPECT_TRUE(files->isDirectoryExist(dir.file("w")));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporaries) {
    const std::string target = dir.file("w/save.bin");
    // Zeros, a line feed and a carriage return would expose handling as a C string or as text.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
    ASSERT_TRUE(files->writeDataToFile(bytes, target));
    EXPECT_EQ(files->getDataFromFile("save.bin"), bytes);
    EXPECT_EQ(files->getFileSize("save.bin"), 7);
    ASSERT_TRUE(files->writeStringToFile("second", target));
    EXPECT_EQ(files->getStringFromFile(target), "second");
    // The listing would show a temporary file left beside the target by either write.
    EXPECT_EQ(files->listFiles(dir.file("w")), std::vector<std::string>{"save.bin"});
}

TEST_F(FileUtilsTest, WriteIntoMissingDirectoryFailsWithLogLine) {
    EXPECT_FALSE(files->writeStringToFile("x", dir.file("missing/file.txt")));
    EXPECT_TRUE(engine::logContains("cannot write " + dir.file("missing/file.txt")));
    // A failed write must not leave the missing folder behind: parents are not created on the
    // caller's behalf.
    EXPECT_FALSE(files->isDirectoryExist(dir.file("missing")));
}

TEST_F(FileUtilsTest, MissingFileReadsEmpty) {
    EXPECT_EQ(files->getStringFromFile("nope.txt"), "");
    EXPECT_TRUE(files->getDataFromFile("nope.txt").empty());
    // -1 is a size no real file can have, so callers can tell a missing file, while the two reads
    // above just give empty results.
    EXPECT_EQ(files->getFileSize("nope.txt"), -1);
}

TEST_F(FileUtilsTest, DirectoryOperations) {
    const std::string root = dir.file("w/packs");
    // Creates the levels in between as well; packs and world2 do not exist yet.
    ASSERT_TRUE(files->createDirectory(root + "/world2/art"));
    writeFile(root + "/world2/art/bg.png", "png");
    writeFile(root + "/world2/b.plist", "p");
    writeFile(root + "/world2/a.txt", "t");
    EXPECT_TRUE(files->isDirectoryExist("packs/world2"));  // via the writable path
    // Files and folders are listed together by bare name, in sorted order, without going into art.
    // "a.txt" comes before "art" because a dot sorts before r.
    EXPECT_EQ(files->listFiles(root + "/world2"),
              (std::vector<std::string>{"a.txt", "art", "b.plist"}));
    EXPECT_TRUE(files->renameFile(root + "/world2/a.txt", root + "/world2/c.txt"));
    // The source was moved away by the line above, so a second rename reports failure.
    EXPECT_FALSE(files->renameFile(root + "/world2/a.txt", root + "/world2/d.txt"));
    EXPECT_TRUE(files->removeFile(root + "/world2/c.txt"));
    EXPECT_FALSE(files->removeFile(root + "/world2/c.txt"));
    // Removes the folder with what is still in it, here art/bg.png and b.plist.
    EXPECT_TRUE(files->removeDirectory(root));
    EXPECT_FALSE(files->isDirectoryExist(root));
    EXPECT_TRUE(files->listFiles(root).empty());
}

// Joins that stay below the directory come back tidied: "a/../b" becomes /packs/b. A name that
// climbs out, is absolute or ends at the directory itself gives an empty string, so callers must
// test for empty before using the result. Names that merely begin with dots, such as "..hidden",
// are ordinary.
TEST(SafeJoinTest, KeepsNamesInsideTheDirectory) {
    struct Case {
        const char* name;
        const char* expected;  // "" when rejected
    };
    const Case cases[] = {
        {"a.png", "/packs/a.png"},
        {"sub/b.png", "/packs/sub/b.png"},
        {"./c.png", "/packs/c.png"},
        {"x//y", "/packs/x/y"},
        {"a/../b", "/packs/b"},
        {"...", "/packs/..."},
        {"..hidden", "/packs/..hidden"},
        {"../x", ""},
        {"/etc/passwd", ""},
        {"a/../../b", ""},
        {"a/b/../../../c", ""},
        {"..", ""},
        {"a/..", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::safeJoin("/packs", c.name), c.expected) << c.name;
        // A closing slash on the directory must not change the outcome.
        EXPECT_EQ(engine::safeJoin("/packs/", c.name), c.expected) << c.name;
    }
    // The length of 10 keeps the zero byte and what follows it in the string. Built without it,
    // the name would be just "a" and would be accepted.
    EXPECT_EQ(engine::safeJoin("/packs", std::string("a\0/../../x", 10)), "");
}

TEST_F(FileUtilsTest, AWriteThroughALinkOutOfItsFolderIsRefused) {
    namespace fs = std::filesystem;
    TempDir outside;
    const std::string folder = dir.file("w/");
    fs::create_directory_symlink(outside.path(), folder + "out");     // a folder outside
    // The link's target does not exist, but opening the link for writing would create it outside
    // the folder.
    fs::create_symlink(outside.file("victim"), folder + "dangling");  // a file not yet there
    writeFile(outside.file("existing"), "x");
    fs::create_symlink(outside.file("existing"), folder + "existing");
    fs::create_directory(folder + "in");
    fs::create_symlink("in", folder + "inside");  // stays in the folder: fine
    const std::string wdir = dir.file("w");
    struct Case {
        const char* name;
        bool written;
    };
    const Case cases[] = {{"plain.zip", true},  {"in/a.png", true},  {"inside/a.png", true},
                          {"out/a.png", false}, {"dangling", false}, {"existing", false},
                          {"../x", false}};
    for (const Case& c : cases) {
        engine::clearLogRing();
        const std::string path = engine::safeJoinForWrite(wdir, c.name);
        // An empty path is the refusal.
        EXPECT_EQ(!path.empty(), c.written) << c.name;
        if (c.written) {
            // An accepted path keeps the name as given: "inside/a.png" is not rewritten to the
            // folder its link points to.
            EXPECT_EQ(path, engine::safeJoin(wdir, c.name)) << c.name;
        } else if (std::string(c.name) != "../x") {
            // "../x" is left out of this check because its name alone rules it out, with no link
            // involved.
            EXPECT_TRUE(engine::logContains("through a symbolic link")) << c.name;
        }
    }
}

TEST_F(FileUtilsTest, AFileTooLargeToReadWholeIsRefusedWithALogLine) {
    const std::string big = dir.file("a/huge.plist");
    writeFile(big, "");
    // 300 MiB, far over the limit of 33554432 bytes, which is 32 MiB.
    std::filesystem::resize_file(big, 300u * 1024 * 1024);  // sparse: nothing is written
    EXPECT_EQ(files->getStringFromFile("huge.plist"), "");
    EXPECT_TRUE(engine::logContains("over the 33554432 a file may have"));
    // The plist reader is bound by the same limit and gives an empty map.
    EXPECT_TRUE(files->getValueMapFromFile("huge.plist").empty());
}

TEST_F(FileUtilsTest, RememberedLookupsNeverHideAFileThatAppears) {
    // A name not found is looked for again: a file unpacked later is seen.
    EXPECT_EQ(files->fullPathForFilename("pack/Map.plist"), "");
    // The empty answer above must not have been remembered as final.
    writeFile(dir.file("w/pack/Map.plist"), "late");
    EXPECT_EQ(files->fullPathForFilename("pack/Map.plist"), dir.file("w/pack/Map.plist"));

    // A found name follows a search path put in front of it.
    files->addSearchPath(dir.file("front"), true);
    writeFile(dir.file("front/pack/Map.plist"), "front");
    files->addSearchPath(dir.file("front2"), true);
    // The front2 folder holds no such file, so the search passes over it and stops at front, ahead
    // of the copy in the writable path that was found before.
    EXPECT_EQ(files->fullPathForFilename("pack/Map.plist"), dir.file("front/pack/Map.plist"));

    // A removal, through FileUtils or behind its back, is not answered from memory.
    EXPECT_TRUE(files->removeFile(dir.file("front/pack/Map.plist")));
    EXPECT_EQ(files->fullPathForFilename("pack/Map.plist"), dir.file("w/pack/Map.plist"));
    // FileUtils is not told of this removal, so a remembered path has to be checked against the
    // disk before it is handed out.
    std::filesystem::remove(dir.file("w/pack/Map.plist"));
    EXPECT_EQ(files->fullPathForFilename("pack/Map.plist"), "");
}

TEST_F(FileUtilsTest, ARememberedPlistFollowsItsFile) {
    const auto plist = [](const std::string& value) {
        return "<plist version=\"1.0\"><dict><key>k</key><string>" + value +
               "</string></dict></plist>";
    };
    // A map without the key gives a default value through operator[], so a failed read shows as a
    // wrong string and not as a crash.
    const auto valueOf = [&] { return files->getValueMapFromFile("data.plist")["k"].asString(); };
    writeFile(dir.file("a/data.plist"), plist("one"));
    EXPECT_EQ(valueOf(), "one");
    // The repeated read must give the same answer whether it is parsed again or taken from memory.
    EXPECT_EQ(valueOf(), "one");

    // Changed behind FileUtils' back (another length): the new text is read.
    writeFile(dir.file("a/data.plist"), plist("three"));
    EXPECT_EQ(valueOf(), "three");

    // Changed through FileUtils at once, to the same length.
    ASSERT_TRUE(files->writeStringToFile(plist("four!"), dir.file("a/data.plist")));
    // "three" and "four!" are both five characters long, so the file size cannot reveal this
    // change.
    EXPECT_EQ(valueOf(), "four!");

    // A copy handed out is the caller's: changing it leaves the next read whole.
    engine::ValueMap mine = files->getValueMapFromFile("data.plist");
    mine["k"] = engine::Value("changed");
    EXPECT_EQ(valueOf(), "four!");

    // A broken file is not remembered as good, and a fixed one is read.
    writeFile(dir.file("a/data.plist"), "<plist><dict><key>k</key>");
    EXPECT_TRUE(files->getValueMapFromFile("data.plist").empty());
    writeFile(dir.file("a/data.plist"), plist("fixed"));
    EXPECT_EQ(valueOf(), "fixed");
}

TEST_F(FileUtilsTest, APreloadedPlistReadsAsIfReadDirectly) {
    const auto plist = [](const std::string& value) {
        return "<plist version=\"1.0\"><dict><key>k</key><string>" + value +
               "</string></dict></plist>";
    };
    const auto valueOf = [&](const std::string& name) {
        return files->getValueMapFromFile(name)["k"].asString();
    };
    for (int i = 0; i < 8; ++i)
        writeFile(dir.file("a/p" + std::to_string(i) + ".plist"), plist(std::to_string(i)));
    writeFile(dir.file("a/broken.plist"), "<plist><dict><key>k</key>");
    // A missing and a broken name come first, so the good files behind them show that a bad entry
    // does not stop the rest.
    std::vector<std::string> names{"missing.plist", "broken.plist"};
    for (int i = 0; i < 8; ++i) names.push_back("p" + std::to_string(i) + ".plist");

    // Read at once, before the worker can have reached most of them, and
    // again after: each gives its file's value either way.
    files->preloadPlists(names);
    // Reads from the back of the list: p7 was queued last and is the least likely to be parsed
    // already.
    for (int i = 7; i >= 0; --i)
        EXPECT_EQ(valueOf("p" + std::to_string(i) + ".plist"), std::to_string(i));
    files->preloadPlists(names);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(valueOf("p" + std::to_string(i) + ".plist"), std::to_string(i));

    // A bad file is logged by its reader, once, as without the preload.
    engine::clearLogRing();
    EXPECT_TRUE(files->getValueMapFromFile("broken.plist").empty());
    int lines = 0;
    for (const std::string& line : engine::recentLogLines())
        if (line.find("broken.plist") != std::string::npos) ++lines;
    // Exactly one line: neither silence because the worker met the error first, nor a second
    // report of it.
    EXPECT_EQ(lines, 1);

    // A file changed after its preload is read as it is now.
    files->preloadPlists({"p3.plist"});
    // The worker may parse p3 before or after this write; the read below must give the new text in
    // both cases.
    writeFile(dir.file("a/p3.plist"), plist("three"));
    EXPECT_EQ(valueOf("p3.plist"), "three");
}

TEST_F(FileUtilsTest, APlistTheWorkerParsedStaysWholeForEveryLaterRead) {
    // Nested containers, read once the worker has parsed them: a write at
    // any depth of a copy handed out reaches no later read.
    writeFile(dir.file("a/nested.plist"),
              "<plist version=\"1.0\"><dict><key>frames</key><dict><key>a.png</key><dict>"
              "<key>at</key><array><integer>3</integer><string>x</string></array>"
              "</dict></dict><key>n</key><integer>7</integer></dict></plist>");
    const engine::ValueMap direct = files->getValueMapFromFile("nested.plist");
    // The direct read may have left the plist in the cache. It is dropped so that the entry tested
    // below is the one the worker parsed.
    files->forgetPlist("nested.plist");
    ASSERT_FALSE(files->isPlistCached("nested.plist"));

    files->preloadPlists({"nested.plist"});
    while (files->isPreloadingPlists()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The wait above matters: without it the read could parse the file itself and the worker's
    // result would go untested.
    ASSERT_TRUE(files->isPlistCached("nested.plist"));
    const std::size_t bytes = files->cachedPlistBytes();

    engine::ValueMap first = files->getValueMapFromFile("nested.plist");
    // Both maps are wrapped in Value so that its comparison covers the nested containers.
    EXPECT_EQ(engine::Value(first), engine::Value(direct));
    EXPECT_TRUE(files->isPlistCached("nested.plist"));
    // Handing out a copy neither removes the entry nor changes the size counted for it.
    EXPECT_EQ(files->cachedPlistBytes(), bytes);
    // Overwrites the string "x" in the array three levels down. A copy that shared its inner
    // containers with the cache would pass this change on.
    first["frames"].asValueMap()["a.png"].asValueMap()["at"].asValueVector()[1] =
        engine::Value("changed");
    // Reads twice, so that the result of a read that itself disturbs the cached entry is caught by
    // the next one.
    for (int read = 0; read < 2; ++read)
        EXPECT_EQ(engine::Value(files->getValueMapFromFile("nested.plist")), engine::Value(direct));
}
