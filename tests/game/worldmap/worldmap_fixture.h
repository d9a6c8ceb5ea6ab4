/*
 * Gives the world map tests a booted engine, map hooks that record their calls, and helpers to set
 * progress, enter a world and find a tap point. Progress is normally set before entering, because
 * a map takes the lock state of its shops from it. The recorded calls gather in the
 * public-to-tests members until a test clears them, and teardown undoes the global state that
 * setup changed.
 */
#pragma once

#include <string>
#include <vector>

#include "core/currency_counter.h"
#include "core/globals.h"
#include "core/popup_ids.h"
#include "core/progress.h"
#include "core/truck_worlds.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "game/core/core_fixture.h"
#include "worldmap/map_hooks.h"
#include "worldmap/world_map.h"
#include "worldmap/world_redirect.h"
#include "worldmap/world_table.h"

namespace maptest {

// One recorded openPopup call; the hook's string argument is not kept.
struct PopupCall {
    PopupId id;
    int truck;
    bool flag;
};

// The engine booted with the standard level counts and a stand-in hub bar
// whose calls are recorded.
class MapTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // FileUtils is shared by the whole process, so the paths are kept for TearDown to put
        // back.
        savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
#ifdef GAME_ASSET_DIR
        engine::FileUtils::getInstance()->setSearchPaths({GAME_ASSET_DIR});
#endif
        storeStandardLevelCounts();
        isIphone5 = true;  // no vertical squeeze, so design points hit what they show
        WidthAdjust = 0;
        isHintAvailable = false;
        // The hooks are global and the lambdas below hold this fixture's pointer, so they must be
        // reset before the fixture dies.
        MapHooks& s = mapHooks();
        s.createHubBar = [] {
            engine::Node* hub = engine::Layer::create();
            hub->setName(kHubBarName);
            return hub;
        };
        s.openPopup = [this](engine::Node*, PopupId id, int truck, const std::string&, bool flag) {
            popups.push_back({id, truck, flag});
        };
        s.openTruck = [this](engine::Node*, int truck) { openedTrucks.push_back(truck); };
        // Reads the member at call time, so a test can flip hubBusy while the map is up.
        s.hubBusy = [this](engine::Node*) { return hubBusy; };
        s.openGiftBox = [this](engine::Node*) { ++gifts; };
    }
    void TearDown() override {
        resetMapHooks();
        isHintAvailable = false;
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
        CoreTest::TearDown();
    }

    // Trucks 1..last unlocked, every key of the trucks before it collected,
    // and keysInLast keys of the last; the trucks after it as new.
    static void progressTo(int last, int keysInLast) {
        // Wipes every truck first, so a second call in the same test leaves nothing of the earlier
        // progress.
        for (int t = 1; t <= kTruckCount; ++t) {
            setTruckStatus(t, 0);
            for (int level = 1; level <= getTruckLevels(t); ++level) setLevelKeyAnim(t, level, 0);
        }
        for (int t = 1; t <= last; ++t) {
            setTruckStatus(t, 1);
            // progressTo(6, 30) fills trucks 1 to 5 and gives truck 6 thirty keys; keysInLast is
            // not clamped to the truck's level count.
            const int keys = t < last ? getTruckLevels(t) : keysInLast;
            for (int level = 1; level <= keys; ++level) setLevelKeyAnim(t, level, 3);
        }
    }

    WorldMap* enter(int world) {
        RedirectToWorld(world);
        // One frame lets the redirected scene take over before its children are searched. The map
        // returned belongs to that scene, so fetch a new pointer after entering again.
        step();
        for (engine::Node* child : scene()->getChildren())
            if (auto* map = dynamic_cast<WorldMap*>(child)) return map;
        return nullptr;
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        // Taken in world space, so the transforms of the node's parents are already counted in the
        // tap point.
        const engine::Rect box = engine::worldBoundingBox(node);
        return {box.getMidX(), box.getMidY()};
    }

    static bool touchesOn() {
        return engine::Director::getInstance()->getEventDispatcher()->isEnabled();
    }

    std::vector<PopupCall> popups;
    std::vector<int> openedTrucks;
    int gifts = 0;
    bool hubBusy = false;

private:
    std::vector<std::string> savedSearchPaths_;
};

}  // namespace maptest
