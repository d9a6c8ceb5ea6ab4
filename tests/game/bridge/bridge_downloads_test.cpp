/*
 * Follows pack downloads from the request to the installed files, with a sandbox playing the host.
 * A request names packs whose store flags are unset; the sandbox delivers archives from a test
 * folder over a set number of frames; the unpacking then goes through a staging folder, and its
 * outcome sets the pack's flag or shows a dialog. Global flags such as isDownloadStart and
 * isDownloadCancel carry state between these steps, so tests set them by hand and let frames pass
 * before they look. Other cases call the host callbacks directly.
 */
#include <filesystem>
#include <fstream>
#include <limits>

#include "bridge/android_jni.h"
#include "bridge/world_packs.h"
#include "engine/file_utils.h"
#include "engine/settings_store.h"
#include "game/bridge/bridge_fixture.h"
#include "support/png_writer.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace bridgetest {
namespace {

class Downloads : public BridgeTest {
protected:
    // Starts with worlds in plain order and the packs of worlds 3 to 10 marked as present, so a
    // test only has to clear the flags of the packs it wants missing.
    void SetUp() override {
        BridgeTest::SetUp();
        WorldSequence = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        TruckNumberDownloadable = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
        TruckDownloadSize.clear();
        for (int world = 3; world <= 10; ++world)
            store()->setBoolForKey(bridge::packFileName(world), true);
    }
    void writePack(const std::string& name, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a download can read them.
        std::ofstream(packs.file(name), std::ios::binary) << bytes;
    }
    void writePack(const std::string& name, const test_support::ZipWriter& zip) {
        zip.save(packs.file(name));
    }
    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }
    // The sandbox in place, but holding the work handed off the game thread.
    HoldingSandbox* holdWork() {
        // Replaces the sandbox, so call this before setPacksFolder and setDownloadFrames; settings
        // made earlier stay with the old one. The returned pointer is owned by the sandbox member
        // and lasts until that is replaced.
        auto holding = std::make_shared<HoldingSandbox>();
        sandbox = holding;
        engine::HostCalls::install(sandbox);
        return holding.get();
    }
    // The folder the sandbox delivers from, apart from the writable path where packs are
    // installed.
    test_support::TempDir packs;
};

TEST_F(Downloads, OnlyMissingPacksAreAskedFor) {
    EXPECT_FALSE(demoClass::downloadAllTruck(false));
    EXPECT_EQ(sandbox->requests().size(), 0u);

    store()->setBoolForKey("QorWorld3.zip", false);
    store()->setBoolForKey("QorWorld5.zip", false);
    // With true the call only answers whether something is missing and sends nothing; with false
    // it sends one request that names both packs in a single list.
    EXPECT_TRUE(demoClass::downloadAllTruck(true));
    EXPECT_EQ(sandbox->requests().size(), 0u);
    EXPECT_TRUE(demoClass::downloadAllTruck(false));
    ASSERT_EQ(sandbox->requests().size(), 1u);
    EXPECT_EQ(sandbox->requests()[0].args,
              std::vector<std::string>{"[QorWorld3.zip,QorWorld5.zip]"});
}

TEST_F(Downloads, SizeStillToDownloadFollowsThePlayOrder) {
    WorldSequence = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10};
    for (int world = 3; world <= 10; ++world)
        store()->setBoolForKey(bridge::packFileName(world), false);
    // All eight packs are missing, but only world 3 lacks its mark. Setting that mark below brings
    // the size from 6.4 to 0 with the pack flags unchanged, so the size depends on the marks too.
    for (int world = 1; world <= 10; ++world)
        store()->setBoolForKey(bridge::worldMarkKey(world), world != 3);
    EXPECT_FLOAT_EQ(getTruckDownloadSize(), 6.4f);  // world 3 sits at the fourth position
    store()->setBoolForKey(bridge::worldMarkKey(3), true);
    EXPECT_FLOAT_EQ(getTruckDownloadSize(), 0.0f);
}

