/*
 * Builds small zip archives, some sound and some hostile or broken, and unpacks each into a
 * temporary folder that already holds a settings store. A sound archive must land whole, with its
 * names tidied. A refused one must leave the folder exactly as it was, including the entries that
 * were good by themselves. The limits object in the fixture carries the caps, the protected names
 * and the picture check, and tests change it before they extract. The last test ties unpacking to
 * the file lookup, which has to notice newly landed files.
 */
#include "engine/archive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/file_utils.h"
#include "support/png_writer.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using test_support::ZipWriter;

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// real content instead of throwing.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file below `dir`, as names relative to it.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code passed in, a missing folder gives the end iterator and so an empty list,
    // not an exception.
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::end(it); ++it)
        if (!it->is_directory()) out.push_back(fs::relative(it->path(), dir).string());
    // The order of a directory walk is unspecified, so the names are sorted to compare with fixed
    // lists.
    std::sort(out.begin(), out.end());
    return out;
}

class Archive : public ::testing::Test {
protected:
    // Also called again by hand in the middle of a test. It sets the protected names only, so caps
    // that a test has changed stay as they are.
    void SetUp() override {
        fs::create_directories(target());
        std::ofstream(target() + "settings.db") << "store";
        limits.protectedNames = {"settings.db", "settings.db-journal"};
    }
    std::string target() const { return root.file("writable/"); }
    // The staging folder lies inside the target, so any file left in it would also turn up in
    // filesIn(target()).
    std::string staging() const { return root.file("writable/.staging"); }
    // Each call writes over the same pack.zip, so a test can extract several archives in a row.
    engine::ArchiveResult extract(const ZipWriter& zip) {
        zip.save(root.file("pack.zip"));
        return engine::extractArchive(root.file("pack.zip"), target(), staging(), limits);
    }
    // Only the store is in the target and nothing beside it.
    void expectUntouched() {
        EXPECT_EQ(filesIn(target()), std::vector<std::string>{"settings.db"});
        EXPECT_EQ(readFile(target() + "settings.db"), "store");
        // Listing the whole root catches an entry that climbed out of the target, such as
        // ../evil.png landing beside writable. The list includes pack.zip, so this check needs an
        // archive to have been saved first.
        EXPECT_EQ(filesIn(root.path()),
                  (std::vector<std::string>{"pack.zip", "writable/settings.db"}));
    }
    test_support::TempDir root;
    engine::ArchiveLimits limits;
};

TEST_F(Archive, AGoodPackLandsInPlaceAndTheStagingFolderGoes) {
    // The last entry's mode has no file type, as some zip writers leave it.
    const auto r = extract(ZipWriter()
                               .file("TSW3BG.png", "png")
                               .file("./sub//Map.plist", "pl")
                               .add({"Untyped.png", "u", 0644}));
    ASSERT_TRUE(r.ok) << r.error;
    // The names come back in archive order and tidied: "./sub//Map.plist" is reported, and
    // written, as sub/Map.plist.
    EXPECT_EQ(r.files, (std::vector<std::string>{"TSW3BG.png", "sub/Map.plist", "Untyped.png"}));
    EXPECT_EQ(readFile(target() + "TSW3BG.png"), "png");
    EXPECT_EQ(readFile(target() + "sub/Map.plist"), "pl");
    EXPECT_FALSE(fs::exists(staging()));
    // A second delivery replaces the files.
    ASSERT_TRUE(extract(ZipWriter().file("TSW3BG.png", "new")).ok);
    EXPECT_EQ(readFile(target() + "TSW3BG.png"), "new");
}

