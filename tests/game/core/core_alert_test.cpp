#include "app/popup_openers.h"
#include "core/aleart_msg_common.h"
#include "core/multi_language.h"
#include "engine/director.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

// A screen that takes OK as its own step, like the shop or the lollipop popup.
class OkOwner : public engine::Layer, public AleartMsgParent {
public:
    ENGINE_CREATE_FUNC(OkOwner);
    void onAleartMsgOk() override { ++oks; }
    int oks = 0;
};

class AlertTest : public CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        alertHooks().openShop = [this](engine::Node* parent, int tab) {
            shopTabs.push_back(tab);
            shopParent = parent;
        };
    }
    void TearDown() override {
        resetAlertHooks();
        CoreVisTest::TearDown();
    }
    AleartMsgCommon* open(engine::Node* parent, bool openShop, int shopArg) {
        AleartMsgCommon* alert = AleartMsgCommon::create();
        parent->addChild(alert, 100);
        alert->SetTextName("You do not have enough diamond to purchase this booster", openShop,
                           shopArg);
        return alert;
    }
    std::vector<int> shopTabs;
    engine::Node* shopParent = nullptr;
};

TEST_F(AlertTest, TapsWaitForTheEntryAndForTheButtonsSequence) {
    engine::Layer* screen = engine::Layer::create();
    add(screen);
    AleartMsgCommon* alert = open(screen, true, 0);
    runFor(0.2f);
    tap(alert->okButton);  // still entering
    runFor(0.5f);
    EXPECT_TRUE(shopTabs.empty());
    EXPECT_EQ(alert->getParent(), screen);

    tap(alert->okButton);
    runFor(0.2f);
    tap(alert->closeButton);  // within the button's sequence
    tap(alert->okButton);
    runFor(1.0f);
    EXPECT_EQ(shopTabs, std::vector<int>{0});
    EXPECT_EQ(shopParent, screen);
    EXPECT_EQ(screen->getChildrenCount(), 0u);  // the alert removed itself
}

TEST_F(AlertTest, OkLeadsWhereTheCallerSaid) {
    struct Case {
        const char* name;
        bool openShop;
        int shopArg;
        bool ownerParent;
        std::vector<int> tabs;
        int ownerOks;
    };
    // clang-format off
    const Case cases[] = {
        {"shop on boosters",     true,  5, false, {1}, 0},
        {"shop on diamonds",     true,  0, false, {0}, 0},
        {"shop wins over owner", true,  1, true,  {1}, 0},
        {"owner takes the step", false, 0, true,  {},  1},
        {"anywhere else closes", false, 3, false, {},  0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shopTabs.clear();
        engine::RefPtr<OkOwner> owner(OkOwner::create());
        engine::Layer* screen = c.ownerParent ? owner.get() : engine::Layer::create();
        add(screen);
        AleartMsgCommon* alert = open(screen, c.openShop, c.shopArg);
        runFor(0.6f);
        tap(alert->okButton);
        runFor(1.5f);
        EXPECT_EQ(shopTabs, c.tabs);
        EXPECT_EQ(owner->oks, c.ownerOks);
        EXPECT_EQ(screen->getChildrenCount(), 0u);
        screen->removeFromParent();
    }
}

// showAlert, the alerts' one opener: the English text is translated once (a
// translation that is itself a word of the dictionary stays as it is) and OK
// leads where the caller asked.
TEST_F(AlertTest, ShowAlertTranslatesOnceAndOkLeadsWhereAsked) {
    towerPositions["Alert word"] =
        engine::ValueVector{engine::Value("Alert word"), engine::Value("Mot d'alerte")};
    towerPositions["Mot d'alerte"] =
        engine::ValueVector{engine::Value("Mot d'alerte"), engine::Value("Translated twice")};
    LanguageID = 1;
    struct Case {
        const char* name;
        AlertOk ok;
        std::vector<int> tabs;
    };
    const Case cases[] = {{"closes", AlertOk::Close, {}},
                          {"opens the shop", AlertOk::OpenShop, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shopTabs.clear();
        engine::Layer* screen = addLayer();
        AleartMsgCommon* alert = showAlert(screen, "Alert word", 100, c.ok);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getParent(), screen);
        EXPECT_EQ(alert->getLocalZOrder(), 100);
        EXPECT_EQ(alert->messageLabel->getString(), "Mot d'alerte");
        runFor(0.6f);
        tap(alert->okButton);
        runFor(1.5f);
        EXPECT_EQ(shopTabs, c.tabs);
        EXPECT_EQ(screen->getChildrenCount(), 0u);
        screen->removeFromParent();
    }
    EXPECT_EQ(showAlert(nullptr, "Alert word", 100), nullptr);
    towerPositions.erase("Alert word");
    towerPositions.erase("Mot d'alerte");
}

TEST_F(AlertTest, CloseOnlyCloses) {
    OkOwner* owner = OkOwner::create();
    add(owner);
    AleartMsgCommon* alert = open(owner, true, 1);
    runFor(0.6f);
    tap(alert->closeButton);
    runFor(1.5f);
    EXPECT_TRUE(shopTabs.empty());
    EXPECT_EQ(owner->oks, 0);
    EXPECT_EQ(owner->getChildrenCount(), 0u);
}

TEST_F(AlertTest, TouchesNeverReachTheScreenBelow) {
    engine::Layer* screen = engine::Layer::create();
    add(screen);
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&below](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
    open(screen, false, 0);
    runFor(0.6f);
    tapAt(engine::Vec2(100, 100));
    EXPECT_EQ(below, 0);
}

TEST_F(AlertTest, LongMessageShrinksIntoItsBox) {
    engine::Layer* screen = engine::Layer::create();
    add(screen);
    AleartMsgCommon* alert = open(screen, false, 0);
    alert->SetTextName(std::string(400, 'W'), false, 0);
    EXPECT_EQ(alert->messageLabel->getDimensions(), engine::Size(376, 122));
    EXPECT_LT(alert->messageLabel->getRenderingFontSize(), 35);
}

}  // namespace

namespace {

TEST_F(AlertTest, TouchMethodSwitchesTouchesOffForAWhile) {
    engine::Layer* screen = engine::Layer::create();
    add(screen);
    AleartMsgCommon* alert = open(screen, true, 0);
    runFor(0.6f);
    alert->Touch_Method(0.5f);
    EXPECT_FALSE(alert->isTouchEnabled());
    tap(alert->okButton);
    runFor(0.3f);
    EXPECT_TRUE(shopTabs.empty());
    runFor(0.3f);
    EXPECT_TRUE(alert->isTouchEnabled());
    tap(alert->okButton);
    runFor(0.3f);
    EXPECT_EQ(shopTabs, std::vector<int>{0});
}

}  // namespace