TEST_F(Downloads, SandboxDeliversPacksWithProgressOverFrames) {
    writePack("QorWorld3.zip",
              test_support::ZipWriter().file("W3_Map.png", test_support::pngBytes(2, 2)));
    writePack("QorWorld5.zip",
              test_support::ZipWriter().file("maps/W5_Map.png", test_support::pngBytes(3, 1)));
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(4);
    store()->setBoolForKey("QorWorld3.zip", false);
    store()->setBoolForKey("QorWorld5.zip", false);

    ASSERT_TRUE(demoClass::downloadAllTruck(false));
    isDownloadStart = true;
    std::vector<int> seen;
    // The bound of 12 frames ends the loop if the download does not; the check of isDownloadStart
    // after it then fails.
    for (int i = 0; i < 12 && isDownloadStart; ++i) {
        frames(1);
        // Keeps a reading only when it differs from the last one. Sorted below thus means that
        // progress rose each time it changed, and the size of the list tells how many different
        // values were shown.
        if (seen.empty() || seen.back() != DW_Percentage) seen.push_back(DW_Percentage);
        if (i == 0) {
            EXPECT_TRUE(demoClass::isDownloadRunning());
        }
    }
    EXPECT_FALSE(isDownloadStart);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
    EXPECT_GE(seen.size(), 4u);
    EXPECT_TRUE(store()->getBoolForKey("QorWorld3.zip"));
    EXPECT_TRUE(store()->getBoolForKey("QorWorld5.zip"));
    EXPECT_TRUE(store()->getBoolForKey("isFileDownloadSuccess"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "W3_Map.png"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "maps/W5_Map.png"));
    EXPECT_FALSE(std::filesystem::exists(writable() + ".pack-staging"));
    EXPECT_FALSE(demoClass::isDownloadRunning());
    // Both count as present at once, before the hub bar has seen their worlds.
    EXPECT_TRUE(bridge::isWorldPackPresent(2));
    // The argument counts worlds from zero: 2 stands for world 3 and 4 for world 5.
    EXPECT_TRUE(bridge::isWorldPackPresent(4));
    EXPECT_FALSE(demoClass::downloadAllTruck(true));
}

// Uses the archives from the game's own asset folder in place of made-up ones, so a pack that the
// installer would refuse fails here under its world's number.
TEST_F(Downloads, TheBuildsPackArchivesInstall) {
    sandbox->setPacksFolder(std::string(GAME_ASSET_DIR) + "/packs/");
    sandbox->setDownloadFrames(1);
    for (int world = 3; world <= 10; ++world) {
        SCOPED_TRACE(world);
        store()->setBoolForKey(bridge::packFileName(world), false);
        demoClass::DownloadFileFromURL(bridge::packFileName(world), world);
        frames(3);
        EXPECT_TRUE(store()->getBoolForKey(bridge::packFileName(world)));
    }
    EXPECT_TRUE(std::filesystem::exists(writable() + "TSW3BG.png"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "TSW10BG2.png"));
}

TEST_F(Downloads, AHostileArchiveIsRefusedWithNothingWrittenAndAMessage) {
    struct Case {
        const char* what;
        test_support::ZipWriter zip;
    };
    using Z = test_support::ZipWriter;
    // All but the last, which has no entries, begin with a harmless ok.png; if entries were
    // installed one by one, that file would remain after the refusal. The values given to add are
    // name, contents, Unix mode (0120777 is a symbolic link) and claimed size: 2ull << 30 is
    // 2147483648 bytes for an entry holding one.
    const Case cases[] = {
        {"zip slip", Z().file("ok.png", "x").file("../../escape.png", "x")},
        {"symbolic link", Z().file("ok.png", "x").add({"link.png", "/etc/passwd", 0120777})},
        {"2 GB claimed", Z().file("ok.png", "x").add({"big.png", "x", 0100644, 2ull << 30})},
        {"over the store", Z().file("ok.png", "x").file("settings.db", "evil")},
        {"not an archive", Z()},
    };
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(1);
    store()->setBoolForKey("QorWorld3.zip", false);
    store()->flush();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePack("QorWorld3.zip", c.zip);
        // A refusal sets this flag and adds a dialog request. Both are cleared for each case, or
        // the result of the case before would satisfy the checks.
        isDownloadCancel = false;
        sandbox->clearRequests();
        demoClass::DownloadFileFromURL("QorWorld3.zip", 3);
        frames(3);
        EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));
        EXPECT_FALSE(store()->getBoolForKey("isFileDownloadSuccess"));
        EXPECT_TRUE(isDownloadCancel);
        EXPECT_EQ(sandbox->countRequests("showDialog"), 1u);
        EXPECT_FALSE(std::filesystem::exists(writable() + "ok.png"));
        EXPECT_FALSE(std::filesystem::exists(writable() + ".pack-staging"));
        EXPECT_FALSE(bridge::isWorldPackPresent(2));
    }
    // The entry climbs two levels. Resolved from the staging folder it would land one level above
    // the writable path, resolved from the writable path two levels above, so both places are
    // looked at.
    EXPECT_FALSE(std::filesystem::exists(writable() + "../escape.png"));
    EXPECT_FALSE(std::filesystem::exists(writable() + "../../escape.png"));
    EXPECT_TRUE(store()->hasKey("QorWorld3.zip"));  // the store itself was not replaced
}

