// Each built truck's last level played as a player has it, its kitchen
// checked by the screen check (as the scripts run it in play) in each state
// a player sees: as the customers come, while every machine runs, with every plate, bowl and glass
// full, with food burnt, and after a pause and its Continue (the screen the driver checks again
// then, what moves passed over). Every item is at its top upgrade level; the storages are tapped
// round after round, the cooked food plated, then each cooker fed once more and left until its food
// burns. Every name still reads (its letters large enough and standing out), every order's
// dishes stand inside their bubble, below the level's top panel, and every picture the kitchen
// shows in one of these states and hides in another is drawn: a person sees the state change.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/sprite_sheets.h"
#include "core/truck_dispatch.h"
#include "engine/node_query.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "level/walkthrough.h"
#include "screen_check/screen_check.h"
#include "support/screen_usable.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/truck_layer.h"

namespace {

class PlayedKitchen : public trucktest::KitchenTest,
                      public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        // The common sheets start-up loads: the order bubbles' pictures.
        for (const char* sheet :
             {"QorCommon_UI_1.plist", "QorCommon_UI_2.plist", "QorCommon_UI_3.plist"})
            addSpriteFramesFromSheet(sheet);
        bootTruck(GetParam().number);
        enterLastLevelOwningEverything(3);
        // Neither the customers nor the level's time or guests run out
        // while the kitchen fills: no second-chance offer covers it.
        CustWaitTime = 1000;
        if (LevelGoalValue.size() >= 2) LevelGoalValue[1] = 100000;
        // Nor does burnt food end it: the level's rule against burning or
        // throwing (its third goal) is left out.
        if (LevelGoalType.size() > 2) LevelGoalType.resize(2);
        if (LevelGoalValue.size() > 2) LevelGoalValue.resize(2);
        layer = startKitchen();
    }

    std::vector<const Station*> stations(StationRole role) const {
        std::vector<const Station*> out;
        for (const Station& s : layer->getStations().all())
            if (s.role == role) out.push_back(&s);
        return out;
    }
    float longest(bool withBurn) {
        float most = 1;
        for (const Station& s : layer->getStations().all()) {
            if (s.item < 0) continue;
            const Item item = cfg->getItemDetails(s.item);
            const int level = getItemLevel(truck, s.item);
            float t = float(listAt(item.time, level, 0));
            if (withBurn) t += float(listAt(item.burnTime, level, 0));
            most = std::max(most, t);
        }
        return most;
    }
    // A tap on every storage and topping pan, as a player fills the kitchen.
    void tapStorages() {
        for (StationRole role : {StationRole::Storage, StationRole::Topping})
            for (const Station* s : stations(role))
                for (MSSprite* slot : s->slots)
                    if (isUsable(slot)) {
                        tap(slot);
                        break;
                    }
    }
    // Each cooked, unburnt portion tapped onto its dish, and each machine
    // tapped (a boiler empties its eggs into their bowl, a mixer starts).
    void plateCooked() {
        for (const Station* s : stations(StationRole::Machine))
            for (MSSprite* slot : s->slots)
                if (isUsable(slot)) {
                    tap(slot);
                    runFor(0.4f);
                }
        for (const Station* s : stations(StationRole::Cooker))
            for (MSSprite* slot : s->slots)
                if (isUsable(slot) && slot->getIsItemReady() && !slot->getIsBurned()) {
                    tap(slot);
                    runFor(0.4f);
                }
    }
    // A made dish of each row that goes into a cooker (a tart into the oven).
    void loadCookers() {
        for (const Station* s : stations(StationRole::Dish)) {
            if (s->dish.loadsInto < 0) continue;
            for (MSSprite* dish : s->slots)
                if (isUsable(dish) && dish->getActionStep() > 0 && !dish->getIsBusy()) {
                    tap(dish);
                    break;
                }
        }
    }
    // The screen check as the driver runs it in a kitchen in play, the
    // tutorial's message and hands drawn over the play on purpose: pieces in
    // flight are judged unless `inFlight` is off (the driver's check of a
    // screen it comes back to).
    void expectKitchenReads(const char* state, bool inFlight = true) {
        SCOPED_TRACE(state);
        noteShownPictures(state);
        screen_check::ScreenCheckOptions options;
        options.mustShowName = {"class=CustPopup/name=OrderDish"};
        options.uncoveredIn = {"name=kitchen"};
        options.judgeInFlight = inFlight;
        options.clearMotion = true;
        // A name a person reads at arm's length in a played kitchen: larger
        // than the least the check asks of any screen. An order's dish gives
        // the top of its icon to its parts' chips, which say what to cook,
        // and writes a long name down to 8 px under them (a little less in a
        // bubble of three, drawn smaller than the icon's own size).
        options.leastCapital = 7.5f;
        options.mayCover = {"frame=HintPopup.png", "frame=HintHand1.png", "frame=HintHand2.png",
                            "frame=HintHandGlow.png"};
        test_support::expectScreenUsable(options);
    }
    // Each picture of the scene, shown (it and all that carry it visible, not
    // faded out) or hidden in each state checked, by the picture it draws.
    struct ShownOrHidden {
        std::string shownIn;
        bool hidden = false;
    };
    std::map<std::pair<const engine::Node*, std::string>, ShownOrHidden> pictureStates;
    void noteShownPictures(const char* state) {
        std::vector<std::pair<engine::Node*, bool>> todo{{scene(), true}};
        while (!todo.empty()) {
            auto [n, carried] = todo.back();
            todo.pop_back();
            const bool shown = carried && n->isVisible() && n->getDisplayedOpacity() > 0;
            for (engine::Node* c : n->getChildren()) todo.push_back({c, shown});
            if (std::string(n->getClassName()) != "Sprite") continue;
            ShownOrHidden& seen = pictureStates[{n, n->getDisplayFrameName()}];
            if (!shown)
                seen.hidden = true;
            else if (seen.shownIn.empty())
                seen.shownIn = state;
        }
    }
    // The pictures shown in one state and hidden in another that the asset
    // set draws clear: a state a person cannot see.
    // (One line a picture, however many of the kitchen's plates draw it.)
    void expectStatePicturesDrawn() {
        std::map<std::string, std::string> faults;
        for (const auto& [key, seen] : pictureStates) {
            if (seen.shownIn.empty() || !seen.hidden) continue;
            const screen_check::PictureInfo* info = test_support::assetPictures().find(key.second);
            if (!info || !screen_check::drawnClear(*info)) continue;
            const engine::Node* parent = key.first->getParent();
            faults.emplace(key.second,
                           " (on " +
                               (parent ? parent->getDisplayFrameName() : std::string("nothing")) +
                               ") shows " + seen.shownIn);
        }
        for (const auto& [frame, where] : faults)
            ADD_FAILURE() << frame << where << " and hides in another state, but is drawn clear";
    }
    // Each machine tapped as a player starts it (a mixer, a boiler), left
    // running a moment.
    void startMachines() {
        for (const Station* s : stations(StationRole::Machine))
            for (MSSprite* slot : s->slots)
                if (isUsable(slot)) tap(slot);
        runFor(0.5f);
    }
    // The level paused and played on, as a player does.
    void pauseAndContinue() {
        ASSERT_TRUE(tap("frame=PATPPAUSE.png"));
        runFor(1);
        ASSERT_TRUE(tap("class=PauseScreen/text=Continue"));
        runFor(1);
        ASSERT_EQ(engine::findNode(scene(), "class=PauseScreen"), nullptr);
    }
    // Whether a visible picture of the slot's food (a piece of the slot, or
    // one whose centre lies inside the slot's box: food the kitchen lays
    // over it) writes "Burnt": a person reads that the food burnt, not only
    // a dark shape. A slot's own piece may stand out of its box (toast pops
    // up out of its toaster). `shown` lists the pictures there, for the
    // fault's line.
    bool saysBurnt(engine::Node* slot, std::string& shown) {
        const engine::Rect box = engine::worldBoundingBox(slot);
        std::vector<engine::Node*> todo{scene()};
        while (!todo.empty()) {
            engine::Node* n = todo.back();
            todo.pop_back();
            if (!n->isVisible()) continue;
            for (engine::Node* c : n->getChildren()) todo.push_back(c);
            const std::string frame = n->getDisplayFrameName();
            if (n->getDisplayedOpacity() == 0) continue;
            const engine::Rect drawn = engine::worldBoundingBox(n);
            if (frame.empty() || drawn.size.width <= 0 ||
                !(box.containsPoint(drawn.center()) || isPieceOf(n, slot)))
                continue;
            const screen_check::PictureInfo* info = test_support::assetPictures().find(frame);
            if (info && info->shows == "Burnt") return true;
            shown += " " + frame;
        }
        return false;
    }
    static bool isPieceOf(const engine::Node* n, const engine::Node* slot) {
        for (const engine::Node* p = n; p; p = p->getParent())
            if (p == slot) return true;
        return false;
    }
    int burnt() const {
        int n = 0;
        for (const Station* s : stations(StationRole::Cooker))
            for (MSSprite* slot : s->slots) n += isUsable(slot) && slot->getIsBurned();
        return n;
    }
};

