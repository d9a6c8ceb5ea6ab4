/*
 * Seeds the settings store and the shared globals with the values the game starts from. Most
 * values sit in small tables of key, kind and value that one helper writes, and the rest come from
 * loops over trucks and worlds. InitDefaultConfiguration runs the steps of every splash and hands
 * over to LoadCommonPlists, which returns at once while LoadDefaultPlistOnce is set. Both ask
 * firstStart(), and the flag behind it is stored only in the second function, so the wallet must
 * be written before that call. The preload functions list the same files, so that they can be
 * parsed ahead of time.
 */
#include "startup/default_configuration.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bridge/demo_class.h"
#include "core/boosters.h"
#include "core/event_ids.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/hub_globals.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/multi_language.h"
#include "core/old_flow_migration.h"
#include "core/popup_frame.h"
#include "core/progress.h"
#include "core/timer_slots.h"
#include "core/truck_registry.h"
#include "core/ui_keys.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/sprite_frame.h"

engine::SpriteFrameCache* framecache = nullptr;
bool LoadDefaultPlistOnce = false;
int LoadingTextStep = 0;

namespace {

// Puts both values back to their initial state. framecache needs no reset here because
// loadCommonSheets assigns it again each time it runs.
const StateReset kReset([] {
    LoadDefaultPlistOnce = false;
    LoadingTextStep = 0;
});

// One settings-store row of the default configuration.
struct DefaultKey {
    enum class Kind { Int, Bool, Float };
    const char* key;
    Kind kind;
    // One double carries all three kinds: writeRows casts it to int or float, or takes non-zero as
    // true.
    double value;
};
using K = DefaultKey::Kind;

// First start, written by the splash: the wallet.
const std::array<DefaultKey, 3> kFirstStartWallet = {{
    {keys::kCoin, K::Int, 200},
    {keys::kDiamond, K::Int, 0},
    {keys::kHearts, K::Int, 5},
}};

// Every splash, before the dictionary.
const std::array<DefaultKey, 6> kSplashFlags = {{
    {keys::kAutoOpenMiniGame, K::Bool, 0},
    {keys::kIsSavedUserData, K::Bool, 0},
    {keys::kGiveLoginReward, K::Bool, 0},
    {keys::kAutoVideoCoinOnce, K::Bool, 0},
    {keys::kAutoVideoDiamondOnce, K::Bool, 0},
    {keys::kIsLevelFail, K::Bool, 0},
}};

// Every splash, after the per-truck resource flags.
const std::array<DefaultKey, 5> kSplashSkeletonAndAdRows = {{
    {keys::kSpineIndex, K::Int, 1},
    {keys::kAppOpenFirstTimeSpine, K::Bool, 0},
    {keys::kSpineResetData, K::Int, 1000},
    {keys::kAdGravityBottom, K::Bool, 1},
    {keys::kAdScaleRatio, K::Float, 1.0},
}};

// First start, after the day-of-month stamps.
const std::array<DefaultKey, 5> kFirstStartCounters = {{
    {keys::kCurrentAccessDay, K::Int, 0},
    {keys::kActiveDailyChallenge, K::Bool, 1},
    {keys::kCandyStorage, K::Int, 1},
    {keys::kLollipopDecrease, K::Int, 0},
    {keys::kOfferPopupCounter, K::Int, 1},
}};

// First start: three of each of these boosters, in this order.
constexpr std::array<int, 3> kFirstStartBoosters = {kBoosterExtraChance, kBoosterExtraCustomer,
                                                    kBoosterExtraTime};

// Every start.
const std::array<DefaultKey, 13> kEveryStartRows = {{
    {keys::kAdLoadReqFirstTime, K::Bool, 0},
    {keys::kCheckNewVersion, K::Bool, 0},
    {keys::kOfferOnce, K::Int, 0},
    {keys::kPlayedLevelForOffer, K::Int, 0},
    {keys::kPlayedLevelForMystery, K::Int, 0},
    {keys::kPlayedLevel, K::Int, 0},
    {keys::kReadAllOnce, K::Bool, 0},
    {keys::kLeaderBoardResLoad, K::Bool, 0},
    {keys::kAllEventResLoad, K::Bool, 0},
    {keys::kGamePauseOnAds, K::Bool, 0},
    {keys::kUserCountryTier, K::Int, 2},
    {keys::kInterstitialDisplayTime, K::Int, 900},
    {keys::kSecondChanceVideoCounter, K::Int, 0},
}};

constexpr std::array<const char*, 3> kCommonSheets = {"QorCommon_UI_1.plist", kPopupButtonsSheet,
                                                      "QorCommon_UI_3.plist"};

// The trucks with 40 levels; truck 1 has 10, truck 2 20, the rest 30.
constexpr std::array<int, 6> kFortyLevelTrucks = {6, 7, 13, 15, 16, 23};

// Worlds 1 and 2 are built in; the others are separate downloads.
constexpr int kBuiltInWorlds = 2;

// The skeleton cache keeps 200 entries, so no more names were ever recorded.
constexpr int kSpineRecordFirst = 1000;
constexpr int kSpineRecordCapacity = 200;

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

// Overwrites whatever is stored, so a table written at every start resets its keys, while a table
// meant only for new players needs a firstStart() check around it.
template <std::size_t N>
void writeRows(const std::array<DefaultKey, N>& rows) {
    for (const DefaultKey& row : rows) {
        switch (row.kind) {
            case K::Int:
                settings()->setIntegerForKey(row.key, int(row.value));
                break;
            case K::Bool:
                settings()->setBoolForKey(row.key, row.value != 0);
                break;
            case K::Float:
                settings()->setFloatForKey(row.key, float(row.value));
                break;
        }
    }
}

// The stored flag has the opposite sense of its name: it turns true once the first-start values
// are written, and from then on this returns false.
bool firstStart() { return !settings()->getBoolForKey(keys::kIsFirstStart); }

// Clears the cached-skeleton marks recorded under the numeric string keys.
void resetSkeletonCache() {
    // The count is one past the last number used: 1000 means nothing is recorded, and 1003 means
    // the keys "1000", "1001" and "1002" each hold an atlas name.
    const int recorded = settings()->getIntegerForKey(keys::kSpineResetData);
    if (recorded < kSpineRecordFirst) return;
    int last = recorded;
    // A count of 1250 is cut to 1200, so the loop clears 1000 to 1199; a count of exactly 1200 is
    // still in range and passes without the log line.
    if (recorded > kSpineRecordFirst + kSpineRecordCapacity) {
        engine::log("Start-up: skeleton cache count %d is beyond the cache; clearing %d records",
                    recorded, kSpineRecordCapacity);
        last = kSpineRecordFirst + kSpineRecordCapacity;
    }
    for (int n = kSpineRecordFirst; n < last; ++n) {
        // Two steps per record: the numeric key gives the atlas name, and that name gives the flag
        // to clear. The numeric keys themselves stay; they go out of use when the count returns to
        // 1000.
        const std::string atlas = settings()->getStringForKey(std::to_string(n));
        settings()->setBoolForKey(keys::spineDataFlag(atlas), false);
    }
}

// The particle templates every screen copies, each into its global.
struct ParticleTemplate {
    const char* file;
    engine::ValueMap* data;
};
const std::array<ParticleTemplate, 4> kParticleTemplates = {{
    {"CMNBurn.plist", &BurnPlistData},
    {"CMNSteam.plist", &SteamPlistData},
    {"CoinTailParticle.plist", &CoinTailPlistData},
    {"DiamondTailParticle.plist", &DiamondTailPlistData},
}};

// Replaces each global map as a whole, so a change made to a template during play does not outlast
// the next splash.
void loadParticleTemplates() {
    auto* files = engine::FileUtils::getInstance();
    for (const ParticleTemplate& t : kParticleTemplates)
        *t.data = files->getValueMapFromFile(t.file);
}

void writeStartBoosters() {
    for (int booster : kFirstStartBoosters) addBooster(booster, 3);
}

// The first-start flag is written last: it and the keys it stands for land
// in the frame's one commit.
void writeFirstStart() {
    demoClass::sendTruckDataStar("Qor_Truck_1", 0);
    // The global and the stored key are set together, because LoadCommonPlists reads LanguageID
    // back through loadLanguageID shortly afterwards.
    LanguageID = 0;
    settings()->setIntegerForKey(keys::kLanguageID, 0);
    SaveTimeCommon(kSlotHeartRefill);
    // This is the day of the month, not a running day number: on the 17th both stamps become 17,
    // so a new player starts with the two equal.
    const int today = engine::localTime(engine::wallTime()).tm_mday;
    settings()->setIntegerForKey(keys::kChangeDailyReward, today);
    settings()->setIntegerForKey(keys::kPrevDaySaveDailyReward, today);
    writeRows(kFirstStartCounters);
    writeStartBoosters();
    settings()->setBoolForKey(keys::kIsFirstStart, true);
}

// Saves of earlier versions never had this flag: their running timers of
// slots 1-4 restart from now, once.
void restartTimersOnce() {
    if (settings()->getBoolForKey(keys::kIsFirstNewYear)) return;
    for (int slot : {1, 2, 3, 4})
        if (getTimerStatus(slot)) SaveTimeCommon(slot);
    // Set even when no slot was running, so later starts return at the top. A new player passes
    // through here once as well, right after writeFirstStart.
    settings()->setBoolForKey(keys::kIsFirstNewYear, true);
}

// The lists are emptied first because this can run again in one process, and appending would then
// double them.
void fillSequences() {
    TruckSequence.clear();
    for (int t = 1; t <= kTruckCount; ++t) TruckSequence.push_back(t);
    WorldSequence.clear();
    for (int w = 1; w <= kWorldCount; ++w) WorldSequence.push_back(w);
    // Takes its size from WorldSequence, so that list must be filled first. The index counts from
    // 0 while worlds count from 1: entries 0 and 1 stand for worlds 1 and 2 and become 0, and the
    // others keep 1.
    TruckNumberDownloadable.assign(WorldSequence.size(), 1);
    for (int i = 0; i < kBuiltInWorlds; ++i) TruckNumberDownloadable[i] = 0;
}

// Reduces each truck's status to 0 or 1: a stored 1 survives and any other value becomes 0.
void normaliseTrucks() {
    for (int truck = 1; truck <= kTruckCount; ++truck) {
        settings()->setBoolForKey(hubHooks().getTruckDocName(truck), false);
        if (getTruckStatus(truck) != 1) setTruckStatus(truck, 0);
        setReachLevel(truck, 1);
    }
    // Comes after the loop, so truck 1 ends with status 1 even if the loop has just set it to 0.
    setTruckStatus(1, 1);
}

}  // namespace