TEST_F(Downloads, AMissingArchiveGetsNoKeyAndCancelEndsTheDownload) {
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(2);
    store()->setBoolForKey("QorWorld4.zip", false);
    demoClass::DownloadFileFromURL("QorWorld4.zip", 4);
    frames(4);
    EXPECT_FALSE(store()->getBoolForKey("QorWorld4.zip"));

    // Long enough for the download to be still running when the cancel comes after one frame.
    sandbox->setDownloadFrames(100);
    isDownloadStart = true;
    // Set beforehand so that the check below proves the cancel clears it, not just that nothing
    // set it.
    store()->setBoolForKey("isFileDownloadSuccess", true);
    demoClass::DownloadFileFromURL("QorWorld4.zip", 4);
    frames(1);
    std::string error;
    ASSERT_TRUE(sandbox->command("download cancel", error));
    frames(1);
    EXPECT_TRUE(isDownloadCancel);
    EXPECT_FALSE(isDownloadStart);
    EXPECT_FALSE(store()->getBoolForKey("isFileDownloadSuccess"));  // a cancel is no success
}

// The unpacking runs off the game thread: until its outcome is back the pack
// is neither in place nor marked, it is not asked for again nor counted as
// still to download, and a second report of it is ignored.
TEST_F(Downloads, APackIsMarkedOnlyOnceItsUnpackingIsBack) {
    // Comes first because it swaps the sandbox that the next lines configure.
    HoldingSandbox* holding = holdWork();
    writePack("QorWorld3.zip",
              test_support::ZipWriter().file("W3_Map.png", test_support::pngBytes(2, 2)));
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(1);
    store()->setBoolForKey("QorWorld3.zip", false);
    store()->setBoolForKey("QorWorld5.zip", false);
    isDownloadStart = true;
    demoClass::DownloadFileFromURL("QorWorld3.zip", 3);
    frames(4);
    // Four frames are enough for the one-frame delivery to end and hand over the unpacking, which
    // now waits until runHeld.
    ASSERT_EQ(holding->held.size(), 1u);
    EXPECT_TRUE(isDownloadStart);  // the host's queue ended, the download not yet
    EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));
    EXPECT_FALSE(std::filesystem::exists(writable() + "W3_Map.png"));
    EXPECT_TRUE(bridge::isWorldPackInstalling(2));
    EXPECT_TRUE(bridge::isDownloadUnderWay());
    EXPECT_FLOAT_EQ(getTruckDownloadSize(), 7.6f);  // world 5's pack alone
    sandbox->clearRequests();
    ASSERT_TRUE(demoClass::downloadAllTruck(false));
    ASSERT_EQ(sandbox->requests().size(), 1u);
    // World 5 alone is requested, though the flag of world 3 is still unset too: a pack being
    // unpacked counts as on its way.
    EXPECT_EQ(sandbox->requests()[0].args, std::vector<std::string>{"[QorWorld5.zip]"});

    // Empties the log so that the message checked below can only come from the second report.
    engine::clearLogRing();
    AndroidJNI_downloadFIleSuccess(std::string("QorWorld3.zip"));
    frames(2);
    EXPECT_EQ(holding->held.size(), 1u);
    EXPECT_TRUE(engine::logContains("being unpacked already"));

    EXPECT_TRUE(isDownloadStart);
    holding->runHeld();
    EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));  // back on the next frame
    frames(1);
    EXPECT_FALSE(isDownloadStart);
    EXPECT_TRUE(store()->getBoolForKey("QorWorld3.zip"));
    EXPECT_TRUE(store()->getBoolForKey("isFileDownloadSuccess"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "W3_Map.png"));
    EXPECT_FALSE(bridge::isWorldPackInstalling(2));
    EXPECT_FALSE(bridge::isDownloadUnderWay());
}

