/*
 * Exercises the tap rules: whether a touch hits an item, which item of a list answers it, and when
 * a hint, a busy item or a lock refuses it. It also covers how a station's children are reset and
 * made to hop, and how a new item is highlighted. The hint lives in the globals isHintAvailable
 * and HintIdentity, which tests set before they call the pickers and filters. The double-tap mark
 * is shared between calls too, and highlights already played are remembered in the store.
 */
#include "core/double_tap.h"
#include "core/store.h"
#include "core/tap_test.h"
#include "core/ui_keys.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "game/core/core_vis_fixture.h"
#include "game/trucks/running_truck.h"

namespace {

using coretest::CoreVisTest;
using engine::Vec2;

class TapTest : public CoreVisTest {
protected:
    // A 100 x 100 item centred at (x, 100) in the layer.
    MSSprite* item(float x, int identity, bool busy = false, bool ready = false) {
        MSSprite* s = MSSprite::create();
        // No picture is loaded, so the size set here is what gives the item a box to hit: an item
        // at x = 100 covers 50 to 150 both ways.
        s->setContentSize(engine::Size(100, 100));
        s->setPosition(x, 100);
        s->setIdentity(identity);
        s->setIsBusy(busy);
        s->setIsItemReady(ready);
        layer->addChild(s);
        return s;
    }
    void SetUp() override {
        CoreVisTest::SetUp();
        layer = addLayer();
        layer->setPosition(50, 0);  // the layer's space is not the world's
    }
    engine::Layer* layer = nullptr;
};

TEST_F(TapTest, HitTestIncludesEdgesAndNeedsBothNodes) {
    MSSprite* a = item(100, 1);
    EXPECT_TRUE(isTapped(layer, a, Vec2(150, 150)));  // corner
    EXPECT_FALSE(isTapped(layer, a, Vec2(151, 100)));
    // The touch is read in the space of the first argument. The layer stands at x = 50, so the
    // item's centre at 100 in the layer is at 200 in the parent.
    EXPECT_TRUE(isTapped(layer->getParent(), a, Vec2(200, 100)));  // in scene space
    EXPECT_FALSE(isTapped(layer, nullptr, Vec2(100, 100)));
    EXPECT_FALSE(isTapped(nullptr, a, Vec2(100, 100)));
}

// A node not in any tree has its box in world space: the tap is taken
// from the space into the world and tested there.
TEST_F(TapTest, ParentlessTargetIsTestedInWorldSpace) {
    // No parent holds this node, so the RefPtr keeps it alive for the length of the test.
    engine::RefPtr<MSSprite> loose(MSSprite::create());
    loose->setContentSize(engine::Size(100, 100));
    loose->setPosition(300, 100);
    ASSERT_EQ(loose->getParent(), nullptr);
    EXPECT_TRUE(isTapped(layer, loose.get(), Vec2(200, 100)));   // world (250, 100)
    EXPECT_TRUE(isTapped(layer, loose.get(), Vec2(300, 150)));   // world corner (350, 150)
    EXPECT_FALSE(isTapped(layer, loose.get(), Vec2(320, 100)));  // world (370, 100)
    EXPECT_FALSE(isTapped(layer, loose.get(), Vec2(160, 100)));  // world (210, 100)
}

TEST_F(TapTest, DirectServePickers) {
    // Three plates side by side; the middle one is ready.
    MSSprite* left = item(100, 5);
    MSSprite* middle = item(300, 6, false, true);
    MSSprite* right = item(500, 5, true, true);
    const std::vector<MSSprite*> plates = {left, middle, right};
    // The expected values are positions in plates, with -1 for no answer. The boxes span 50 to
    // 150, 250 to 350 and 450 to 550 in x, so a touch at 700 misses them all.
    struct Case {
        const char* name;
        float x;
        int identity;
        int hint;  // -1 no hint
        int direct;
        int direct2Any;   // with an empty identity list
        int direct2Five;  // with {5}
        int plate;
    };
    // clang-format off
    const Case cases[] = {
        // name                      x    id  hint direct any five plate
        {"own kind is itself",       100, 5,  -1,  0,     1,  0,   0},
        {"other kind: first ready",  100, 7,  -1,  1,     1,  0,   0},
        {"ready one of own kind",    300, 6,  -1,  1,     1,  -1,  1},
        {"busy plate not a plate",   500, 5,  -1,  2,     1,  2,   -1},
        {"missed all",               700, 5,  -1,  -1,    -1, -1,  -1},
        {"hint on another item",     100, 5,  6,   -1,    -1, -1,  -1},
        {"hint on the tapped item",  100, 5,  5,   0,     1,  0,   0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // While a hint is on, only items of the hinted identity answer. With hint 6, a touch on
        // the left plate, whose identity is 5, gives -1 in all four calls.
        isHintAvailable = c.hint >= 0;
        HintIdentity = c.hint;
        const Vec2 touch(c.x, 100);
        // A touched item of the wanted identity answers for itself, even when busy. Otherwise the
        // first ready plate does: wanting 7 with a touch on the left plate gives 1.
        EXPECT_EQ(IsDirectServeItemTapped(plates, layer, touch, c.identity), c.direct);
        // With an empty list a touch on any of the three plates gives the first ready one, so even
        // the ready right plate at position 2 yields 1.
        EXPECT_EQ(IsDirectServeItemTapped2(plates, layer, touch, {}), c.direct2Any);
        // With {5} a touch on the middle plate, identity 6, gives -1 although that plate is ready.
        EXPECT_EQ(IsDirectServeItemTapped2(plates, layer, touch, {5}), c.direct2Five);
        EXPECT_EQ(IsServePlateItemTapped(plates, layer, touch), c.plate);
    }
}

TEST_F(TapTest, HiddenOrMarkedItemsCannotBeTapped) {
    MSSprite* hidden = item(100, 5);
    hidden->setVisible(false);
    MSSprite* locked = item(300, 5);
    // HintForItems gives an item this opacity while its highlight runs, so a value just under 255
    // works as a lock that is hard to see.
    locked->setOpacity(254);
    // The null entry checks that the pickers pass over empty places; as nothing else answers, they
    // have to walk the whole list.
    const std::vector<MSSprite*> items = {hidden, locked, nullptr};
    for (float x : {100.0f, 300.0f}) {
        EXPECT_EQ(IsServePlateItemTapped(items, layer, Vec2(x, 100)), -1);
        EXPECT_EQ(IsDirectServeItemTapped(items, layer, Vec2(x, 100), 5), -1);
    }
}

TEST_F(TapTest, HintAndDoubleTapFilters) {
    EXPECT_TRUE(checkForHintTap(5));
    isHintAvailable = true;
    HintIdentity = 7;
    EXPECT_FALSE(checkForHintTap(5));
    EXPECT_TRUE(checkForHintTap(7));
    doubletap::mark();
    EXPECT_FALSE(checkIsDoubleTap(nullptr));
    // The mark outlasts the refused check: once the hint is off, the same mark gives true without
    // another call to mark().
    isHintAvailable = false;
    EXPECT_TRUE(checkIsDoubleTap(nullptr));
}

// A busy sprite refuses the tap and the second tap after it throws nothing;
// an idle one takes it and the mark stays for the station's throw.
TEST_F(TapTest, ABusySpriteRefusesTheTapAndClearsTheDoubleTap) {
    MSSprite* station = item(100, 1);
    doubletap::mark();
    EXPECT_FALSE(refuseBusyTap(station));
    EXPECT_TRUE(checkIsDoubleTap(station));
    station->setIsBusy(true);
    EXPECT_TRUE(refuseBusyTap(station));
    EXPECT_FALSE(checkIsDoubleTap(station));
}

TEST_F(TapTest, ResetNodeHonoursTheSpecialTags) {
    MSSprite* station = item(100, 1);
    // Each child starts with a moved position, a scale of 2, a step of 4 and a running action, so
    // that whatever the reset leaves alone can be told from what it clears.
    auto child = [&](int tag) {
        MSSprite* c = MSSprite::create();
        c->setTag(tag);
        c->setPosition(30, 30);
        c->setScale(2);
        c->setActionStep(4);
        c->runAction(engine::DelayTime::create(5));
        station->addChild(c);
        return c;
    };
    MSSprite* plain = child(0);
    MSSprite* kept = child(kTagResetKeepShown);
    MSSprite* never = child(kTagResetNever);
    MSSprite* again = child(kTagResetShowAgain);
    auto* smoke = engine::ParticleSystem::create("UnlockEffect.plist");
    station->addChild(smoke);
    resetNode(station, true, true);

    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(plain->getPosition(), Vec2::ZERO);
    EXPECT_EQ(plain->getScale(), 1);
    EXPECT_EQ(plain->getActionStep(), 0);

    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    // This tag protects visibility and running actions but not the step, whereas the
    // kTagResetNever child below keeps its step of 4 and its position.
    EXPECT_EQ(kept->getActionStep(), 0);

    EXPECT_EQ(never->getPosition(), Vec2(30, 30));
    EXPECT_EQ(never->getActionStep(), 4);
    EXPECT_TRUE(never->isVisible());

    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getScale(), 1);
    EXPECT_FALSE(smoke->isActive());
}

TEST_F(TapTest, JumpWithEffectSkipsNotJumpWithoutAdvancingTheDelay) {
    MSSprite* station = item(100, 1);
    MSSprite* first = MSSprite::create();
    MSSprite* skipped = MSSprite::create();
    // The name alone excludes this child. Its odd position shows that it is neither moved nor put
    // back to zero.
    skipped->setName("NotJump");
    skipped->setPosition(7, 7);
    MSSprite* second = MSSprite::create();
    for (MSSprite* c : {first, skipped, second}) station->addChild(c);
    JumpAllChildWithEffect(station, 0.5f, 0.2f, 40);
    runFor(0.6f);  // the second child hops from 0.5 s, not from 1.0 s
    EXPECT_GT(second->getPositionY(), 1);
    EXPECT_EQ(skipped->getPosition(), Vec2(7, 7));
}

TEST_F(TapTest, JumpAllChildSkipsBusyChildren) {
    MSSprite* station = item(100, 1);
    MSSprite* busy = MSSprite::create();
    // A running action is what makes this child busy; its busy flag is not set. If it took up a
    // step, the idle child would start at 0.6 s and still be at height 0 after 0.35 s.
    busy->runAction(engine::DelayTime::create(5));
    MSSprite* idle = MSSprite::create();
    station->addChild(busy);
    station->addChild(idle);
    JumpAllChild(station, 0.3f);
    runFor(0.35f);  // the first idle child waits one step only
    EXPECT_GT(idle->getPositionY(), 1);
    EXPECT_EQ(busy->getPositionY(), 0);
}

TEST_F(TapTest, UnlockHighlightPlaysOncePerTruckAndItem) {
    MSSprite* oven = item(100, 3);
    const std::size_t before = layer->getChildrenCount();
    HintForItems(layer, oven, 1);
    EXPECT_EQ(layer->getChildrenCount(), before + 2);
    EXPECT_EQ(oven->getOpacity(), 254);
    EXPECT_TRUE(store::getBool(keys::hintForItems(1, 3)));
    // The highlight must have ended by now and put back opacity and scale. An item left at 254
    // would go on refusing taps.
    runFor(2.1f);
    EXPECT_EQ(oven->getOpacity(), 255);
    EXPECT_FLOAT_EQ(oven->getScale(), 1.0f);

    // The stored flag stops a second highlight: no nodes are added and no action starts. The
    // flag's key holds both truck and identity, so truck 2 below gets its own two nodes.
    HintForItems(layer, oven, 1);
    EXPECT_EQ(layer->getChildrenCount(), before + 2);
    EXPECT_EQ(oven->getNumberOfRunningActions(), 0u);

    HintForItems(layer, oven, 2);  // another truck's item of the same identity
    EXPECT_EQ(layer->getChildrenCount(), before + 4);
}

}  // namespace
