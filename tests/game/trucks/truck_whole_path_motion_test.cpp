// Every built truck's last level played through by the level bot with the
// motion check and the screen check the driver runs before a touch on, so
// what each dish's way shows is judged as a player sees it at every state: every storage tapped
// before a dish waits for it, then the level played to its win (toppings onto plates and on to
// finished dishes, cookers plated, drinks poured), then a fresh kitchen's cookers fed and left
// through cooked to burnt where the level lets food burn. The steps come
// from the kitchen's station registry alone; a step a kitchen has no
// station for is not played.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bot/level_bot.h"
#include "core/globals.h"
#include "core/goals.h"
#include "core/level_numbers.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_motion_fixture.h"
#include "screen_check/screen_check.h"
#include "startup/default_configuration.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"

namespace {

class KitchenWholePath : public trucktest::KitchenMotionTest,
                         public ::testing::WithParamInterface<BuiltTruck> {
protected:
    // Each storage slot in play tapped once, judged a moment after each tap.
    void tapEveryStorage() {
        for (const Station& s : layer->getStations().all()) {
            if (s.role != StationRole::Storage) continue;
            for (MSSprite* slot : s.slots)
                if (slot && slot->isRunning() && inPlay(s, slot)) {
                    tap(slot);
                    runFor(0.3f);
                    judge("a storage tapped before any order: " + screen_check::describeNode(slot));
                }
        }
    }

    // Food in a cooker's state: how far it has come.
    enum class Food { None, Raw, Cooked, Burnt };
    static Food foodOn(const MSSprite* slot) {
        if (slot->getIsBurned()) return Food::Burnt;
        if (slot->getIsItemReady()) return Food::Cooked;
        return slot->getIsBusy() ? Food::Raw : Food::None;
    }
    struct CookCounts {
        int slots = 0, raw = 0, cooked = 0, burnt = 0;
        bool mayBurn = true;
    };

    // Each cooker fed from every storage that starts it, a tap a slot, then
    // left cooking until its food is cooked and, where the level lets food
    // burn, burnt (60 s at most): each state judged as it is reached.
    CookCounts cookThroughEveryCooker() {
        const StationRegistry& stations = layer->getStations();
        std::vector<MSSprite*> slots;
        for (const Station& c : stations.all()) {
            if (c.role != StationRole::Cooker) continue;
            for (MSSprite* slot : c.slots)
                if (slot && inPlay(c, slot)) slots.push_back(slot);
            for (const Station* feeder : bot::storagesOf(stations, c))
                for (MSSprite* slot : c.slots)
                    if (slot && inPlay(c, slot) && feeder->slots[0] &&
                        feeder->slots[0]->isRunning()) {
                        tap(feeder->slots[0]);
                        runFor(0.3f);
                    }
        }
        judge("food put in every cooker");
        const bool mayBurn = !levelRestricts(kGoalNoBurn);
        const Food last = mayBurn ? Food::Burnt : Food::Cooked;
        std::vector<Food> reached(slots.size(), Food::None);
        for (float t = 0; t < 60; t += 0.25f) {
            bool waiting = false;
            for (std::size_t k = 0; k < slots.size(); ++k) {
                const Food now = foodOn(slots[k]);
                if (now > reached[k]) {
                    reached[k] = now;
                    judge(std::string(now == Food::Raw      ? "raw"
                                      : now == Food::Cooked ? "cooked"
                                                            : "burnt") +
                          " in " + screen_check::describeNode(slots[k]));
                }
                waiting = waiting || (reached[k] != Food::None && reached[k] < last);
            }
            if (!waiting && t > 1) break;
            runFor(0.25f);
        }
        CookCounts counts;
        counts.slots = int(slots.size());
        counts.mayBurn = mayBurn;
        for (Food f : reached) {
            counts.raw += f >= Food::Raw;
            counts.cooked += f >= Food::Cooked;
            counts.burnt += f == Food::Burnt;
        }
        return counts;
    }
};

TEST_P(KitchenWholePath, EveryDishsWayShowsItsMotions) {
    const auto started = std::chrono::steady_clock::now();
    watchMotions("KitchenWholePath", GetParam().name);
    if (HasFatalFailure()) return;
    wholeCheck = true;
    loadCommonSheets();
    bootTruck(GetParam().number);
    enterLastLevelOwningEverything(1);
    const int level = WhichLevel;
    ASSERT_NE(startKitchen(2.0f), nullptr);
    judge("idle");
    tapEveryStorage();

    bot::LevelBot player(*this, layer);
    std::string lastTap = "the level's start";
    int taps = 0;
    player.onTap = [&](float, MSSprite* s) {
        judge("after " + lastTap);
        lastTap = s ? "a tap on " + screen_check::describeNode(s) : "a tap closing a message";
        ++taps;
    };
    const bot::LevelResult r = player.play(level, 1, 400);
    judge("after " + lastTap);
    EXPECT_TRUE(r.won) << r.why;

    enterLevel(level, 1);
    ASSERT_NE(startKitchen(0.5f), nullptr);
    const CookCounts cooked = cookThroughEveryCooker();
    finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::printf(
        "[whole path] %s: %d taps in %.0f s of play; cooker slots %d: raw %d cooked %d "
        "burnt %d%s; %.1f s\n",
        GetParam().name, taps, r.seconds, cooked.slots, cooked.raw, cooked.cooked, cooked.burnt,
        cooked.mayBurn ? "" : " (nothing may burn)", took.count());
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenWholePath, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