// A cancel while the pack is being unpacked ends the download with no
// success. A pack delivered whole is still put in place and marked (it is not
// fetched again); a broken one is refused, removed and reported as ever.
TEST_F(Downloads, ACancelDuringTheUnpackingIsNoSuccessAndKeepsOnlyAWholePack) {
    struct Case {
        const char* what;
        test_support::ZipWriter zip;
        bool kept;
    };
    using Z = test_support::ZipWriter;
    const Case cases[] = {
        {"a whole pack", Z().file("W3_Map.png", test_support::pngBytes(2, 2)), true},
        {"a picture that does not decode", Z().file("W3_Map.png", "not a picture"), false},
    };
    HoldingSandbox* holding = holdWork();
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case leaves its picture installed; without this the broken pack's check would
        // find that old file.
        std::filesystem::remove(writable() + "W3_Map.png");
        store()->setBoolForKey("QorWorld3.zip", false);
        writePack("QorWorld3.zip", c.zip);
        sandbox->clearRequests();
        demoClass::DownloadFileFromURL("QorWorld3.zip", 3);
        frames(4);
        ASSERT_EQ(holding->held.size(), 1u);
        // Set only now so that the cancel has a running download to end, which the check of the
        // flag below then shows.
        isDownloadStart = true;
        AndroidJNI_downLoadCancelCallback();
        frames(1);
        EXPECT_TRUE(isDownloadCancel);
        EXPECT_FALSE(isDownloadStart);
        EXPECT_TRUE(bridge::isDownloadUnderWay());  // the unpacking still runs

        holding->runHeld();
        frames(1);
        EXPECT_EQ(store()->getBoolForKey("QorWorld3.zip"), c.kept);
        EXPECT_FALSE(store()->getBoolForKey("isFileDownloadSuccess"));
        EXPECT_EQ(std::filesystem::exists(writable() + "W3_Map.png"), c.kept);
        // The archive itself stays beside its contents when the pack is whole and goes when it is
        // refused.
        EXPECT_EQ(std::filesystem::exists(writable() + "QorWorld3.zip"), c.kept);
        EXPECT_EQ(sandbox->countRequests("showDialog"), c.kept ? 0u : 1u);
        EXPECT_FALSE(bridge::isDownloadUnderWay());
    }
}

TEST_F(Downloads, OnlyTheNamesOfDownloadableWorldsPacksAreAccepted) {
    // The name must match exactly: a leading zero, other case, a space or an extra ending is
    // enough to refuse it. Worlds 1 and 2 have no pack to download and 11 lies past the last
    // world. The name with %s and %n must pass through the log as plain text.
    for (const std::string name :
         {"../QorWorld3.zip", "/etc/QorWorld3.zip", "a/../../b.zip", "", "Other.zip",
          "QorWorld03.zip", "qorworld3.zip", "QorWorld3.zip.png", "QorWorld1.zip", "QorWorld11.zip",
          "QorWorld%s%n.zip", " QorWorld3.zip"}) {
        SCOPED_TRACE(name);
        engine::clearLogRing();
        // Reports a finished pack directly, as the host would, with no download before it. The
        // name is handled on the next step, and it must not even become a key in the store.
        AndroidJNI_downloadFIleSuccess(name);
        step(1);
        EXPECT_FALSE(store()->hasKey(name));
        EXPECT_TRUE(engine::logContains("no world's pack"));
    }
    EXPECT_FALSE(store()->getBoolForKey("isFileDownloadSuccess"));

    // The sandbox refuses to write such a name as well.
    writePack("evil.zip", "x");
    sandbox->setPacksFolder(packs.path() + "sub/");
    sandbox->setDownloadFrames(1);
    demoClass::DownloadFileFromURL("../evil.zip", 3);
    frames(3);
    EXPECT_FALSE(std::filesystem::exists(writable() + "../evil.zip"));
}

TEST_F(Downloads, APackIsNotWrittenThroughALinkOutOfTheWritablePath) {
    test_support::TempDir outside;
    writePack("QorWorld3.zip", test_support::ZipWriter().file("W3_Map.png", "png"));
    // Both links point to files that do not exist yet. Writing through a link would create its
    // target, so an absent target shows that nothing went through.
    std::filesystem::create_symlink(outside.file("stolen.zip"), writable() + "QorWorld3.zip");
    std::filesystem::create_symlink(outside.file("stolen.png"), writable() + "W3_Map.png");
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(1);
    store()->setBoolForKey("QorWorld3.zip", false);
    engine::clearLogRing();
    demoClass::DownloadFileFromURL("QorWorld3.zip", 3);
    frames(4);
    EXPECT_FALSE(std::filesystem::exists(outside.file("stolen.zip")));
    EXPECT_TRUE(engine::logContains("through a symbolic link"));
    EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));

    // With the archive delivered, the planted picture link still stops it.
    std::filesystem::remove(writable() + "QorWorld3.zip");
    // Runs the same download again with only the picture's link left, so this time the archive can
    // be written and the install has to stop at its entry.
    demoClass::DownloadFileFromURL("QorWorld3.zip", 3);
    frames(4);
    EXPECT_FALSE(std::filesystem::exists(outside.file("stolen.png")));
    EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));
}

