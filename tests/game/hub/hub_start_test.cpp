// Start-up: the default configuration on a first start, a second start and
// a whole-account restart, the splash timeline, and a store that cannot be
// read or written.
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/hub_keys.h"
#include "core/progress.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "core/truck_registry.h"
#include "core/ui_keys.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/settings_files.h"
#include "engine/settings_store.h"
#include "game/hub/hub_fixture.h"
#include "hub/main_screen.h"
#include "hub/splash_screen.h"
#include "hub/store_notice.h"
#include "startup/default_configuration.h"

namespace {

using hubtest::HubTest;
using settings_test::readFile;

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

// Real time for the plist worker, bounded, as a device's 1.5 s of splash
// gives it: the configuration's frame then copies its files' parses.
void waitForPlistWorker() {
    auto* files = engine::FileUtils::getInstance();
    for (int ms = 0; ms < 10000 && files->isPreloadingPlists(); ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(files->isPreloadingPlists());
}

// A new process: the once-per-process flag is back at its start value.
void startProcess() {
    LoadDefaultPlistOnce = false;
    InitDefaultConfiguration();
}

class HubStartTest : public HubTest {
protected:
    void showSplash() {
        runScene(SplashScreen::createScene());
        waitForPlistWorker();
    }
};

TEST_F(HubStartTest, FirstStartWritesWalletBoostersAndDailyStamps) {
    startProcess();
    EXPECT_EQ(getCoin(), 200);
    EXPECT_EQ(getDiamond(), 0);
    EXPECT_EQ(getHearts(), 5);
    for (int booster : {kBoosterExtraCustomer, kBoosterExtraTime, kBoosterExtraChance})
        EXPECT_EQ(getBoosterCount(booster), 3) << booster;
    EXPECT_TRUE(getTimerStatus(kSlotHeartRefill));
    EXPECT_TRUE(store::getBool(keys::kIsFirstStart));
    EXPECT_TRUE(store::getBool(keys::kIsFirstNewYear));
    const int today = engine::localTime(engine::wallTime()).tm_mday;
    EXPECT_EQ(store::getInt(keys::kChangeDailyReward), today);
    EXPECT_EQ(store::getInt(keys::kPrevDaySaveDailyReward), today);
    EXPECT_EQ(store::getInt(keys::kCandyStorage), 1);
    // The first start writes 1; its daily reset then moves it on.
    EXPECT_EQ(store::getInt(keys::kOfferPopupCounter), 2);
    EXPECT_TRUE(store::getBool(keys::kActiveDailyChallenge));
    EXPECT_TRUE(store::getBool(keys::eventActivated(4)));
}

// The first start's keys and its flag reach the file in the frame's one
// commit: a start cut short before it leaves a first start to do again.
TEST_F(HubStartTest, FirstStartLandsWithItsFlagInOneCommit) {
    ASSERT_TRUE(settings()->flush());
    startProcess();
    {
        engine::SettingsStore onDisk(settings()->path());
        EXPECT_FALSE(onDisk.hasKey(keys::kIsFirstStart));
        EXPECT_FALSE(onDisk.hasKey(keys::kCoin));
    }
    // The frame end, waited for.
    ASSERT_TRUE(engine::SettingsStore::getInstance()->commitFrame());
    engine::SettingsStore onDisk(settings()->path());
    EXPECT_TRUE(onDisk.getBoolForKey(keys::kIsFirstStart));
    EXPECT_TRUE(onDisk.getBoolForKey(keys::kIsFirstNewYear));
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kCoin), 200);
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kCandyStorage), 1);
}