void writeNewPlayerWallet() {
    writeRows(kFirstStartWallet);
    // On a first start this row comes from kFirstStartCounters, which is not written here, so it
    // needs its own line. The first-start flag, the language and the day stamps are left as they
    // are.
    settings()->setIntegerForKey(keys::kCandyStorage, 1);
    writeStartBoosters();
}

// Truck 6 is in the list and gives 40, truck 5 matches no case and gives 30, and truck 0 is
// stopped by the range check.
int defaultTruckLevels(int truck) {
    if (truck < 1 || truck > kTruckCount) return 0;
    if (truck == 1) return 10;
    if (truck == 2) return 20;
    if (std::find(kFortyLevelTrucks.begin(), kFortyLevelTrucks.end(), truck) !=
        kFortyLevelTrucks.end())
        return 40;
    return 30;
}

void loadCommonSheets() {
    framecache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kCommonSheets) framecache->addSpriteFramesWithFile(sheet);
}

namespace {

// The plists InitDefaultConfiguration reads.
std::vector<std::string> configurationFiles() {
    // Built from the same tables the loaders walk, so a sheet or template added there is preloaded
    // too. The dictionary is named separately because loadMultiLanguage reads it.
    std::vector<std::string> files(kCommonSheets.begin(), kCommonSheets.end());
    files.push_back(kDictionaryFile);
    for (const ParticleTemplate& t : kParticleTemplates) files.push_back(t.file);
    return files;
}

}  // namespace

