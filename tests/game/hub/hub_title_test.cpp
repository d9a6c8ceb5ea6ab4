// The title screen: where Play leads, and the sign-in look.
#include <chrono>
#include <cmath>
#include <random>
#include <set>
#include <thread>

#include "core/progress.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_worlds.h"
#include "engine/file_utils.h"
#include "engine/random.h"
#include "game/hub/hub_fixture.h"
#include "hub/main_screen.h"
#include "levelselect/truck_scene_registry.h"
#include "support/staged_tree.h"
#include "worldmap/loading_screen.h"

namespace {

class HubTitleTest : public hubtest::HubTest {
protected:
    MainScreen* showTitle() {
        runScene(MainScreen::createScene());
        return dynamic_cast<MainScreen*>(find("class=MainScreen"));
    }
    void tapPlay(MainScreen* title) {
        runFor(1.3f);  // Play shows after 1.2 s
        ASSERT_TRUE(tap(title->getPlayButton()));
    }
    std::string sceneName() const { return scene() ? scene()->getName() : ""; }
};

TEST_F(HubTitleTest, NewestOpenWorldPicksTheHighestWorldWithItsFirstTruckOpen) {
    struct Case {
        std::vector<int> open;
        int world;
    };
    const Case cases[] = {
        {{}, 1},      {{5}, 2},   {{8}, 3},      {{8, 11}, 3},
        {{12, 8}, 4}, {{33}, 10}, {{33, 5}, 10}, {{29, 26}, 9},
    };
    for (const Case& c : cases) {
        for (int t = 2; t <= kTruckCount; ++t) setTruckStatus(t, 0);
        for (int t : c.open) setTruckStatus(t, 1);
        EXPECT_EQ(newestOpenWorld(), c.world);
    }
}

TEST_F(HubTitleTest, NewPlayerWithoutTheFirstTruckStaysOnTheTitle) {
    unregisterTruckScene(1);  // start-up registered the first truck
    MainScreen* title = showTitle();
    ASSERT_NE(title, nullptr);
    tapPlay(title);
    runFor(0.3f);
    EXPECT_NE(title->getChildByTag(1237), nullptr) << "the overlay shows on the way";
    EXPECT_EQ(WhichLevel, 1);
    EXPECT_EQ(WhichSubLevel, 1);
    runFor(3.1f);
    EXPECT_NE(find("class=MainScreen"), nullptr);
    EXPECT_EQ(title->getChildByTag(1237), nullptr);
    EXPECT_TRUE(engine::logContains("truck 1 cannot be played yet"));
}

TEST_F(HubTitleTest, NewPlayerGoesIntoTheFirstTruckAfterThreePointTwoSeconds) {
    registerTruckScene(1, [] {
        engine::Scene* s = engine::Scene::create();
        s->setName("Donut");
        return s;
    });
    MainScreen* title = showTitle();
    tapPlay(title);
    runFor(3.1f);
    EXPECT_NE(sceneName(), "Donut");
    tap(title->getPlayButton());  // a second tap on the way does nothing
    runFor(0.2f);
    EXPECT_EQ(sceneName(), "Donut");
}

TEST_F(HubTitleTest, ReturningPlayerLandsOnTheNewestWorldAfterFourPointThreeSeconds) {
    unlockUpTo(9);
    setReachLevel(1, 10);
    setTruckSubLevel(1, 1, 3);
    MainScreen* title = showTitle();
    tapPlay(title);
    runFor(0.35f);
    EXPECT_NE(find("class=LoadingScreen"), nullptr);
    EXPECT_EQ(title->getChildByTag(1237), nullptr) << "this overlay has no tag";
    runFor(3.9f);
    EXPECT_NE(sceneName(), "TruckSelectionW3");
    runFor(0.15f);
    EXPECT_EQ(sceneName(), "TruckSelectionW3");
    EXPECT_EQ(RunningWorld, 3);
}

TEST_F(HubTitleTest, SignInSwitchesTheCloudButtonOnceAndStartsOneSync) {
    int syncs = 0;
    hubHooks().createSyncProgress = [&syncs]() -> engine::Node* {
        ++syncs;
        return engine::Layer::create();
    };
    MainScreen* title = showTitle();
    runFor(1.1f);
    isSignIn = true;
    isDataSyncFirstTime = true;
    UserID = "player-7";
    runFor(0.5f);
    isDataSyncFirstTime = true;  // a second report while the overlay is up
    step(2);
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(title->getCloudLabel()->getOpacity(), MainScreen::kSignedInLook);
    EXPECT_EQ(title->getAccountLabel()->getString(), "player-7");
    EXPECT_TRUE(title->getAccountLabel()->isVisible());
    isSignIn = false;
    step(2);
    EXPECT_EQ(title->getCloudLabel()->getString(), "Save Progress");
    EXPECT_FALSE(title->getAccountLabel()->isVisible());
}

TEST_F(HubTitleTest, BackKeyOpensThenClosesTheQuitConfirmationAfterOneSecond) {
    hubHooks().createExitGame = [] { return static_cast<engine::Node*>(engine::Layer::create()); };
    MainScreen* title = showTitle();
    pressBack();
    EXPECT_EQ(title->getChildByTag(kTitleExitGameTag), nullptr);
    runFor(1.0f);
    pressBack();
    EXPECT_NE(title->getChildByTag(kTitleExitGameTag), nullptr);
    pressBack();
    EXPECT_EQ(title->getChildByTag(kTitleExitGameTag), nullptr);
}

// The title queues the reach truck's sheet for the worker; Play parses
// nothing on the game thread: the sheet is loaded in a frame after the
// worker's parse is in, before the next scene's build starts, on either route.
TEST_F(HubTitleTest, PlayLoadsTheSheetOnceTheWorkerHasParsedIt) {
    registerTruckScene(1, [] { return engine::Scene::create(); });
    struct Case {
        const char* route;
        bool returning;
    };
    for (const Case& c : {Case{"new player", false}, Case{"returning player", true}}) {
        SCOPED_TRACE(c.route);
        if (c.returning) {
            unlockUpTo(9);
            setReachLevel(1, 10);
            setTruckSubLevel(1, 1, 3);
        }
        const int truck = getReachTruck();
        store::setBool(keys::resLoaded(truck), false);
        const std::string sheet = "QorTruck" + std::to_string(truck) + "_1.plist";
        MainScreen* title = showTitle();
        runFor(1.3f);
        const engine::Vec2 play = engine::worldBoundingBox(title->getPlayButton()).center();
        touchDown(play);  // Play answers the touch's start
        EXPECT_FALSE(store::getBool(keys::resLoaded(truck))) << "the tap parsed the sheet";
        touchUp(play);
        // Real time for the worker, bounded; the game's frames wait for it.
        auto* files = engine::FileUtils::getInstance();
        for (int ms = 0; ms < 10000 && files->isPlistPreloading(sheet); ++ms)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(files->isPlistPreloading(sheet));
        step();
        EXPECT_TRUE(store::getBool(keys::resLoaded(truck)));
        runFor(5.0f);
        EXPECT_EQ(find("class=MainScreen"), nullptr) << "the route went on";
    }
}

// The tree turns to a new angle of -3 to 3 degrees each 0.4 s, not to one
// angle drawn once.
TEST_F(HubTitleTest, TheTreeTurnsToANewAngleEveryStep) {
    showTitle();
    engine::Node* tree = find("frame=MainScreen_Tree.png");
    ASSERT_NE(tree, nullptr);
    runFor(0.45f);
    std::set<float> angles;
    for (int step = 0; step < 12; ++step) {
        const float angle = tree->getRotation();
        EXPECT_LE(std::abs(angle), 3.0f);
        angles.insert(angle);
        runFor(0.4f);
    }
    EXPECT_GE(angles.size(), 3u);
}

// Each new angle is the shared stream's next draw: reseeded at any moment,
// the stream's first draw is the angle the tree turns to next, and that turn
// is the only draw taken.
TEST_F(HubTitleTest, TheTreeDrawsEveryAngleFromTheSharedStream) {
    showTitle();
    engine::Node* tree = find("frame=MainScreen_Tree.png");
    ASSERT_NE(tree, nullptr);
    engine::Random& random = engine::Random::get();
    std::set<int> seen;
    for (uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u}) {
        SCOPED_TRACE(seed);
        random.seed(seed);
        const int expected = random.uniformInt(-3, 3);
        const std::mt19937 drawn = random.engine();
        random.seed(seed);
        const std::mt19937 seeded = random.engine();
        int frames = 0;
        while (random.engine() == seeded && frames < 30) {
            step();
            ++frames;
        }
        ASSERT_LT(frames, 30) << "a new angle within 0.4 s";
        EXPECT_TRUE(random.engine() == drawn) << "the turn took the stream's one draw";
        step(24);  // the 0.4 s turn, to within a frame
        EXPECT_NEAR(tree->getRotation(), float(expected), 0.3f);
        seen.insert(expected);
    }
    EXPECT_GE(seen.size(), 3u) << "the seeds give different angles";
}

// Built a part at a time, as under the splash, the title comes out as the one
// built at once, for the skeleton title and a translated picture title.
TEST_F(HubTitleTest, TitleBuiltInPartsMatchesTheOneBuiltAtOnce) {
    const int language = LanguageID;
    for (int id : {0, 2}) {
        SCOPED_TRACE(id);
        LanguageID = id;
        // The draws after the build say the title drew as many as at once.
        auto build = [](bool inParts, int* parts) {
            const std::string tree =
                test_support::builtTree([] { return MainScreen::createScene(); }, inParts, parts);
            return tree + std::to_string(engine::Random::get().rand());
        };
        int parts = 0;
        const std::string direct = build(false, nullptr);
        EXPECT_EQ(build(true, &parts), direct);
        EXPECT_GT(parts, 4);
    }
    LanguageID = language;
}

}  // namespace
