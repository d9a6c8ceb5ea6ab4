/*
 * Checks the flights of coins, diamonds, hearts and items, and above all that a won amount is
 * credited exactly once. A reward call starts icons on a layer, notes the amount as owed and
 * credits it after a delay of about 0.7 s, or earlier if the layer goes away first. A table of
 * reward functions lets the same checks run over five of them, each reading the balance before and
 * after. Other tests cover where icons land, spending, the burn glow and the level complete burst.
 */
#include <functional>

#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/currency_counter.h"
#include "core/ms_sprite.h"
#include "core/reward_fly.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/timer_slots.h"
#include "engine/director.h"
#include "engine/particle_system.h"
#include "engine/settings_store.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;
using engine::Node;
using engine::Vec2;

// Stands in for the hub bar: a node named "UITopPTag" with two icons.
class FakeHubBar : public Node, public CurrencyCounterHost {
public:
    ENGINE_CREATE_FUNC(FakeHubBar);
    // The node name is how the effects can recognise the hub bar, so it is set here together with
    // the two icons at known places.
    bool init() override {
        if (!Node::init()) return false;
        setName(kHubBarName);
        coin = Node::create();
        coin->setPosition(400, 600);
        diamond = Node::create();
        diamond->setPosition(600, 600);
        addChild(coin);
        addChild(diamond);
        return true;
    }
    // Any kind other than Coin gets the diamond icon.
    Node* getCounterNode(CounterKind kind) const override {
        return kind == CounterKind::Coin ? coin : diamond;
    }
    Node* coin = nullptr;
    Node* diamond = nullptr;
};

// Hides the differences between the reward functions: how to give an amount from a node on a
// layer, and how to read the balance it should reach.
struct Reward {
    const char* name;
    std::function<void(Node* from, Node* layer, double amount)> give;
    std::function<int()> balance;
};

// Several rows feed the same balance and the store is not reset between them, so tests must
// compare with the balance read just before a row. Tests with a list of their own rely on this
// order.
const Reward kRewards[] = {
    {"coins", [](Node* f, Node* l, double a) { CoinAddEffect(f, l, a, Vec2(), false, false); },
     getCoin},
    {"coins new",
     [](Node* f, Node* l, double a) { CoinAddEffectNew(f, l, a, Vec2(), true, false); }, getCoin},
    {"diamonds", [](Node* f, Node* l, double a) { DiamondAddEffect(f, l, a, Vec2(), true, false); },
     getDiamond},
    {"diamonds new",
     [](Node* f, Node* l, double a) { DiamondAddEffectNew(f, l, a, Vec2(), false, false); },
     getDiamond},
    {"hearts", [](Node* f, Node* l, double a) { HeartAddEffect(f, l, a, Vec2(), true, false); },
     getHearts},
};

class RewardFlyTest : public CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        store::setInt(keys::kCoin, 0);
        store::setInt(keys::kDiamond, 0);
        store::setInt(keys::kHearts, 0);
    }
    // A plain node and not an MSSprite, so that icons() does not count it as a flying icon.
    Node* button(Node* layer) {
        Node* b = Node::create();
        b->setPosition(568, 200);
        layer->addChild(b);
        return b;
    }
    // Looks at direct children only, which is where the effects put their icons.
    std::vector<MSSprite*> icons(Node* layer) {
        std::vector<MSSprite*> out;
        for (Node* child : layer->getChildren())
            if (auto* s = dynamic_cast<MSSprite*>(child)) out.push_back(s);
        return out;
    }
    // Where the single flying icon is once it has arrived.
    Vec2 arrival(Node* layer) {
        runFor(0.75f);
        auto flying = icons(layer);
        EXPECT_EQ(flying.size(), 1u);
        // The check above does not stop the test, so an empty list must not be indexed. (-1, -1)
        // matches none of the expected places.
        return flying.empty() ? Vec2(-1, -1) : flying[0]->getPosition();
    }
};

TEST_F(RewardFlyTest, CreditLandsOnceAfterTheDelayCutTowardZero) {
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const int before = r.balance();
        // Held by the test, because the layer is still searched for icons after it has left the
        // scene.
        engine::RefPtr<engine::Layer> layer(addLayer());
        // 2.9 is cut to 2, not rounded to 3. The credit must fall between 0.65 and 0.75 s.
        r.give(button(layer.get()), layer.get(), 2.9);
        runFor(0.65f);
        EXPECT_EQ(r.balance(), before);
        runFor(0.1f);
        EXPECT_EQ(r.balance(), before + 2);
        runFor(2.0f);
        // Removal is the other event that pays a credit, so it must do nothing once the delay has
        // paid.
        layer->removeFromParent();
        EXPECT_EQ(r.balance(), before + 2);
        EXPECT_TRUE(icons(layer.get()).empty());  // the icons removed themselves
    }
}