TEST_F(HubStartTest, EveryStartRowsAreRewrittenAndPlayerDataKept) {
    startProcess();
    // What a session of play changes.
    store::setInt(keys::kCoin, 777);
    store::setInt(keys::kLanguageID, 3);
    addBooster(kBoosterExtraCustomer, 4);
    struct Row {
        const char* key;
        int played;
        int atStart;
    };
    const Row rows[] = {
        {keys::kPlayedLevel, 9, 0},
        {keys::kPlayedLevelForOffer, 6, 0},
        {keys::kPlayedLevelForMystery, 16, 0},
        {keys::kOfferOnce, 1, 0},
        {keys::kUserCountryTier, 1, 2},
        {keys::kInterstitialDisplayTime, 5, 900},
        {keys::kSecondChanceVideoCounter, 3, 0},
        {keys::kSpineIndex, 9, 1},
        {keys::kSpineResetData, 999, 1000},
    };
    for (const Row& r : rows) store::setInt(r.key, r.played);
    for (const char* key : {keys::kCheckNewVersion, keys::kReadAllOnce, keys::kAutoOpenMiniGame,
                            keys::kIsLevelFail, keys::kAdLoadReqFirstTime})
        store::setBool(key, true);

    startProcess();
    EXPECT_EQ(getCoin(), 777);
    EXPECT_EQ(getBoosterCount(kBoosterExtraCustomer), 7);
    EXPECT_EQ(LanguageID, 3);
    for (const Row& r : rows) EXPECT_EQ(store::getInt(r.key), r.atStart) << r.key;
    for (const char* key : {keys::kCheckNewVersion, keys::kReadAllOnce, keys::kAutoOpenMiniGame,
                            keys::kIsLevelFail, keys::kAdLoadReqFirstTime})
        EXPECT_FALSE(store::getBool(key)) << key;
}

TEST_F(HubStartTest, SecondCallInOneProcessChangesNothingButARestartRunsAgain) {
    startProcess();
    store::setInt(keys::kPlayedLevel, 5);
    LoadCommonPlists();
    EXPECT_EQ(store::getInt(keys::kPlayedLevel), 5);
    // The whole-account restart clears the flag; the wallet stays.
    store::setInt(keys::kCoin, 12);
    LoadDefaultPlistOnce = false;
    LoadCommonPlists();
    EXPECT_EQ(store::getInt(keys::kPlayedLevel), 0);
    EXPECT_EQ(getCoin(), 12);
}

TEST_F(HubStartTest, TruckProgressIsNormalised) {
    setTruckStatus(1, 0);
    setTruckStatus(4, 2);
    setTruckStatus(5, 1);
    store::setInt(keys::reachLevel(3), 0);
    store::setInt(keys::reachLevel(5), 99);
    startProcess();
    EXPECT_EQ(getTruckStatus(1), 1);
    EXPECT_EQ(getTruckStatus(4), 0);
    EXPECT_EQ(getTruckStatus(5), 1);
    EXPECT_EQ(getReachLevelLocal(3), 1);
    EXPECT_EQ(getReachLevelLocal(5), 30);
    const int counts[] = {10, 20, 30, 30, 30, 40, 40, 30, 30, 30, 30, 30, 40, 30, 40, 40, 30, 30,
                          30, 30, 30, 30, 40, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
    for (int truck = 1; truck <= 35; ++truck)
        EXPECT_EQ(getTruckLevels(truck), counts[truck - 1]) << truck;
    EXPECT_EQ(TruckNumberDownloadable, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(TruckSequence.size(), 35u);
    EXPECT_FALSE(store::getBool(keys::truckDoc(7)));
}

TEST_F(HubStartTest, OldSavesRestartRunningTimersOnce) {
    store::setBool(keys::kIsFirstStart, true);  // an earlier version's save
    SaveTimeCommon(1);
    SaveTimeCommon(3);
    clock().advance(500);
    startProcess();
    EXPECT_EQ(getSavedTimeCommon(1), 0);
    EXPECT_EQ(getSavedTimeCommon(3), 0);
    EXPECT_FALSE(getTimerStatus(4));
    EXPECT_EQ(getCoin(), 0) << "no first-start wallet for an existing save";
    clock().advance(100);
    startProcess();
    EXPECT_EQ(getSavedTimeCommon(1), 100);
}

TEST_F(HubStartTest, SkeletonCacheMarksRecordedSinceLastSplashAreCleared) {
    for (int n : {1000, 1001, 1002}) {
        settings()->setStringForKey(std::to_string(n), "atlas" + std::to_string(n));
        store::setBool(keys::spineDataFlag("atlas" + std::to_string(n)), true);
    }
    store::setBool(keys::spineDataFlag("atlas1003"), true);
    store::setInt(keys::kSpineResetData, 1003);
    startProcess();
    for (int n : {1000, 1001, 1002})
        EXPECT_FALSE(store::getBool(keys::spineDataFlag("atlas" + std::to_string(n))));
    EXPECT_TRUE(store::getBool(keys::spineDataFlag("atlas1003")));
    EXPECT_EQ(store::getInt(keys::kSpineResetData), 1000);
}

TEST_F(HubStartTest, SplashLoadsDefaultsAtOneAndAHalfAndShowsTheTitleAtTwo) {
    showSplash();
    runFor(1.4f);
    EXPECT_FALSE(store::getBool(keys::kIsFirstStart));
    runFor(0.2f);
    EXPECT_TRUE(store::getBool(keys::kIsFirstStart));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("UITopPanelBG.png"),
              nullptr);
    runFor(0.3f);
    EXPECT_EQ(find("class=MainScreen"), nullptr);
    runFor(0.15f);
    EXPECT_NE(find("class=MainScreen"), nullptr);
}

// The worker still at the configuration's files when the splash's 1.5 s are
// over (here kept busy with every truck's sheets queued ahead of them): the
// splash keeps showing and configures in the first frame that finds the
// worker through them, never later.
TEST_F(HubStartTest, TheConfigurationWaitsForTheWorkerStillAtItsFiles) {
    std::vector<std::string> sheets;
    for (int truck = 1; truck <= kTruckCount; ++truck)
        sheets.push_back("QorTruck" + std::to_string(truck) + "_1.plist");
    engine::FileUtils::getInstance()->preloadPlists(sheets);
    runScene(SplashScreen::createScene());
    runFor(SplashScreen::kConfigurationDelay + 0.02f);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!store::getBool(keys::kIsFirstStart)) {
        ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "never configured";
        EXPECT_NE(find("class=SplashScreen"), nullptr);
        const bool idle = !defaultConfigurationPreloading();
        step();
        if (idle) {
            EXPECT_TRUE(store::getBool(keys::kIsFirstStart)) << "waited for an idle worker";
            break;
        }
    }
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("UITopPanelBG.png"),
              nullptr);
    waitForPlistWorker();
}

