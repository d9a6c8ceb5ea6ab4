// The world-pack download road: the hub bar's offer, the confirmation, the
// progress popup and the running notice, against the sandbox host serving
// the build's pack archives.
#include <filesystem>

#include "bridge/world_packs.h"
#include "core/popup_ids.h"
#include "downloads/download_ask.h"
#include "downloads/download_confirmation_popup.h"
#include "downloads/download_popup.h"
#include "downloads/download_running.h"
#include "engine/file_utils.h"
#include "game/bridge/bridge_fixture.h"
#include "game/hub/hub_fixture.h"
#include "sandbox/sandbox_host.h"
#include "startup/default_configuration.h"
#include "support/png_writer.h"
#include "support/screen_usable.h"
#include "support/zip_writer.h"

namespace {

// Puts the hub on top of a sandbox host in place of a device, with the globals of the download
// road set to a known start. Tests tap the popups' own buttons, then run frames so that host and
// game can answer each other.
class DownloadFlow : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // The start loads the common sheets before any screen: the screen
        // check fails a popup's button whose picture is not found.
        loadCommonSheets();
        sandbox = std::make_shared<bridge::SandboxHost>();
        engine::HostCalls::install(sandbox);
        sandbox->setPacksFolder(std::string(GAME_ASSET_DIR) + "/packs/");
        // A pack takes 30 host frames to arrive; the waits in the tests are sized by that, the
        // queue's at 0.5 s a pack.
        sandbox->setDownloadFrames(30);
        // The index is world - 1: the first two worlds need no download, worlds 3 to 10 do.
        TruckNumberDownloadable = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
        TruckDownloadSize.clear();
        RunningWorld = 3;
        DW_Percentage = 0;
    }
    void TearDown() override {
        // The game-thread queue is emptied while the hub still exists; a job left in it could run
        // in a later test against objects that are gone.
        engine::GameThreadQueue::get().drain();
        HubTest::TearDown();
    }
    // Frames as the desktop host runs them: the host first, then the game.
    void frames(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            sandbox->tick(kFrame);
            step(1);
        }
    }
    // Asks and notices are found by tag, the confirmation and the progress by name. All of them
    // hang on bar, so bar must be set before these helpers are called.
    engine::Node* popup(PopupId id) const { return bar->getChildByTag(popupTag(id)); }
    engine::Node* progress() const { return bar->getChildByName("DownloadPopup"); }
    std::string writable() const { return engine::FileUtils::getInstance()->getWritablePath(); }

    // Takes the player's way to the confirmation: a new hub bar, its download button, then this
    // world's button in the ask. The checks are EXPECT, since ASSERT returns without a value and
    // this function has one, so the ask is tested for null by hand.
    DownloadConfirmation_Popup* openConfirmation() {
        bar = addHubBar();
        EXPECT_TRUE(tap(bar->getButton("download")));
        frames(0.1f);
        auto* ask = dynamic_cast<DownloadAsk*>(popup(PopupId::DownloadAsk));
        EXPECT_NE(ask, nullptr);
        if (!ask) return nullptr;
        EXPECT_TRUE(tap(ask->getThisWorldButton()));
        frames(0.4f);
        EXPECT_EQ(popup(PopupId::DownloadAsk), nullptr);
        return dynamic_cast<DownloadConfirmation_Popup*>(
            bar->getChildByName("DownloadConfirmation"));
    }
    // Returns with the progress popup up and 0.4 s already run since the tap on yes. An ASSERT
    // that fails here leaves this helper only, not the test that called it.
    void startOneWorld() {
        DownloadConfirmation_Popup* confirm = openConfirmation();
        ASSERT_NE(confirm, nullptr);
        ASSERT_TRUE(tap(confirm->getYesButton()));
        frames(0.4f);
        ASSERT_NE(progress(), nullptr);
    }

    void expectUsable() { test_support::expectScreenUsable(); }

    std::shared_ptr<bridge::SandboxHost> sandbox;
    UI_TopPanel* bar = nullptr;
};