TEST_F(RewardFlyTest, PopupClosingEarlyStillCreditsExactlyOnce) {
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const int before = r.balance();
        engine::Layer* layer = addLayer();
        r.give(button(layer), layer, 1);
        runFor(0.3f);
        // At 0.3 s the credit is still waiting, and the removal pays it on the spot. The second
        // run goes past the normal delay to show that it is not paid twice.
        layer->removeFromParent();
        EXPECT_EQ(r.balance(), before + 1);
        runFor(1.0f);
        EXPECT_EQ(r.balance(), before + 1);
    }
}

TEST_F(RewardFlyTest, SceneChangeBeforeTheDelayStillCredits) {
    engine::Layer* layer = addLayer();
    CoinAddEffect(button(layer), layer, 40, Vec2(), false, false);
    // Replacing the scene takes the layer away without anyone removing it by hand; the 40 coins
    // must be there right after the change.
    runScene(engine::Scene::create());
    EXPECT_EQ(getCoin(), 40);
    runFor(1.0f);
    EXPECT_EQ(getCoin(), 40);
}

// A screen that credits from its set-up and is dropped before it is shown
// (or is only kept off-scene) still pays: the credit never waits on a layer
// that does not run.
TEST_F(RewardFlyTest, LayerThatNeverEntersTheSceneStillCredits) {
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const int before = r.balance();
        {
            engine::RefPtr<engine::Layer> offScene(engine::Layer::create());
            r.give(button(offScene.get()), offScene.get(), 2);
            runFor(1.0f);
            EXPECT_EQ(r.balance(), before + 2);  // kept off-scene: paid on its delay
        }
        // Read again after the first layer is gone, so the 3 coming next is measured on its own.
        const int kept = r.balance();
        // The start node may be null. Nothing but the release pool holds this layer, so the next
        // frame frees it and the credit is paid then.
        r.give(nullptr, engine::Layer::create(), 3);  // dropped at the frame's end
        step();
        EXPECT_EQ(r.balance(), kept + 3);
        runFor(1.0f);
        EXPECT_EQ(r.balance(), kept + 3);
    }
}

// While the icons fly, the won amount is already on disk as owed (what a
// relaunch reads); when it lands, balance and owed change in one commit.
TEST_F(RewardFlyTest, ACreditInFlightIsOwedOnDisk) {
    // Matches kRewards row by row. A new reward needs a key here as well, or the index runs past
    // the end of this list.
    const char* owedKeys[] = {keys::kOwedCoins, keys::kOwedCoins, keys::kOwedDiamonds,
                              keys::kOwedDiamonds, keys::kOwedHearts};
    int i = 0;
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const char* owed = owedKeys[i++];
        const int before = r.balance();
        engine::Layer* layer = addLayer();
        r.give(button(layer), layer, 2);
        // One frame is enough to commit the owed amount, long before the credit is due.
        step();
        {
            // Opened afresh to read the file, as a relaunch would; the live store could answer
            // from memory.
            engine::SettingsStore onDisk(engine::SettingsStore::getInstance()->path());
            EXPECT_EQ(onDisk.getIntegerForKey(owed), 2);
        }
        runFor(1.0f);
        engine::SettingsStore onDisk(engine::SettingsStore::getInstance()->path());
        EXPECT_EQ(onDisk.getIntegerForKey(owed), 0);
        EXPECT_EQ(r.balance(), before + 2);
    }
}

TEST_F(RewardFlyTest, ItemDestinations) {
    IPAD_ADJUST = 107;  // makes the adjustment visible
    engine::Layer* withPanel = addLayer();
    CommonCDPanel* panel = CommonCDPanel::create();
    withPanel->addChild(panel);
    // This function keeps to the given point and adds IPAD_ADJUST to its height: 300 + 107 = 407.
    ItemAddEffectNew(button(withPanel), withPanel, "Splash.png", 0, Vec2(400, 300), false);
    EXPECT_EQ(arrival(withPanel), Vec2(400, 407));
    withPanel->removeFromParent();

    withPanel = addLayer();
    panel = CommonCDPanel::create();
    withPanel->addChild(panel);
    // With the same arguments this one ignores the point and flies to the diamond bar of the panel
    // on the layer.
    ItemAddEffect(button(withPanel), withPanel, "Splash.png", 0, Vec2(400, 300), false);
    EXPECT_EQ(arrival(withPanel), panel->diamondBar->getPosition());
    withPanel->removeFromParent();

    engine::Layer* bare = addLayer();
    // With neither a point nor a panel to aim for, the icon ends at the origin.
    ItemAddEffect2(button(bare), bare, "Splash.png", 0, nullptr, false);
    EXPECT_EQ(arrival(bare), Vec2(0, 0));
}

TEST_F(RewardFlyTest, CoinsFromAPopupOfTheHubBarFlyToItsIcon) {
    FakeHubBar* hub = FakeHubBar::create();
    add(hub);
    engine::Layer* popup = engine::Layer::create();
    hub->addChild(popup);
    // No point is given, so the target comes from the hub bar above the popup. Neither node is
    // moved, so the icon's place in the bar is also its place in the popup.
    CoinAddEffect(button(popup), popup, 5, Vec2(), false, false);
    runFor(0.85f);
    auto flying = icons(popup);
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->getPosition(), Vec2(400, 600));
}