void preloadDefaultConfiguration() {
    engine::FileUtils::getInstance()->preloadPlists(configurationFiles());
}

bool defaultConfigurationPreloading() {
    auto* files = engine::FileUtils::getInstance();
    for (const std::string& name : configurationFiles())
        if (files->isPlistPreloading(name)) return true;
    return false;
}

void InitDefaultConfiguration(bool migrateNow) {
    loadCommonSheets();
    // Has to come before LoadCommonPlists, which stores the first-start flag; after that this test
    // fails and a new player would get no wallet.
    if (firstStart()) writeRows(kFirstStartWallet);
    writeRows(kSplashFlags);
    loadMultiLanguage();
    // Must run before kSplashSkeletonAndAdRows is written: that table sets the record count back
    // to 1000, and the loop would then find nothing to clear.
    resetSkeletonCache();
    for (int truck = 1; truck <= kTruckCount; ++truck)
        settings()->setBoolForKey(keys::resLoaded(truck), false);
    writeRows(kSplashSkeletonAndAdRows);
    engine::FileUtils::getInstance()->setPopupNotify(false);
    loadParticleTemplates();
    LoadCommonPlists(migrateNow);
}

void LoadCommonPlists(bool migrateNow) {
    if (LoadDefaultPlistOnce) return;
    // Set before the work starts, so a second call returns at once until something clears the
    // flag.
    LoadDefaultPlistOnce = true;
    if (firstStart()) writeFirstStart();
    restartTimersOnce();
    LanguageID = loadLanguageID();
    writeRows(kEveryStartRows);
    for (int truck = 1; truck <= kTruckCount; ++truck)
        setTruckLevels(truck, defaultTruckLevels(truck));
    fillSequences();
    normaliseTrucks();
    hubHooks().createNewDailyChallange();
    // Follows normaliseTrucks, so the truck status and reach level writes made there cannot land
    // on top of what the migration stores. A caller that passes false keeps this order by
    // migrating after the return.
    if (migrateNow) checkOldFlowUserData();
    hubHooks().setEventActive(events::kLevelEvent, true);  // at every start
}
