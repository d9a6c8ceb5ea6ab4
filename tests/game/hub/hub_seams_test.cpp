// Every seam of the game is installed by its registration: after
// registerGameContent no hook of any hooks set is empty or still the
// do-nothing placeholder of core/hooks.h.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "bridge/account_hooks.h"
#include "bridge/record_hooks.h"
#include "core/aleart_msg_common.h"
#include "core/cloud_save_hooks.h"
#include "core/hooks.h"
#include "core/hub_hooks.h"
#include "events/event_registry.h"
#include "game/hub/hub_fixture.h"
#include "level/booster_advice_hooks.h"
#include "level/results/result_hooks.h"
#include "levelselect/level_select_hooks.h"
#include "online/online_hooks.h"
#include "support/aggregate_fields.h"
#include "worldmap/map_hooks.h"

namespace {

template <class T>
struct IsHook : std::false_type {};
template <class Sig>
struct IsHook<std::function<Sig>> : std::true_type {};

// The numbers (1 = the first field) of the set's hooks that no owner installed.
template <class Hooks>
std::string uninstalled(const Hooks& hooks) {
    std::string missing;
    int field = 0;
    aggregate::forEachField(hooks, [&](const auto& hook) {
        ++field;
        if constexpr (IsHook<std::decay_t<decltype(hook)>>::value)
            if (isUnset(hook)) missing += " " + std::to_string(field);
    });
    // Every set holds hooks only: all of it was walked.
    EXPECT_EQ(field * sizeof(std::function<void()>), sizeof(Hooks));
    return missing;
}

using HubSeams = hubtest::HubTest;

TEST_F(HubSeams, TheGamesRegistrationInstallsEveryHook) {
    EXPECT_EQ(uninstalled(mapHooks()), "") << "MapHooks";
    EXPECT_EQ(uninstalled(resultHooks()), "") << "ResultHooks";
    EXPECT_EQ(uninstalled(hubHooks()), "") << "HubHooks";
    EXPECT_EQ(uninstalled(levelSelectHooks()), "") << "LevelSelectHooks";
    EXPECT_EQ(uninstalled(cloudSaveHooks()), "") << "CloudSaveHooks";
    EXPECT_EQ(uninstalled(onlineHooks()), "") << "OnlineHooks";
    EXPECT_EQ(uninstalled(boosterAdviceHooks()), "") << "BoosterAdviceHooks";
    EXPECT_EQ(uninstalled(alertHooks()), "") << "AlertHooks";
    EXPECT_EQ(uninstalled(events::eventOpeners()), "") << "EventOpeners";
    EXPECT_EQ(uninstalled(bridge::recordHooks()), "") << "RecordHooks";
    EXPECT_EQ(uninstalled(bridge::accountHooks()), "") << "AccountHooks";
}

// The check itself: a set left at its defaults is reported, hook by hook.
TEST(HubSeamsCheck, ReportsTheHooksLeftAtTheirPlaceholders) {
    resetMapHooks();
    EXPECT_EQ(uninstalled(mapHooks()), " 1 2 3 4 5 6");
    mapHooks().openGiftBox = [](engine::Node*) {};
    EXPECT_EQ(uninstalled(mapHooks()), " 1 2 3 4 5");
    resetMapHooks();
}

}  // namespace