// A save of the older flow with every truck played: the migration runs a
// truck position a frame past the title's time, and the title is built a
// part a frame after it, so it shows a few frames after the migration ends.
TEST_F(HubStartTest, WithTrucksToMigrateTheTitleIsBuiltOnceTheMigrationEnds) {
    store::setBool(keys::kIsFirstStart, true);  // a player's save
    setReachLevel(1, 10);
    for (int truck = 1; truck <= kTruckCount; ++truck) setTruckStatus(truck, 1);
    showSplash();
    runFor(2.05f);
    ASSERT_FALSE(store::getBool(keys::kOldFlowDone1)) << "the migration ended before the title";
    EXPECT_EQ(find("class=MainScreen"), nullptr);
    for (int frame = 0; frame < 60 && !store::getBool(keys::kOldFlowDone1); ++frame) step();
    ASSERT_TRUE(store::getBool(keys::kOldFlowDone1));
    step();
    EXPECT_EQ(find("class=MainScreen"), nullptr) << "shown before it was built";
    runFor(0.2f);
    EXPECT_NE(find("class=MainScreen"), nullptr);
}

// Another process's connection to the player's file, holding a lock.
class OtherProcess {
public:
    explicit OtherProcess(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherProcess() { sqlite3_close(db_); }
    bool exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

// Another process holds the player's file exclusively when the game starts:
// the splash says the progress cannot be read and tries again; no first
// start runs on defaults over it, and once the file reads the player's own
// progress carries on.
TEST_F(HubStartTest, UnreadProgressHoldsTheSplashUntilItReads) {
    store::setBool(keys::kIsFirstStart, true);  // a player's save
    store::setInt(keys::kCoin, 900);
    ASSERT_TRUE(settings()->flush());
    const std::string path = settings()->path();
    engine::SettingsStore::destroyInstance();
    auto other = std::make_unique<OtherProcess>(path);
    ASSERT_TRUE(
        other->exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE settings SET "
                    "value = 900 WHERE key = '" +
                    std::string(keys::kCoin) + "'"));

    showSplash();
    runFor(4.0f);
    EXPECT_FALSE(settings()->isReadable());
    auto* unread = dynamic_cast<AleartMsgCommon*>(find("name=ProgressUnreadAlert"));
    ASSERT_NE(unread, nullptr);
    // Shown before the start loads the common sheets: it has its own.
    EXPECT_EQ(unread->okButton->getMissingPicture(), "");
    EXPECT_EQ(unread->closeButton->getMissingPicture(), "");
    EXPECT_EQ(find("class=MainScreen"), nullptr);
    EXPECT_FALSE(store::getBool(keys::kIsFirstStart)) << "a first start ran over the file";
    EXPECT_EQ(getBoosterCount(kBoosterExtraTime), 0);
    EXPECT_TRUE(engine::logContains("Progress cannot be read"));
    EXPECT_EQ(find("name=ProgressUnsavedAlert"), nullptr);  // the start's own message is up

    ASSERT_TRUE(other->exec("COMMIT"));
    other.reset();
    runFor(1.1f);
    EXPECT_TRUE(settings()->isReadable());
    EXPECT_EQ(find("name=ProgressUnreadAlert"), nullptr);
    runFor(0.6f);
    EXPECT_NE(find("class=MainScreen"), nullptr);
    EXPECT_EQ(getCoin(), 900);
    EXPECT_EQ(getBoosterCount(kBoosterExtraTime), 0);
    // The frame end, waited for.
    ASSERT_TRUE(engine::SettingsStore::getInstance()->commitFrame());
    engine::SettingsStore onDisk(path);
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kCoin), 900);
    EXPECT_FALSE(onDisk.hasKey(keys::boosterCount(kBoosterExtraTime)));
}

