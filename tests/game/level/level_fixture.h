#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/globals.h"
#include "core/glv.h"
#include "engine/file_utils.h"
#include "engine/scene.h"
#include "engine/sprite_frame.h"
#include "game/core/core_fixture.h"
#include "game/core/fake_truck_config.h"
#include "game/trucks/running_truck.h"
#include "level/cust_popup.h"
#include "level/customer_layer.h"
#include "level/level_links.h"
#include "level/pa_top_panel.h"
#include "level/truck_scene.h"

namespace leveltest {

// The smallest truck scene: it hosts the level controller and, asked for its
// tutorial, has none.
class TestTruck : public engine::Layer, public TruckScene {
public:
    ENGINE_CREATE_FUNC(TestTruck);
    void checkForHint() override {
        ++hintChecks;
        if (auto* c = getChildByTag<PATopPanel*>(kTagLevelController)) c->PAHintOverCallback();
    }
    int getTruckNumber() const override { return number; }
    int number = 5;
    int hintChecks = 0;
};

constexpr int kDonut = 501;
constexpr int kCake = 502;
constexpr int kPie = 503;

struct LevelSetup {
    std::vector<int> goals;
    std::vector<int> values;
    std::vector<std::vector<int>> orders;
    int truck = 5;
    int level = 97;  // global: truck 5, local level 7; customers get impatient
    float patience = 20;
    float first = 3;
    float next = 4.5f;
};

// A booted engine with a test truck in the running scene and the level
// controller built for a level the test describes.
class LevelTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        storeStandardLevelCounts();
        GLV::getInstance()->resetAll();
        GLV::getInstance()->setEarnCoin(0);
        GLV::getInstance()->setFailReason(-1);
        for (auto& order : CustOrder) order.clear();
        BPE_FlowerCust.clear();
        isHintAvailable = false;
        isLikeCustomer = false;
        LanguageID = 0;
        Multiplier = 0;
        WidthAdjust = HeightAdjust = 0;
        IPAD_ADJUST = 0;
        useBuiltAssets();
        auto& cfg = trucks.add(5);
        cfg.recipes = {{kDonut, {0}}, {kCake, {0, 1}}, {kPie, {0, 1, 2}}};
    }

    // The placeholder assets the build generates beside the tests, so names,
    // frames and sounds resolve as in the game.
    static void useBuiltAssets() {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        const auto dir = exe.parent_path().parent_path() / "assets";
        if (ec || !std::filesystem::exists(dir / "QorCommon_UI_2.plist", ec)) return;
        engine::FileUtils::getInstance()->addSearchPath(dir.string());
        for (const char* sheet :
             {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }

    PATopPanel* build(const LevelSetup& s) {
        LevelGoalType = s.goals;
        LevelGoalValue = s.values;
        for (std::size_t i = 0; i < s.orders.size(); ++i) CustOrder[i] = s.orders[i];
        trucktest::runTruck(s.truck);
        WhichLevel = s.level;
        CustWaitTime = s.patience;
        FCustSpawn = s.first;
        NextCustTime = s.next;
        truck = TestTruck::create();
        truck->number = s.truck;
        add(truck);
        panel = PATopPanel::create();
        truck->addChild(panel, 9, kTagLevelController);
        step();
        return panel;
    }

    // A customer at the slot, order showing, as a tutorial would stage it.
    void seatNow(int slot) {
        panel->callGenerateCustDirect(slot);
        step(2);
    }

    MSSprite* dish(int recipe) {
        MSSprite* d = MSSprite::create();
        d->setReceipe(recipe);
        d->setPosition(500, 200);
        truck->addChild(d);
        return d;
    }

    CustPopup* bubble(int slot) const { return panel->getCustPopup(slot); }
    int waitingCount() const {
        int n = 0;
        for (int s = 0; s < 4; ++s)
            if (bubble(s)->isOccupied && bubble(s)->isOrderShown && !bubble(s)->isDone) ++n;
        return n;
    }
    std::string resultClass() const {
        engine::Node* n = truck->getChildByTag(kTagResultPopup);
        return n ? n->getGameClassName() : "";
    }

    coretest::FakeTrucks trucks;
    TestTruck* truck = nullptr;
    PATopPanel* panel = nullptr;
};

}  // namespace leveltest