// Each case puts one bad entry into an otherwise good archive and expects nothing at all to be
// unpacked. The target is not rebuilt between cases, so a file that slipped through would also
// fail the cases after it.
TEST_F(Archive, HostileEntriesRefuseTheWholeArchive) {
    struct Case {
        const char* what;
        // The fields are name, data, Unix mode and claimed size. The mode is octal, with the file
        // type above the permission bits: 0120777 is a symbolic link, whose data is the path it
        // points to.
        ZipWriter::Entry entry;
    };
    // The shift is done in 64 bits, as 2 << 30 does not fit a 32-bit int. The entry merely claims
    // this size and really holds one byte.
    const std::uint64_t twoGB = std::uint64_t{2} << 30;
    const Case cases[] = {
        {"zip slip", {"../evil.png", "x"}},
        {"deep zip slip", {"a/../../evil.png", "x"}},
        {"absolute", {"/tmp/evil.png", "x"}},
        {"backslash", {"..\\evil.png", "x"}},
        {"symbolic link", {"link.png", "/etc/passwd", 0120777}},
        {"character device", {"dev.png", "", 020644}},
        {"block device", {"disk.png", "", 060644}},
        {"fifo", {"pipe.png", "", 010644}},
        {"fifo with data", {"pipe2.png", "xyz", 010644}},
        {"socket", {"sock.png", "", 0140644}},
        {"unlisted extension", {"run.sh", "echo"}},
        {"no extension", {"README", "x"}},
        {"the settings store", {"settings.db", "evil"}},
        {"the store, other case", {"Settings.DB", "evil"}},
        {"the store's journal", {"settings.db-journal", "x"}},
        {"a folder named like the store", {"settings.db/evil.png", "x"}},
        {"2 GB claimed", {"big.png", "x", 0100644, twoGB}},
        {"empty name", {"", "x"}},
        {"control character", {"a\x01.png", "x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The hostile entry comes after a good one: neither is written.
        const auto r = extract(ZipWriter().file("good.png", "ok").add(c.entry));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        // Even good.png, which came first and would pass alone, must not be reported.
        EXPECT_TRUE(r.files.empty());
        expectUntouched();
        EXPECT_FALSE(fs::exists(staging()));
    }
}

// The caps are inclusive: three entries pass a cap of 3 and four do not.
TEST_F(Archive, CountAndSizeCapsHold) {
    limits.maxEntries = 3;
    EXPECT_TRUE(extract(ZipWriter().file("a.png", "1").file("b.png", "2").file("c.png", "3")).ok);
    // The archive above was accepted, so its files have to go before expectUntouched() can hold
    // again. SetUp() rebuilds the folder and the store, and maxEntries is still 3 afterwards.
    fs::remove_all(target()), SetUp();
    EXPECT_FALSE(
        extract(
            ZipWriter().file("a.png", "1").file("b.png", "2").file("c.png", "3").file("d.png", "4"))
            .ok);
    expectUntouched();

    // The entry cap is raised well out of the way, so that only the byte caps can refuse what
    // follows.
    limits.maxEntries = 100;
    limits.maxEntryBytes = 100;
    limits.maxTotalBytes = 150;
    const std::string sixty(60, 'x');
    // 101 bytes is one over the cap for a single entry, yet still under the total of 150.
    EXPECT_FALSE(extract(ZipWriter().file("big.png", std::string(101, 'x'))).ok);
    expectUntouched();
    // Each entry of 60 bytes is under the cap of 100, and two make 120, but the third brings the
    // total to 180, over 150.
    EXPECT_FALSE(
        extract(ZipWriter().file("a.png", sixty).file("b.png", sixty).file("c.png", sixty)).ok);
    expectUntouched();
}

TEST_F(Archive, BrokenOrEmptyArchivesAndDuplicatesAreRefused) {
    std::ofstream(root.file("pack.zip")) << "not a zip at all";
    EXPECT_FALSE(engine::extractArchive(root.file("pack.zip"), target(), staging(), limits).ok);
    expectUntouched();
    // A zip keeps its directory of entries at the end of the file, so cutting off the tail loses
    // the list of what is inside.
    std::string cut = ZipWriter().file("a.png", std::string(500, 'x')).bytes();
    std::ofstream(root.file("pack.zip"), std::ios::binary) << cut.substr(0, 200);
    EXPECT_FALSE(engine::extractArchive(root.file("pack.zip"), target(), staging(), limits).ok);
    expectUntouched();
    // An archive without entries counts as a failure, not as a pack with nothing to do.
    EXPECT_FALSE(extract(ZipWriter()).ok);
    expectUntouched();
    // Names that differ only in case count as duplicates, since on a file system that ignores case
    // one would overwrite the other.
    EXPECT_FALSE(extract(ZipWriter().file("a.png", "1").file("A.PNG", "2")).ok);
    expectUntouched();
    EXPECT_FALSE(engine::extractArchive(root.file("none.zip"), target(), staging(), limits).ok);
}

TEST_F(Archive, ALinkPlantedInTheTargetIsNotWrittenThrough) {
    test_support::TempDir outside;
    fs::create_symlink(outside.file("stolen.png"), target() + "map.png");
    fs::create_symlink(outside.path(), target() + "dir");
    // The first link stands where the file itself would go, the second where a parent folder
    // would. Both must be refused, as writing through either would put the data in the other
    // temporary folder.
    EXPECT_FALSE(extract(ZipWriter().file("map.png", "x")).ok);
    EXPECT_FALSE(extract(ZipWriter().file("dir/inner.png", "x")).ok);
    EXPECT_TRUE(filesIn(outside.path()).empty());
    // A link planted as the staging folder is removed, not followed.
    fs::create_symlink(outside.path(), staging());
    // The two earlier links are still in the target, but the path of ok.png passes through
    // neither, so this archive is accepted.
    EXPECT_TRUE(extract(ZipWriter().file("ok.png", "x")).ok);
    EXPECT_TRUE(filesIn(outside.path()).empty());
}

// With pictures checked, one picture whose body does not decode refuses the
// whole archive, though its header reads as a sound picture.
TEST_F(Archive, APictureThatDoesNotDecodeRefusesTheArchive) {
    using test_support::pngBytes;
    using test_support::PngFault;
    // Off in the other tests, which is why they can use plain text such as "png" as the content of
    // a picture.
    limits.picturesMustDecode = true;
    // A PNG opens with an 8-byte signature and a 25-byte header chunk. Cut at 60 bytes, a picture
    // therefore keeps its whole header (33 bytes) and loses part of what follows.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"header only", pngBytes(4, 4, PngFault::HeaderOnly)},
        {"unknown row filter", pngBytes(4, 4, PngFault::BadFilter)},
        {"checksum", pngBytes(4, 4, PngFault::BadChecksum)},
        {"a row short", pngBytes(4, 4, PngFault::ShortPixels)},
        {"cut in the pixels", pngBytes(4, 4).substr(0, 60)},
        {"not a picture", "png"},
        {"wider than any picture loaded", pngBytes(8193, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bad picture comes last, behind a good picture and a plist, so a check made while
        // writing files one by one would leave those two behind.
        const auto r = extract(ZipWriter()
                                   .file("good.png", pngBytes(3, 2))
                                   .file("Map.plist", "<plist/>")
                                   .file("sub/bad.png", c.bytes));
        EXPECT_FALSE(r.ok);
        // The error has to name the entry by its path in the archive, so that the faulty picture
        // can be found.
        EXPECT_NE(r.error.find("picture sub/bad.png does not decode"), std::string::npos)
            << r.error;
        expectUntouched();
    }
    const auto r =
        extract(ZipWriter().file("good.png", pngBytes(3, 2)).file("b.png", pngBytes(1, 1)));
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readFile(target() + "good.png"), pngBytes(3, 2));
}

TEST(ArchiveNames, AreNormalisedOrRefused) {
    // Empty parts and single dots are dropped, so a//b/./c.png becomes a/b/c.png. A part that is
    // exactly two dots is refused even where the path would stay inside, as in a/../b.png, while
    // ..a.png is an ordinary name.
    const std::pair<const char*, const char*> cases[] = {
        {"a.png", "a.png"},
        {"./a.png", "a.png"},
        {"a//b/./c.png", "a/b/c.png"},
        {"../a.png", ""},
        {"a/../b.png", ""},
        {"/a.png", ""},
        {"a\\b.png", ""},
        {"", ""},
        {".", ""},
        {"C:a.png", ""},
        {"a/\x7f.png", ""},
        {"..a.png", "..a.png"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(engine::normaliseEntryName(in), out) << in;
}

}  // namespace

TEST_F(Archive, AnUnpackedFileIsFoundAtOnceInFrontOfOneFoundBefore) {
    // A pack's folder searched before the assets: the assets' copy is found
    // (and remembered) until the pack lands.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The file lookup is one shared object for the whole process, so its search paths are saved
    // here and put back at the end for the tests that follow.
    const std::vector<std::string> oldSearch = files->getSearchPaths();
    fs::create_directories(root.file("assets"));
    std::ofstream(root.file("assets/TSW3BG.png")) << "old";
    // The pack folder does not exist yet. It is listed first, so it wins as soon as it holds a
    // file of that name.
    files->setSearchPaths({target() + "pack/", root.file("assets/")});
    EXPECT_EQ(files->fullPathForFilename("TSW3BG.png"), root.file("assets/TSW3BG.png"));
    ASSERT_TRUE(extract(ZipWriter().file("pack/TSW3BG.png", "new")).ok);
    // The earlier answer was the assets path. Getting the new one without any call here to clear
    // the lookup shows that unpacking makes it forget what it remembered.
    EXPECT_EQ(files->fullPathForFilename("TSW3BG.png"), target() + "pack/TSW3BG.png");
    files->setSearchPaths(oldSearch);
}