TEST_F(DownloadFlow, ThisWorldDownloadsUnpacksAndMarksTheWorld) {
    bar = addHubBar();
    ASSERT_TRUE(tap(bar->getButton("download")));
    frames(0.1f);
    ASSERT_NE(popup(PopupId::DownloadAsk), nullptr);
    EXPECT_NE(find("text=Size : 7.4 MB"), nullptr);
    EXPECT_NE(find("text=Size : 50.8 MB"), nullptr);
    expectUsable();
    // openConfirmation puts up a bar and an ask of its own, so the first ask is removed
    // beforehand.
    bar->removeChildByTag(popupTag(PopupId::DownloadAsk));

    DownloadConfirmation_Popup* confirm = openConfirmation();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getSizeLabel()->getString(), "Download Size : 7.4 MB");
    frames(1.0f);
    expectUsable();
    ASSERT_TRUE(tap(confirm->getYesButton()));
    frames(0.4f);
    ASSERT_NE(progress(), nullptr);
    EXPECT_EQ(bar->getChildByName("DownloadConfirmation"), nullptr);
    const auto requests = sandbox->requests();
    ASSERT_FALSE(requests.empty());
    const auto& asked = requests.back();
    EXPECT_EQ(asked.method, "downloadFilesFromURL");
    EXPECT_EQ(asked.args, (std::vector<std::string>{"QorWorld3.zip", "3"}));

    frames(0.3f);
    auto* shown = dynamic_cast<DownloadPopup*>(progress());
    ASSERT_NE(shown, nullptr);
    // Only checked to have moved: the exact share depends on the frame at which the host began.
    EXPECT_GT(shown->getBar()->getPercentage(), 0);
    EXPECT_NE(shown->getPercentLabel()->getString().find(" %"), std::string::npos);
    expectUsable();
    frames(1.0f);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(DW_Percentage, 100);
    EXPECT_TRUE(store::getBool("QorWorld3.zip"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "TSW3BG.png"));
    // The archive's key is already set once the unpacking is over; the world's own key and the
    // hidden button are looked for a few frames later, which gives the hub time to notice.
    frames(0.2f);
    EXPECT_TRUE(store::getBool("IsQorFoodTruck3Downloaded"));
    EXPECT_FALSE(bar->getButton("download")->isVisible());
    bar->OpenTruck(8);
    EXPECT_EQ(popup(PopupId::DownloadAsk), nullptr);
}

TEST_F(DownloadFlow, AllWorldsStartsTheQueueAndTheRunningNoticeShows) {
    bar = addHubBar();
    ASSERT_TRUE(tap(bar->getButton("download")));
    frames(0.1f);
    auto* ask = dynamic_cast<DownloadAsk*>(popup(PopupId::DownloadAsk));
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(tap(ask->getAllWorldButton()));
    frames(0.4f);
    EXPECT_EQ(popup(PopupId::DownloadAsk), nullptr);
    EXPECT_TRUE(isDownloadStart);
    // One request stands for the whole queue of eight packs.
    EXPECT_EQ(sandbox->countRequests("downloadAllFilesFromURL"), 1u);

    bar->OpenTruck(8);  // a truck of the world while the queue runs
    auto* running = dynamic_cast<DownloadRunning*>(popup(PopupId::DownloadRunning));
    ASSERT_NE(running, nullptr);
    frames(0.5f);
    expectUsable();
    frames(DownloadRunning::kSelfCloseSeconds + 0.1f);
    EXPECT_EQ(popup(PopupId::DownloadRunning), nullptr);

    // Every pack arrives and is unpacked; the size left falls to 0.
    frames(8 * 0.5f + 0.5f);
    EXPECT_FALSE(isDownloadStart);
    for (int world = 3; world <= 10; ++world)
        EXPECT_TRUE(store::getBool(bridge::packFileName(world))) << world;
    EXPECT_FLOAT_EQ(getTruckDownloadSize(), 0.0f);
}

