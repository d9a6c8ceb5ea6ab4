// A popup shown at once and finished over frames: it stands on its parent
// with its tag from the first frame, takes the taps from there on, and its
// parts run one a frame on its own scheduler, a paused parent under it.
#include "core/popup_over_frames.h"

#include <string>
#include <vector>

#include "core/popup_base.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/staged_build.h"
#include "game/core/core_fixture.h"

namespace {

constexpr const char* kKey = "TestPopup.build";
constexpr int kTag = 77;

std::vector<std::string> built;
int tapsBelow = 0;

class ThreePartPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(ThreePartPopup);
    bool init() override {
        if (!PopupBase::init("ThreePartPopup")) return false;
        built.push_back("dim");
        engine::buildPart([] { built.push_back("panel"); });
        engine::buildPart([] { built.push_back("saves"); });
        return true;
    }
};

class PopupOverFramesTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        built.clear();
        tapsBelow = 0;
        // What lies under the popup: a full-screen layer that counts its taps.
        engine::Node* below = add(engine::Layer::create());
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
            ++tapsBelow;
            return true;
        };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener, below);
        parent = static_cast<engine::Layer*>(add(engine::Layer::create(), 1));
    }
    engine::Layer* parent = nullptr;
};

TEST_F(PopupOverFramesTest, ShownAtOnceThenOnePartAFrameOnAPausedParent) {
    parent->pause();
    auto* popup = showPopupOverFrames<ThreePartPopup>(parent, 10, kKey, kTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(parent->getChildByTag(kTag), popup);
    EXPECT_EQ(built, std::vector<std::string>{"dim"});
    EXPECT_TRUE(isPopupBuilding(popup, kKey));
    step();
    EXPECT_EQ(built, (std::vector<std::string>{"dim", "panel"}));
    EXPECT_TRUE(isPopupBuilding(popup, kKey));
    tapAt({568, 320});  // pressed while the last part is still to come
    EXPECT_EQ(tapsBelow, 0) << "the popup takes the taps while it is built";
    EXPECT_EQ(built, (std::vector<std::string>{"dim", "panel", "saves"}));
    EXPECT_FALSE(isPopupBuilding(popup, kKey));
    step(2);
    EXPECT_EQ(built.size(), 3u);
}

TEST_F(PopupOverFramesTest, APopupThatGoesDropsWhatIsLeftAndNoParentShowsNone) {
    auto* popup = showPopupOverFrames<ThreePartPopup>(parent, 10, kKey, kTag);
    ASSERT_NE(popup, nullptr);
    step();
    popup->removeFromParent();
    step(3);
    EXPECT_EQ(built, (std::vector<std::string>{"dim", "panel"}));

    built.clear();
    EXPECT_EQ(showPopupOverFrames<ThreePartPopup>(nullptr, 10, kKey, kTag), nullptr);
    EXPECT_TRUE(built.empty());
}

// Outside the level's end the same popup builds at once, as every direct
// caller (tests, other screens) expects.
TEST_F(PopupOverFramesTest, CreatedDirectlyItBuildsWhole) {
    ThreePartPopup::create();
    EXPECT_EQ(built, (std::vector<std::string>{"dim", "panel", "saves"}));
}

}  // namespace