// Two packs at 2147483647 frames each make 4294967294 frames in all, more than an int holds. The
// contents need not be real archives, since three frames do not bring either pack to its
// unpacking.
TEST_F(Downloads, HugeFrameCountsDoNotOverflowTheProgress) {
    writePack("QorWorld3.zip", "pack three");
    writePack("QorWorld5.zip", "pack five");
    sandbox->setPacksFolder(packs.path());
    sandbox->setDownloadFrames(std::numeric_limits<int>::max());
    std::string error;
    ASSERT_TRUE(sandbox->command("frames 2147483647", error)) << error;
    store()->setBoolForKey("QorWorld3.zip", false);
    store()->setBoolForKey("QorWorld5.zip", false);
    ASSERT_TRUE(demoClass::downloadAllTruck(false));
    frames(3);  // under UBSan an overflow here stops the test
    EXPECT_TRUE(demoClass::isDownloadRunning());
    EXPECT_FALSE(store()->getBoolForKey("QorWorld3.zip"));
}

TEST_F(Downloads, ProgressReportsAnswerTheHost) {
    // The leading number counts, after any space: "12%" gives 12 and "done" gives 0. The result is
    // held to 0 to 100, so "250" and a number too long for any integer type both give 100, and
    // "-5" gives 0.
    for (auto [text, n] : std::vector<std::pair<std::string, int>>{{"57", 57},
                                                                   {"12%", 12},
                                                                   {"done", 0},
                                                                   {" 42", 42},
                                                                   {"250", 100},
                                                                   {"-5", 0},
                                                                   {"99999999999999999999999", 100},
                                                                   {"", 0}}) {
        // The host gets its answer from the call itself; the value the game reads is checked only
        // after a step.
        EXPECT_EQ(AndroidJNI_getDownloadPercentage(text), n);
        step(1);
        EXPECT_FLOAT_EQ(demoClass::getDownloadingPercentage(), static_cast<float>(n));
    }
}

TEST_F(Downloads, ExpansionFolderBecomesTheOnlySearchPath) {
    test_support::TempDir obb;
    // FileUtils is shared by the whole process, so the paths are put back at the end. The checks
    // in between are EXPECTs, which do not leave the test early and so do not skip that.
    const auto searchPaths = engine::FileUtils::getInstance()->getSearchPaths();
    std::filesystem::create_directory(obb.file("Vey"));
    std::ofstream(obb.file("Vey/Tap.mp3")) << "mp3";
    EXPECT_FALSE(AndroidJNI_isSoundFIleExist(std::string("Tap.mp3")));
    // Passes the folder without its closing slash, so the callee has to cope with a path that
    // lacks one.
    AndroidJNI_getMountFilePath(obb.path().substr(0, obb.path().size() - 1));
    EXPECT_TRUE(AndroidJNI_isSoundFIleExist(std::string("Tap.mp3")));  // answered at once
    // The sound lookup above already answers from the new folder, while the search paths and the
    // store key are looked at after this step.
    step(1);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().size(), 1u);
    EXPECT_TRUE(store()->getBoolForKey("isObbLoaded"));
    // Refused although the path, taken from the Vey folder, leads back to a file that exists: a
    // name that climbs out of its folder is not followed.
    EXPECT_FALSE(AndroidJNI_isSoundFIleExist(std::string("../Vey/Tap.mp3")));
    // The host may name the file by its full path.
    EXPECT_TRUE(AndroidJNI_isSoundFIleExist(obb.file("Vey/Tap.mp3")));
    EXPECT_FALSE(AndroidJNI_isSoundFIleExist(obb.file("Vey/None.mp3")));
    EXPECT_FALSE(AndroidJNI_isSoundFIleExist(std::string("")));
    engine::FileUtils::getInstance()->setSearchPaths(searchPaths);
}

}  // namespace
}  // namespace bridgetest