TEST_P(PlayedKitchen, EveryPlayedStatePassesTheScreenCheck) {
    ASSERT_NE(layer, nullptr);
    // The level's opening message closes at a tap, and the customers come.
    runFor(1);
    for (engine::Node* n : engine::findNodes(scene(), "class=Walkthrough"))
        if (static_cast<Walkthrough*>(n)->isTapToClose()) {
            tapAt(engine::Vec2(568, 320));
            break;
        }
    runFor(3);
    expectKitchenReads("as the customers come");
    startMachines();
    expectKitchenReads("while every machine runs");
    for (int round = 0; round < 4; ++round) {
        tapStorages();
        if (round == 0) {
            runFor(0.5f);
            expectKitchenReads("while the food cooks");
        }
        runFor(longest(false) + 0.3f);
        plateCooked();
    }
    tapStorages();
    loadCookers();
    runFor(longest(true) + 0.5f);
    EXPECT_GT(burnt(), 0) << "no food burnt: the check sees no burnt look";
    for (const Station* s : stations(StationRole::Cooker))
        for (MSSprite* slot : s->slots)
            if (std::string shown; isUsable(slot) && slot->getIsBurned() && !saysBurnt(slot, shown))
                ADD_FAILURE() << "burnt food of " << slot->getDisplayFrameName() << " (identity "
                              << slot->getIdentity() << ") writes no \"Burnt\": it shows" << shown;
    // The orders read where they stand: each dish inside its bubble and below
    // the level's top panel (a late three-dish order's top dish too).
    // (The panel's picture has room for a third goal, or not.)
    std::vector<engine::Node*> panels = engine::findNodes(scene(), "frame=PATPBG.png");
    if (panels.empty()) panels = engine::findNodes(scene(), "frame=PATPBG_2.png");
    ASSERT_FALSE(panels.empty());
    const float panelFoot = engine::worldBoundingBox(panels[0]).getMinY();
    int orders = 0;
    for (engine::Node* bubble : engine::findNodes(scene(), "frame=CMNCustPopup.png")) {
        const engine::Rect b = engine::worldBoundingBox(bubble);
        for (engine::Node* dish : engine::findNodes(bubble, "name=OrderDish")) {
            const engine::Rect d = engine::worldBoundingBox(dish);
            const std::string what = dish->getDisplayFrameName();
            ++orders;
            EXPECT_TRUE(d.getMinX() >= b.getMinX() - 0.5f && d.getMaxX() <= b.getMaxX() + 0.5f &&
                        d.getMinY() >= b.getMinY() - 0.5f && d.getMaxY() <= b.getMaxY() + 0.5f)
                << what << " stands out of its bubble";
            EXPECT_LE(d.getMaxY(), panelFoot + 0.5f) << what << " reaches under the top panel";
        }
    }
    EXPECT_GT(orders, 0) << "no order shows";
    expectKitchenReads("full and burnt");
    pauseAndContinue();
    expectKitchenReads("after a pause and its Continue", false);
    expectStatePicturesDrawn();
}

INSTANTIATE_TEST_SUITE_P(Trucks, PlayedKitchen, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
