#pragma once

#include <functional>
#include <vector>

#include "core/currency.h"
#include "core/globals.h"
#include "core/progress.h"
#include "core/sprite_sheets.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "game/level/level_fixture.h"
#include "level/boost_top_panel.h"
#include "level/booster_advice_hooks.h"
#include "level/level_hints.h"
#include "level/results/target_popup.h"
#include "level/walkthrough.h"

namespace levelbtest {

// The generated placeholder pictures and the common sheets, so sprites have
// their real names and sizes (taps land on real boxes).
inline std::vector<std::string> useGameAssets() {
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> saved = files->getSearchPaths();
#ifdef GAME_ASSET_DIR
    files->setSearchPaths({GAME_ASSET_DIR});
#endif
    for (const char* sheet :
         {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
        addSpriteFramesFromSheet(sheet);
    return saved;
}

// A test truck with its level controller and the booster bar on top, as a
// truck scene builds them.
class BarTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        savedSearchPaths = useGameAssets();
        isAppComeFromBackground = false;
        IsWalkThroughCreated = false;
        IsComboHintRunning = false;
        IsBoosterUsedInPlayarea = false;
        HintIdentity = -1;
        SelectedHintActivity = -1;
        BannerAdDisplay = false;
        NotchPixel = 0;
        // Truck 5 has been visited: no welcome unless a test asks for one.
        store::setInt(level_hints::introHintKey(5), 1);
        // Likewise the booster tutorials, unless a test wants one.
        for (int booster : level_hints::kTutorialBoosters)
            store::setInt(level_hints::boostHintKey(booster), 1);
    }
    void TearDown() override {
        resetBoosterAdviceHooks();
        LevelTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths);
    }

    static leveltest::LevelSetup plainLevel() {
        leveltest::LevelSetup s;
        s.goals = {0, 0};
        s.values = {3, 3};
        s.orders = {{leveltest::kDonut}, {leveltest::kDonut}, {leveltest::kDonut}};
        return s;
    }

    BoostTopPanel* buildBar(const leveltest::LevelSetup& s, const std::vector<int>& enabled = {}) {
        for (int id : enabled) GLV::getInstance()->enableBooster(id);
        build(s);
        bar = BoostTopPanel::create();
        truck->addChild(bar, 100, kTagBoosterBar);
        step();
        return bar;
    }

    // The player's highest level, as a global number (trucks 1 to 3 have
    // 10, 20 and 30 levels).
    static void setReach(int global) {
        int before = 0;
        for (int truck : {1, 2, 3}) {
            const int count = getTruckLevels(truck);
            if (global <= before) break;
            setTruckStatus(truck, 1);
            setReachLevel(truck, std::min(global - before, count));
            before += count;
        }
    }
    static void setCount(int booster, int n) { store::setInt(keys::boosterCount(booster), n); }
    static void setDiamonds(int n) {
        DECDiamond(getDiamond(), true);
        INCDiamond(n, true);
    }

    // Steps frame by frame until the condition holds; the frames it took, or
    // -1 when it never did.
    int framesUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        for (int f = 0; f <= maxFrames; ++f) {
            if (done()) return f;
            step();
        }
        return -1;
    }

    template <class T>
    T* childOf(engine::Node* parent) const {
        for (engine::Node* child : parent->getChildren())
            if (auto* t = dynamic_cast<T*>(child)) return t;
        return nullptr;
    }
    TargetPopup* goalPopup() const { return childOf<TargetPopup>(bar); }
    Walkthrough* overlay() const { return childOf<Walkthrough>(bar); }

    // Runs the level start through the goal popup to the controller's start.
    void startLevel() {
        ASSERT_GE(framesUntil([this] { return truck->hintChecks > 0; }), 0) << dumpTree();
    }
    bool barPaused() const { return director()->getScheduler()->isTargetPaused(bar); }

    BoostTopPanel* bar = nullptr;
    std::vector<std::string> savedSearchPaths;
};

}  // namespace levelbtest