// The progress closes when the host has the pack; while it is being
// unpacked the hub's offers show the running notice, so the pack is not
// fetched again over the archive being read.
TEST_F(DownloadFlow, WhileThePackIsUnpackedTheHubStartsNoOtherDownload) {
    // This host holds back the unpacking until runHeld, which stretches a moment that would
    // otherwise pass too quickly to tap in. It replaces the host from SetUp, so the packs folder
    // and the frame count have to be set again.
    auto holding = std::make_shared<bridgetest::HoldingSandbox>();
    sandbox = holding;
    engine::HostCalls::install(sandbox);
    sandbox->setPacksFolder(std::string(GAME_ASSET_DIR) + "/packs/");
    sandbox->setDownloadFrames(30);
    startOneWorld();
    frames(1.0f);
    // The state under test: the progress is gone, one job waits, and the pack's key is still
    // unset. isDownloadStart is false too, so that flag alone cannot tell the hub to wait.
    EXPECT_EQ(progress(), nullptr);
    ASSERT_EQ(holding->held.size(), 1u);
    EXPECT_FALSE(store::getBool("QorWorld3.zip"));
    EXPECT_FALSE(isDownloadStart);

    bar->OpenTruck(8);
    EXPECT_NE(popup(PopupId::DownloadRunning), nullptr);
    EXPECT_EQ(popup(PopupId::DownloadAsk), nullptr);
    // Lets the first notice close itself, so the one found after the tap must be new.
    frames(DownloadRunning::kSelfCloseSeconds + 0.5f);
    ASSERT_EQ(popup(PopupId::DownloadRunning), nullptr);
    ASSERT_TRUE(tap(bar->getButton("download")));
    frames(0.1f);
    EXPECT_NE(popup(PopupId::DownloadRunning), nullptr);
    EXPECT_EQ(popup(PopupId::DownloadAsk), nullptr);
    EXPECT_EQ(sandbox->countRequests("downloadFilesFromURL"), 1u);

    holding->runHeld();
    frames(0.3f);
    EXPECT_TRUE(store::getBool("QorWorld3.zip"));
    EXPECT_FALSE(bar->getButton("download")->isVisible());
}

TEST_F(DownloadFlow, WithoutAConnectionNothingStarts) {
    sandbox->setOnline(false);
    bar = addHubBar();
    ASSERT_TRUE(tap(bar->getButton("download")));
    frames(0.1f);
    auto* ask = dynamic_cast<DownloadAsk*>(popup(PopupId::DownloadAsk));
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(tap(ask->getThisWorldButton()));
    frames(1.2f);
    ASSERT_TRUE(tap(ask->getAllWorldButton()));
    frames(0.5f);
    // Compared with the pointer: the same ask has stayed open through both refusals, each of which
    // showed a dialog.
    EXPECT_EQ(popup(PopupId::DownloadAsk), ask);
    EXPECT_EQ(sandbox->countRequests("showDialog"), 2u);
    EXPECT_EQ(bar->getChildByName("DownloadConfirmation"), nullptr);
    EXPECT_FALSE(isDownloadStart);
}

TEST_F(DownloadFlow, NoClosesTheConfirmationAndStartsNothing) {
    DownloadConfirmation_Popup* confirm = openConfirmation();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(tap(confirm->getNoButton()));
    frames(0.6f);
    EXPECT_EQ(bar->getChildByName("DownloadConfirmation"), nullptr);
    EXPECT_EQ(sandbox->countRequests("downloadFilesFromURL"), 0u);
}

TEST_F(DownloadFlow, ACancelClosesTheProgressWithoutSuccess) {
    startOneWorld();
    frames(0.2f);
    std::string error;
    ASSERT_TRUE(sandbox->command("download cancel", error));
    frames(0.1f);
    EXPECT_EQ(progress(), nullptr);
    // 100 here means that the download has ended, not that it succeeded; success is told by the
    // keys below, which stay unset.
    EXPECT_EQ(DW_Percentage, 100);
    EXPECT_FALSE(isDownloadCancel);
    EXPECT_FALSE(store::getBool("QorWorld3.zip"));
    EXPECT_FALSE(store::getBool("isFileDownloadSuccess"));
    frames(0.2f);
    EXPECT_TRUE(bar->getButton("download")->isVisible());
}

