// The level bot: from a fresh install it plays every level and tier of a
// truck in the order a player unlocks them, then again with every kitchen
// item at its top level, then with the three start boosters a player can
// choose switched on (instant cooking, no burning, double coins): instant
// cooking serves each customer on arrival and so earns few combo coins.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <tuple>

#include "bot/frame_report.h"
#include "bot/level1_taps.h"
#include "bot/level_bot.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "core/truck_resources.h"
#include "engine/log.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/running_truck.h"
#include "levelselect/truck_scene_registry.h"
#include "screen_check/screen_check.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/table_config.h"

namespace {

// The asset generator's pictures.tsv of the build's assets.
const screen_check::PictureTable& assetPictures() {
    static const screen_check::PictureTable pictures = [] {
        screen_check::PictureTable table;
        table.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv");
        return table;
    }();
    return pictures;
}

// The screen check on what the bot sees: a fault fails the level's test.
void expectScreenPasses(engine::Node* scene, const std::string& when) {
    const screen_check::PictureTable& pictures = assetPictures();
    // The strict look, as every committed script uses; the pictures' looks and
    // the texts' contrast are the scripts' to check, which walk the same screens.
    screen_check::ScreenCheckOptions options;
    options.looks = false;
    for (const std::string& fault : screen_check::checkScreen(scene, pictures, options))
        ADD_FAILURE() << when << ": " << fault;
}

// The level-tiers no play wins in their own time (tests/data/bot_lost_tiers.txt).
bool listedAsLost(const std::string& truck, int level, int tier) {
    static const std::set<std::tuple<std::string, int, int>> lost = [] {
        std::set<std::tuple<std::string, int, int>> rows;
        std::ifstream in(std::string(TEST_DATA_DIR) + "/bot_lost_tiers.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream row(line);
            std::string name;
            int l = 0, t = 0;
            if (row >> name >> l >> t) rows.insert({name, l, t});
        }
        return rows;
    }();
    return lost.count({truck, level, tier}) > 0;
}

// The sampled pass (for the slow sanitizer build) plays from a fresh install
// only tier 1 of every fifth level and of every level where a lesson is due,
// with the kitchen's reached items at their top level as in the upgraded
// pass (the coins of the level-tiers it skips are not known); a skipped
// level-tier counts as won, so progress and lessons come as in play.
enum class Pass { FreshInstall, Sampled, FullUpgrades, CookingBoosters };
const char* passName(Pass p) {
    switch (p) {
        case Pass::FreshInstall:
            return "fresh";
        case Pass::Sampled:
            return "sample";
        case Pass::FullUpgrades:
            return "upgraded";
        case Pass::CookingBoosters:
            return "boosters";
    }
    return "?";
}

constexpr float kTutorialBound = 60;  // seconds for a tutorial to run through

class TruckBot : public engine::testing::HarnessTest,
                 public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void freshInstall() {
        shutdown();
        HarnessTest::SetUp();
        TruckSequence.resize(35);
        std::iota(TruckSequence.begin(), TruckSequence.end(), 1);
        WorldSequence.resize(10);
        std::iota(WorldSequence.begin(), WorldSequence.end(), 1);
        for (int t = 1; t <= kTruckCount; ++t) {
            int count = t == 1 ? 10 : t == 2 ? 20 : 30;
            for (int forty : {6, 7, 13, 15, 16, 23})
                if (t == forty) count = 40;
            setTruckLevels(t, count);
        }
        isIphone5 = true;
        WidthAdjust = HeightAdjust = 0;
        // The common sheets start-up loads (the hub bar's counters the result
        // screens show, popup parts, level play), as a player's game has them.
        for (const char* sheet :
             {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
            addSpriteFramesFromSheet(sheet);
        GetParam().registerTruck();
        loadTruckResource(GetParam().number);
        // Finishing the truck before opened this one at its first level.
        setTruckStatus(GetParam().number, 1);
        setReachLevel(GetParam().number, 1);
        INCCoin(coinsBroughtIn(GetParam().number), false);
    }

    // A player who opens a later truck brings coins from the trucks before
    // it: as many as one upgrade of every item of its kitchen costs (the
    // later trucks' upgrades cost thousands, more than their first levels
    // pay). The first truck starts with nothing.
    static int coinsBroughtIn(int truck) {
        if (getLevelNumPref(truck) == 0) return 0;
        auto* cfg = dynamic_cast<TableTruckConfig*>(findTruckConfig(truck));
        int coins = 0;
        if (cfg)
            for (const ItemRow& row : cfg->getTables().items)
                if (row.upgradeCost.size() > 1) coins += row.upgradeCost[1];
        return coins;
    }

    // Every item and recipe that the player has reached, at its top level.
    void upgradeEverything(int truck) {
        auto* cfg = dynamic_cast<TableTruckConfig*>(findTruckConfig(truck));
        ASSERT_NE(cfg, nullptr);
        for (const ItemRow& row : cfg->getTables().items)
            if (getItemLevel(truck, row.id) >= 1)
                setItemLevel(truck, row.id, int(row.upgradeCost.size()));
    }

    std::vector<bot::LevelResult> run(Pass pass) {
        bot::FrameReport frames(*this);  // BOT_FRAME_TIMES=FILE: the frames' times
        const auto started = std::chrono::steady_clock::now();
        std::vector<bot::LevelResult> results = playAll(pass);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        // The bot's budget (docs/performance.md) is kept per truck and pass.
        std::printf("[bot] %s %s: %zu level-tiers in %.1f s\n", GetParam().name, passName(pass),
                    results.size(), took.count());
        frames.finish(std::string(GetParam().name) + " " + passName(pass));
        return results;
    }

    bool kitchenMissing = false;      // the last tier's kitchen could not be built
    std::vector<int> lessons;         // the hint activity of each tutorial the kitchen has
    bot::Level1Taps* taps = nullptr;  // set: the first level-tier only, its taps written down

    // How many of the kitchen's tutorials have run (each marks its key).
    int lessonsSeen() const {
        int n = 0;
        for (int activity : lessons)
            n += store::getInt("Level" + std::to_string(GetParam().number) + "Hint" +
                               std::to_string(activity)) > 0;
        return n;
    }

    std::vector<bot::LevelResult> playAll(Pass pass) {
        freshInstall();
        replayCoins.clear();
        const int truck = GetParam().number;
        trucktest::runTruck(truck);
        std::vector<bot::LevelResult> results;
        CMNCfgOnLevelScreen(truck, true);
        // Tiers above a level's key tier that a pass loses: a player comes
        // back to them at the end of the pass, the kitchen grown by then.
        std::vector<std::pair<int, int>> comeBackTo;
        for (int local = 1; local <= getTruckLevels(truck); ++local)
            for (int tier = 1; tier <= 3; ++tier) {
                const bool onKeyPath = tier <= CMNGetKeyIndex(local, truck) + 1;
                const bool mayComeBack = pass != Pass::Sampled && !taps && !onKeyPath &&
                                         !listedAsLost(GetParam().name, local, tier);
                const bool mayReplay = pass == Pass::FreshInstall && !taps && onKeyPath &&
                                       !listedAsLost(GetParam().name, local, tier);
                auto r = playTier(pass, local, tier, mayComeBack || mayReplay);
                if (r && !r->won && mayReplay) r = replayForCoins(pass, local, tier);
                if (!r) {
                    if (kitchenMissing) return results;
                    continue;
                }
                if (!r->won && mayComeBack) {
                    comeBackTo.emplace_back(local, tier);
                    continue;
                }
                results.push_back(*r);
                if (taps) return results;
            }
        for (const auto& [local, tier] : comeBackTo)
            if (auto r = playTier(pass, local, tier, false)) results.push_back(*r);
        return results;
    }

    // A tier on the key path that the fresh kitchen loses stops a player: they
    // go back to a level the level select offers again (one whose three tiers
    // are won, at its third tier), win its coins again (the complete screen
    // pays every win), spend them as between any two levels, and try the tier
    // again whenever the kitchen has grown, a bounded number of times. The
    // replay that pays the most so far is the one replayed.
    static constexpr int kMaxReplays = 40;
    std::optional<bot::LevelResult> replayForCoins(Pass pass, int local, int tier) {
        const int truck = GetParam().number;
        auto kitchenLevels = [truck] {
            std::vector<int> levels;
            for (int item = ItemStart; item <= ItemEnd; ++item)
                levels.push_back(getItemLevel(truck, item));
            return levels;
        };
        std::vector<int> kitchen = kitchenLevels();
        int replays = 0;
        while (replays < kMaxReplays) {
            int best = 0;
            for (const auto& [level, coins] : replayCoins)
                if (level < local && getTruckSubLevel(truck, level) >= 3 &&
                    (best == 0 || coins >= replayCoins[best]))
                    best = level;
            if (best == 0) break;
            replaying = true;
            const auto paid = playTier(pass, best, 3, true);
            replaying = false;
            ++replays;
            if (!paid || !paid->won) break;
            if (kitchenLevels() == kitchen) continue;
            kitchen = kitchenLevels();
            replaysBefore = replays;
            auto r = playTier(pass, local, tier, true);
            replaysBefore = 0;
            if (!r || r->won) return r;
        }
        // The last try is the tier's result, in the kitchen the replays left.
        replaysBefore = replays;
        auto r = playTier(pass, local, tier, false);
        replaysBefore = 0;
        return r;
    }
    bool replaying = false;          // the level-tier being played is a replay for coins
    int replaysBefore = 0;           // replays played before this try of a key-path tier
    std::map<int, int> replayCoins;  // coins of each level's last third-tier win

    // Plays one level-tier and checks it; nothing when the pass skips it or
    // the kitchen could not be built. `mayComeBack`: a loss is not yet a
    // failure.
    std::optional<bot::LevelResult> playTier(Pass pass, int local, int tier, bool mayComeBack) {
        const int truck = GetParam().number;
        const int level = getLevelNumPref(truck) + local;
        trucktest::runTruck(truck);
        WhichLevel = level;
        WhichSubLevel = tier;
        CMNCfgOnLevelScreen(truck, true);
        if (pass == Pass::FullUpgrades || pass == Pass::Sampled) {
            upgradeEverything(truck);
            CMNCfgOnLevelScreen(truck, false);
        }
        if (pass == Pass::CookingBoosters) {
            GLV::getInstance()->enableBooster(kBoosterInstantCooking);
            GLV::getInstance()->enableBooster(kBoosterNoBurning);
            GLV::getInstance()->enableBooster(kBoosterDoubleCoins);
        }
        CMNSetLevelTarget(level, tier);
        GLV::getInstance()->setFailReason(-1);
        runScene(createTruckScene(truck));
        auto* kitchen = dynamic_cast<TruckLayer*>(scene()->getChildren().at(0));
        EXPECT_NE(kitchen, nullptr);
        kitchenMissing = kitchen == nullptr;
        if (!kitchen) return std::nullopt;
        lessons.clear();
        bool lessonDue = false;
        for (const TutorialScript& t : kitchen->tutorials()) {
            lessons.push_back(t.recipe);
            lessonDue = lessonDue || kitchen->tutorialDue(t);
        }
        if (pass == Pass::Sampled && !(tier == 1 && (local % 5 == 1 || lessonDue))) {
            bot::recordWin(truck, level, tier, 0);
            return std::nullopt;
        }
        const std::string where =
            "level " + std::to_string(local) + " tier " + std::to_string(tier);
        runFor(1);
        expectScreenPasses(scene(), where + " after a second");
        bot::LevelBot player(*this, kitchen);
        const bool listed = listedAsLost(GetParam().name, local, tier);
        // A listed tier cannot be won in its own time: the bot continues it
        // once from the continue offer, as a player would.
        if (listed) player.continuesAllowed = 1;
        player.onKitchenInPlay = [&] {
            expectScreenPasses(scene(), where + " at its first order");
        };
        if (taps) player.onTap = [this](float t, MSSprite* s) { taps->tap(t, s); };
        bot::LevelResult r = player.play(level, tier, 400);
        runFor(2);  // the result screen settles: its counters land, coins fly off
        expectScreenPasses(scene(), where + ", its result screen");
        const bool comesBack = mayComeBack && !r.won;
        const std::string replays =
            replaysBefore ? " (after " + std::to_string(replaysBefore) + " replays)" : "";
        std::printf(
            "[bot] %s %-8s level %2d tier %d: %s coins %4d time %5.1f s goal %d/%d%s%s%s%s\n",
            GetParam().name, passName(pass), local, tier,
            replaying   ? "paid"
            : r.won     ? "won "
            : comesBack ? "later"
                        : "LOST",
            r.coins, r.seconds, r.goal, r.target, r.hadTutorial ? " (tutorial)" : "",
            r.continues ? " (continued)" : "", replays.c_str(),
            r.why.empty() ? "" : (" - " + r.why).c_str());
        if (listed) {
            EXPECT_TRUE(r.won) << where << " is lost even after a continue: " << r.why;
            EXPECT_EQ(r.continues, 1)
                << where << " is won in its own time now: take it off bot_lost_tiers.txt";
        } else if (!comesBack) {
            EXPECT_TRUE(r.won) << where << ": " << r.why;
        }
        if (r.hadTutorial) {
            EXPECT_GT(r.tutorialSeconds, 0) << "the tutorial never closed";
            EXPECT_LT(r.tutorialSeconds, kTutorialBound);
        }
        if (r.won) bot::recordWin(truck, level, tier, r.coins);
        if (r.won && tier == 3) replayCoins[local] = r.coins;
        // A player spends the coins between levels (the upgraded pass has nothing left to buy).
        bot::buyUpgrades(truck);
        return r;
    }
};

TEST_P(TruckBot, WinsEveryLevelFromAFreshInstall) {
    const auto results = run(Pass::FreshInstall);
    EXPECT_EQ(results.size(), std::size_t(3 * getTruckLevels(GetParam().number)));
    int tutorials = 0;
    for (const auto& r : results) tutorials += r.hadTutorial;
    // Every lesson of the truck is seen on the way.
    EXPECT_GT(tutorials, 0);
    EXPECT_EQ(lessonsSeen(), int(lessons.size()));
}

TEST_P(TruckBot, WinsASampleOfLevelsFromAFreshInstall) {
    const auto results = run(Pass::Sampled);
    EXPECT_GE(results.size(), std::size_t((getTruckLevels(GetParam().number) + 4) / 5));
    int tutorials = 0;
    for (const auto& r : results) tutorials += r.hadTutorial;
    EXPECT_GT(tutorials, 0);
    EXPECT_EQ(lessonsSeen(), int(lessons.size()));
}

TEST_P(TruckBot, WinsEveryLevelWithFullUpgrades) { run(Pass::FullUpgrades); }

// Not a check: writes the taps that win the truck's level 1 as
// level1_NAME.txt in the working folder, a first draft of
// tests/scripts/level1/NAME.txt (NAME the truck's name in lower case, as its
// road row names it). Run it on its own:
//   truck_bot --gtest_also_run_disabled_tests --gtest_filter='*WritesLevelOneTaps/Sushi'
TEST_P(TruckBot, DISABLED_WritesLevelOneTaps) {
    std::string name = GetParam().name;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    bot::Level1Taps written(*this, assetPictures(), name);
    taps = &written;
    const auto results = run(Pass::FreshInstall);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].won);
    const std::string path = "level1_" + name + ".txt";
    std::ofstream out(path);
    out << written.text();
    ASSERT_TRUE(out.good()) << path;
    std::printf("[bot] %s: level 1's taps written to %s\n", GetParam().name, path.c_str());
}

TEST_P(TruckBot, WinsEveryLevelWithTheCookingBoosters) { run(Pass::CookingBoosters); }

INSTANTIATE_TEST_SUITE_P(Trucks, TruckBot, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