TEST_F(RewardFlyTest, HeartWithoutAPointFliesToItsDefaultEvenUnderTheHubBar) {
    HeightAdjust = 20;
    IPAD_ADJUST = 7;
    FakeHubBar* hub = FakeHubBar::create();
    add(hub);
    engine::Layer* popup = engine::Layer::create();
    hub->addChild(popup);
    // If the heart asked the hub bar it would get the diamond icon at (600, 600). It must go to x
    // = 302 and height 616 + HeightAdjust + IPAD_ADJUST = 643 instead.
    HeartAddEffect(button(popup), popup, 1, Vec2(), false, false);
    // Hearts vanish on arrival: follow the last one in small steps.
    runFor(0.95f);
    Vec2 last;
    // Ticks of 2 ms keep the last position seen close to the landing point, and the tolerance of 3
    // covers the rest. The limit of 200 ticks, 0.4 s, ends the loop if an icon never vanishes.
    for (int i = 0; i < 200 && !icons(popup).empty(); ++i) {
        last = icons(popup).back()->getPosition();
        director()->tick(0.002f);
    }
    EXPECT_TRUE(icons(popup).empty());
    EXPECT_NEAR(last.x, 302, 3);
    EXPECT_NEAR(last.y, 616 + 20 + 7, 3);
}

TEST_F(RewardFlyTest, SpendingIsTakenAtOnce) {
    store::setInt(keys::kCoin, 100);
    store::setInt(keys::kDiamond, 50);
    store::setInt(keys::kHearts, 3);
    engine::Layer* layer = addLayer();
    // Taken before any frame runs, unlike a credit. 30.8 is cut to 30, so 100 becomes 70. The two
    // deductions together show 8 icons.
    CoinDeductEffect(button(layer), layer, 30.8, Vec2());
    DiamondDeductEffect(button(layer), layer, 33, Vec2());
    EXPECT_EQ(getCoin(), 70);
    EXPECT_EQ(getDiamond(), 17);
    EXPECT_EQ(icons(layer).size(), 8u);

    SaveTimeCommon(kSlotUnlimitedHearts);  // unlimited hearts run
    // Hearts cost nothing now, so the balance stays 3, yet four more icons join the 8 already
    // flying.
    HeartDeductEffect(button(layer), layer, 1);
    EXPECT_EQ(getHearts(), 3);
    EXPECT_EQ(icons(layer).size(), 12u);  // the flight shows all the same
    runFor(1.0f);
    EXPECT_TRUE(icons(layer).empty());
}

TEST_F(RewardFlyTest, BurnPulseKeepsOneGlow) {
    engine::Layer* layer = addLayer();
    MSSprite* station = MSSprite::create("Sc9Pop_GreenBTN.png");
    layer->addChild(station);
    BurnEffectCommon(station);
    runFor(0.5f);
    // A second call while the glow is pulsing must reuse it and start over at scale 0.4, not add
    // another child.
    BurnEffectCommon(station);
    ASSERT_EQ(station->getChildrenCount(), 1u);
    Node* glow = station->getChildByName("BurnEffectImage");
    ASSERT_NE(glow, nullptr);
    EXPECT_FLOAT_EQ(glow->getScale(), 0.4f);  // restarted
    runFor(0.6f);
    EXPECT_GT(glow->getOpacity(), 200);
    // The glow stays a child of the station and is merely made invisible, with its actions
    // stopped.
    BurnEffectStopCommon(station);
    EXPECT_EQ(glow->getOpacity(), 0);
    EXPECT_EQ(glow->getNumberOfRunningActions(), 0u);
}

// Two of the particle files are switched off right after creation. They account for 12 - 8 = 4 of
// the bursts, which stay on the layer but emit nothing.
TEST_F(RewardFlyTest, LevelCompleteBurstLeavesTwoFilesStopped) {
    engine::Layer* layer = addLayer();
    LevelCompleteParticle(layer, 5);
    int active = 0, total = 0;
    for (Node* child : layer->getChildren()) {
        auto* burst = dynamic_cast<engine::ParticleSystem*>(child);
        // The cast gives null for any other kind of child, so the layer may hold nothing but
        // particle systems.
        ASSERT_NE(burst, nullptr);
        ++total;
        const bool stoppedFile = burst->getDisplayFrameName().find("Left2") != std::string::npos ||
                                 burst->getDisplayFrameName().find("Left4") != std::string::npos;
        EXPECT_EQ(burst->isActive(), !stoppedFile) << burst->getDisplayFrameName();
        active += burst->isActive();
    }
    EXPECT_EQ(total, 12);
    EXPECT_EQ(active, 8);
}

}  // namespace