TEST_F(DownloadFlow, ASilentHostTimesOutIntoACancelWithAMessage) {
    startOneWorld();
    std::string error;
    ASSERT_TRUE(sandbox->command("download stall", error));
    // Stops 2 s short of the limit, then the next 3 s pass it, so the popup must neither give up
    // early nor stay. The 0.4 s run in startOneWorld fit in the margin.
    frames(DownloadPopup::kStallSeconds - 2);
    EXPECT_NE(progress(), nullptr);
    EXPECT_EQ(sandbox->countRequests("showDialog"), 0u);
    frames(3);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(sandbox->countRequests("showDialog"), 1u);
    EXPECT_FALSE(store::getBool("QorWorld3.zip"));
    EXPECT_FALSE(store::getBool("isFileDownloadSuccess"));
}

TEST_F(DownloadFlow, AHostilePackClosesTheProgressAndMarksNothing) {
    test_support::TempDir packs;
    test_support::ZipWriter()
        .file("TSW3BG.png", "png")
        .file("../../../escape.png", "x")
        .save(packs.file("QorWorld3.zip"));
    // Must come before the download starts, as the host takes the archive from this folder; the
    // temporary folder lives to the end of the test.
    sandbox->setPacksFolder(packs.path());
    startOneWorld();
    frames(1.5f);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(sandbox->countRequests("showDialog"), 1u);
    EXPECT_FALSE(store::getBool("QorWorld3.zip"));
    // A refused pack is refused whole: the entry listed first, ahead of the path that climbs out
    // of the folder, is not left behind.
    EXPECT_FALSE(std::filesystem::exists(writable() + "TSW3BG.png"));
    frames(0.2f);
    EXPECT_FALSE(store::getBool("IsQorFoodTruck3Downloaded"));
    EXPECT_TRUE(bar->getButton("download")->isVisible());
}

// A pack whose header is sound but whose background does not decode is
// refused: nothing lands, the world is not marked, the archive goes and the
// offer stays; the next download fetches the pack again and takes it.
TEST_F(DownloadFlow, APackWhosePictureDoesNotDecodeIsRefusedAndFetchedAgain) {
    test_support::TempDir packs;
    // BadFilter spoils the picture data and leaves the header readable, so a look at the header
    // alone would let it pass.
    test_support::ZipWriter()
        .file("TSW3BG.png", test_support::pngBytes(4, 3, test_support::PngFault::BadFilter))
        .save(packs.file("QorWorld3.zip"));
    sandbox->setPacksFolder(packs.path());
    // Emptied first, so the line found below can only come from this download.
    engine::clearLogRing();
    startOneWorld();
    frames(1.5f);
    EXPECT_EQ(progress(), nullptr);
    EXPECT_EQ(sandbox->countRequests("showDialog"), 1u) << "the player is told";
    EXPECT_FALSE(store::getBool("QorWorld3.zip"));
    EXPECT_FALSE(std::filesystem::exists(writable() + "TSW3BG.png"));
    EXPECT_FALSE(std::filesystem::exists(writable() + "QorWorld3.zip"));
    EXPECT_TRUE(engine::logContains("picture TSW3BG.png does not decode"));
    frames(0.2f);
    EXPECT_FALSE(store::getBool("IsQorFoodTruck3Downloaded"));
    ASSERT_TRUE(bar->getButton("download")->isVisible());

    // The server's pack mended: the same offer fetches it again.
    test_support::ZipWriter()
        .file("TSW3BG.png", test_support::pngBytes(4, 3))
        .save(packs.file("QorWorld3.zip"));
    // startOneWorld adds a new hub bar, so the old one has to leave the scene first.
    bar->removeFromParent();
    startOneWorld();
    frames(1.5f);
    EXPECT_TRUE(store::getBool("QorWorld3.zip"));
    EXPECT_TRUE(std::filesystem::exists(writable() + "TSW3BG.png"));
    frames(0.2f);
    EXPECT_TRUE(store::getBool("IsQorFoodTruck3Downloaded"));
}

}  // namespace
