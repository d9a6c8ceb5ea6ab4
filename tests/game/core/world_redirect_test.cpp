/*
 * Checks which map scene a redirect to a world ends on, and by which road: at once, behind a
 * loading overlay, or by a fade. Each test asks for a world, runs frames so that the director can
 * change scenes, and then compares the shown scene's name and the globals involved.
 */
#include "worldmap/world_redirect.h"

#include "engine/director.h"
#include "engine/scene.h"
#include "game/core/core_fixture.h"

namespace {

using coretest::CoreTest;

class WorldRedirectTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        isNavigateToLevelScreen = false;
    }
    std::string shownScene() const { return scene() ? scene()->getName() : ""; }
};

TEST_F(WorldRedirectTest, EachWorldHasItsMapAndUnknownWorldsShowTheFirst) {
    struct Case {
        int world;
        const char* map;
        int runningWorld;
    };
    // clang-format off
    const Case cases[] = {
        {1, "TruckSelection", 1}, {3, "TruckSelectionW3", 3}, {10, "TruckSelectionW10", 10},
        {11, "TruckSelection", 1}, {0, "TruckSelection", 1},
    };
    // clang-format on
    // An unknown world shows world 1's map, which makes world 1 the running one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        RedirectToWorld(c.world);
        step();
        EXPECT_EQ(shownScene(), c.map);
        EXPECT_EQ(RunningWorld, c.runningWorld);
    }
}

TEST_F(WorldRedirectTest, OverlayFirstThenTheMapAfterItsDelay) {
    engine::Scene* from = engine::Scene::create();
    from->setName("from");
    runScene(from);

    RedirectToWorldWithTransition(4, from, false);
    EXPECT_TRUE(isNavigateToLevelScreen);
    EXPECT_EQ(RunningWorld, 4);
    // Looked up before a frame runs: the overlay is added within the call itself.
    engine::Node* overlay = from->getChildByTag(kLoadingOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), kLoadingOverlayZ);

    // At 2.0 s the old scene still shows and at 2.4 s the map does, so the change falls between.
    runFor(2.0f);
    EXPECT_EQ(shownScene(), "from");
    runFor(0.4f);
    EXPECT_EQ(shownScene(), "TruckSelectionW4");
}

TEST_F(WorldRedirectTest, DirectFadesToTheMap) {
    // No scene is given, as this road needs none to lay an overlay on.
    RedirectToWorldWithTransition(2, nullptr, true);
    runFor(1.2f);
    EXPECT_EQ(shownScene(), "TruckSelectionW2");
    EXPECT_FALSE(isNavigateToLevelScreen);
}

}  // namespace