// The store cannot write (another process keeps the write lock) from the
// splash on: the alert waits for the title, the first screen the player
// sees, and stays (again on the next screen when the player moves on) until
// the player closes it; then it is not told again in the run.
TEST_F(HubStartTest, AStoreThatCannotSaveIsToldOnTheTitleUntilClosed) {
    hub::resetStoreNotice();
    auto other = std::make_unique<OtherProcess>(settings()->path());
    ASSERT_TRUE(other->exec("BEGIN IMMEDIATE"));
    showSplash();
    bool onSplash = false;
    for (int frame = 0; frame < 60 * 3 && !find("class=MainScreen"); ++frame) {
        step(1);
        onSplash = onSplash || find("name=ProgressUnsavedAlert") != nullptr;
    }
    ASSERT_NE(find("class=MainScreen"), nullptr);
    EXPECT_FALSE(settings()->isWritable());
    EXPECT_FALSE(onSplash);
    EXPECT_FALSE(engine::logContains("the player is told")) << "told before it showed";
    runFor(0.6f);
    ASSERT_NE(find("class=MainScreen"), nullptr);
    ASSERT_NE(find("name=ProgressUnsavedAlert"), nullptr);
    EXPECT_TRUE(engine::logContains("Progress cannot be saved: the player is told"));
    // A lock, not a full storage nor a read-only folder: told so.
    EXPECT_EQ(settings()->writeFault(), engine::SettingsStore::WriteFault::Other);
    auto* told = dynamic_cast<AleartMsgCommon*>(find("name=ProgressUnsavedAlert"));
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->messageLabel->getString(), hub::kProgressUnsavedOtherText);

    runScene(engine::Scene::create());  // moved on without closing it
    runFor(0.6f);
    auto* alert = dynamic_cast<AleartMsgCommon*>(find("name=ProgressUnsavedAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(engine::logContains("told again on this screen"));
    runFor(1.0f);
    ASSERT_TRUE(tap(alert->okButton));
    runFor(1.5f);
    EXPECT_EQ(find("name=ProgressUnsavedAlert"), nullptr);
    runScene(engine::Scene::create());
    runFor(1.0f);
    EXPECT_EQ(find("name=ProgressUnsavedAlert"), nullptr) << "closed: not told again";

    // A later fault of the same run is not told again either.
    ASSERT_TRUE(other->exec("ROLLBACK"));
    EXPECT_TRUE(settings()->flush());
    ASSERT_TRUE(other->exec("BEGIN IMMEDIATE"));
    store::setInt(keys::kCoin, 5);
    runFor(1.0f);
    EXPECT_FALSE(settings()->isWritable());
    EXPECT_EQ(find("name=ProgressUnsavedAlert"), nullptr);
    other->exec("ROLLBACK");
    other.reset();
    EXPECT_TRUE(settings()->flush());
    hub::resetStoreNotice();
}

// A save cut short on disk (a truncated file): the store salvages what it
// can read, keeping the damaged file beside it, and the player is told on
// the title that some progress may be lost, until the alert is closed; the
// next screen does not tell it again.
TEST_F(HubStartTest, ASalvageThatLostRowsIsToldOnTheTitle) {
    hub::resetStoreNotice();
    store::setBool(keys::kIsFirstStart, true);  // a player's save
    for (int i = 0; i < 3000; ++i) store::setInt("SalvageProbe_" + std::to_string(i), i);
    ASSERT_TRUE(settings()->flush());
    const std::string path = settings()->path();
    engine::SettingsStore::destroyInstance();
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);

    showSplash();
    for (int frame = 0; frame < 60 * 4 && !find("class=MainScreen"); ++frame) step(1);
    ASSERT_NE(find("class=MainScreen"), nullptr);
    ASSERT_TRUE(settings()->salvageMayHaveLostRows());
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-1")) << "the damaged file is kept";
    runFor(0.6f);
    auto* alert = dynamic_cast<AleartMsgCommon*>(find("name=ProgressDamagedAlert"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->messageLabel->getString(), hub::kProgressDamagedText);
    EXPECT_TRUE(engine::logContains("some progress may be lost: the player is told"));
    EXPECT_EQ(find("name=ProgressUnsavedAlert"), nullptr) << "the mended file can be written";
    runFor(1.0f);
    ASSERT_TRUE(tap(alert->okButton));
    runFor(1.5f);
    EXPECT_EQ(find("name=ProgressDamagedAlert"), nullptr);
    runScene(engine::Scene::create());
    runFor(1.0f);
    EXPECT_EQ(find("name=ProgressDamagedAlert"), nullptr) << "closed: not told again";
    hub::resetStoreNotice();
}

// A row whose value cannot be read as its type (the coins row holding text,
// a row of a type the store does not know) is a damaged save: the file is
// kept aside before the start writes anything, every row that reads is kept,
// and the title tells the player.
TEST_F(HubStartTest, ARowThatCannotBeReadIsADamagedSaveToldOnTheTitle) {
    const char* const kBadRows[] = {"('HGameCoin', 'int', '777 coins')",
                                    "('HGameCoin', 'integer', 777)"};
    int kept = 0;
    for (const char* row : kBadRows) {
        SCOPED_TRACE(row);
        hub::resetStoreNotice();
        store::setBool(keys::kIsFirstStart, true);
        store::setInt("KeptProbe", 5);
        ASSERT_TRUE(settings()->flush());
        const std::string path = settings()->path();
        engine::SettingsStore::destroyInstance();
        ASSERT_TRUE(OtherProcess(path).exec(std::string("INSERT OR REPLACE INTO settings VALUES") +
                                            row + "; PRAGMA wal_checkpoint(TRUNCATE)"));
        const std::string aside = path + ".corrupt-" + std::to_string(++kept);
        engine::clearLogRing();

        showSplash();
        for (int frame = 0; frame < 60 * 4 && !find("class=MainScreen"); ++frame) step(1);
        ASSERT_NE(find("class=MainScreen"), nullptr);
        EXPECT_TRUE(std::filesystem::exists(aside)) << "the damaged file is kept";
        EXPECT_TRUE(engine::logContains("key \"HGameCoin\""));
        EXPECT_EQ(store::getInt("KeptProbe"), 5) << "every row that reads is kept";
        runFor(0.6f);
        auto* alert = dynamic_cast<AleartMsgCommon*>(find("name=ProgressDamagedAlert"));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->messageLabel->getString(), hub::kProgressDamagedText);
        runFor(1.0f);
        ASSERT_TRUE(tap(alert->okButton));
        runFor(1.5f);
    }
    hub::resetStoreNotice();
}

// A coin row past what an int holds reads as the largest int: told in the
// log with its key and value, while the save is not damaged (the row reads),
// so no file is kept aside, the title tells nothing and the row stays as
// stored until the game writes the coins.
TEST_F(HubStartTest, ACoinRowPastTheIntRangeIsToldAndReadClamped) {
    hub::resetStoreNotice();
    store::setBool(keys::kIsFirstStart, true);
    store::setInt(keys::kCoin, 1);
    ASSERT_TRUE(settings()->flush());
    const std::string path = settings()->path();
    engine::SettingsStore::destroyInstance();
    ASSERT_TRUE(OtherProcess(path).exec(std::string("UPDATE settings SET value = 99999999999 "
                                                    "WHERE key = '") +
                                        keys::kCoin + "'"));
    engine::clearLogRing();

    showSplash();
    for (int frame = 0; frame < 60 * 4 && !find("class=MainScreen"); ++frame) step(1);
    ASSERT_NE(find("class=MainScreen"), nullptr);
    EXPECT_EQ(getCoin(), INT32_MAX);
    EXPECT_TRUE(engine::logContains(std::string("key \"") + keys::kCoin +
                                    "\" holds 99999999999, which an int cannot hold; read as "
                                    "2147483647"));
    runFor(1.6f);
    EXPECT_EQ(find("name=ProgressDamagedAlert"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
    ASSERT_TRUE(settings()->flush());
    EXPECT_EQ(
        settings_test::querySql(
            path, std::string("SELECT value FROM settings WHERE key = '") + keys::kCoin + "'"),
        std::vector<std::string>{"99999999999"})
        << "the row kept as stored";
    hub::resetStoreNotice();
}

// A player's save that holds none of its rows any more: cut to nothing (zero
// bytes, which SQLite would open as a new database) or a database whose
// table was dropped. It is a damaged save: kept aside as it was found, the
// game starts afresh and the title tells the player.
TEST_F(HubStartTest, ASaveWithNoRowsLeftIsKeptAsideAndToldOnTheTitle) {
    const struct {
        const char* what;
        std::function<void(const std::string& path)> damage;
    } kDamages[] = {
        {"cut to nothing", [](const std::string& p) { std::filesystem::resize_file(p, 0); }},
        {"its table dropped",
         [](const std::string& p) { ASSERT_TRUE(OtherProcess(p).exec("DROP TABLE settings")); }},
    };
    int kept = 0;
    for (const auto& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        hub::resetStoreNotice();
        store::setBool(keys::kIsFirstStart, true);
        store::setInt(keys::kCoin, 777);
        setReachLevel(1, 5);
        ASSERT_TRUE(settings()->flush());
        const std::string path = settings()->path();
        engine::SettingsStore::destroyInstance();
        ASSERT_GT(std::filesystem::file_size(path), 0u);
        const std::string aside = path + ".corrupt-" + std::to_string(++kept);
        damage.damage(path);
        const std::string found = readFile(path);

        showSplash();
        for (int frame = 0; frame < 60 * 4 && !find("class=MainScreen"); ++frame) step(1);
        ASSERT_NE(find("class=MainScreen"), nullptr);
        ASSERT_TRUE(std::filesystem::exists(aside)) << "the damaged file is kept";
        EXPECT_EQ(readFile(aside), found) << "kept as it was found";
        EXPECT_GT(std::filesystem::file_size(path), 0u) << "a whole store in its place";
        EXPECT_TRUE(settings()->isWritable());
        EXPECT_NE(getCoin(), 777);
        EXPECT_NE(getReachLevelLocal(1), 5);
        runFor(0.6f);
        auto* alert = dynamic_cast<AleartMsgCommon*>(find("name=ProgressDamagedAlert"));
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->messageLabel->getString(), hub::kProgressDamagedNoneKeptText)
            << "nothing of it was kept";
        runFor(1.0f);
        ASSERT_TRUE(tap(alert->okButton));
        runFor(1.5f);
        EXPECT_EQ(find("name=ProgressDamagedAlert"), nullptr);
    }
    hub::resetStoreNotice();
}

}  // namespace
