// A customer left unserved on a late level shows how it feels: its figure
// plays its Sad look while its patience is in the sad band and its Angry look
// in the angry band, each long enough to be seen, before it walks out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/globals.h"
#include "core/level_numbers.h"
#include "engine/skeleton.h"
#include "game/level/level_fixture.h"
#include "game/trucks/config_fixture.h"
#include "trucks/built_trucks.h"

namespace leveltest {
namespace {

// Every patience the late levels' tables give (seconds): the shortest,
// 17 s, and each whole second up to the longest; the bands start at their
// own points of the figure's idle cycle for each.
constexpr int kShortestLatePatience = 17;
constexpr int kLongestLatePatience = 30;
// The least a person must see a mood for it to read.
constexpr float kSeenFor = 1.0f;

struct Visit {
    int seat = -1;
    float sad = 0;    // seconds shown Sad while in the sad band
    float angry = 0;  // seconds shown Angry while in the angry band
    bool seated = false;
    bool left = false;
};

using LatePatienceTables = coretest::CoreTest;

class LevelMoods : public LevelTest, public ::testing::WithParamInterface<int> {
protected:
    // The bubble's band by its bar, as the bubble's rule reads it.
    static int bandOf(float percent) { return percent >= 30 ? 1 : (percent >= 15 ? 2 : 3); }

    static std::string showing(const Character* ch) {
        const engine::TrackEntry* e = ch->getSkeleton()->getCurrent(0);
        return e ? e->animation : std::string();
    }
};

TEST_P(LevelMoods, AnUnservedCustomerShowsSadThenAngryBeforeItLeaves) {
    const float patience = float(GetParam());
    // A coin goal over four customers, none lost on purpose: each one who
    // runs out of patience walks out.
    build({{1, 0}, {100, 4}, {{kDonut}, {kDonut}, {kDonut}, {kDonut}}, 5, 97, patience, 1, 1});
    panel->StartCustEntry();
    CustomerLayer* layer = panel->getCustomerLayer();
    ASSERT_NE(layer, nullptr);
    std::array<Visit, CustomerLayer::kCharacters> visits{};
    const float dt = engine::testing::Harness::kFrame;
    const int frames = int((patience + 20) / dt);
    for (int f = 0; f < frames; ++f) {
        step();
        for (int i = 0; i < CustomerLayer::kCharacters; ++i) {
            Character* ch = layer->getCharacter(i);
            ASSERT_NE(ch, nullptr);
            ASSERT_NE(ch->getSkeleton(), nullptr) << "customer " << i << " has no figure";
            Visit& v = visits[i];
            if (ch->isActive && !ch->isWalking) {
                v.seated = true;
                v.seat = ch->getCharacterPlace();
            }
            if (!v.seated || v.left) continue;
            if (!ch->isActive) {
                v.left = true;
                continue;
            }
            const CustPopup* b = bubble(v.seat);
            if (!b->isOrderShown) continue;
            const int band = bandOf(b->getCustPercentage());
            const std::string anim = showing(ch);
            if (band == 2 && anim == "Sad") v.sad += dt;
            if (band == 3 && anim == "Angry") v.angry += dt;
        }
    }
    int customers = 0;
    for (int i = 0; i < CustomerLayer::kCharacters; ++i) {
        const Visit& v = visits[i];
        if (!v.seated) continue;
        ++customers;
        EXPECT_TRUE(v.left) << "customer " << i << " never left";
        EXPECT_GE(v.sad, kSeenFor) << "customer " << i << " at seat " << v.seat << ", " << patience
                                   << " s of patience: Sad shown " << v.sad << " s";
        EXPECT_GE(v.angry, kSeenFor)
            << "customer " << i << " at seat " << v.seat << ", " << patience
            << " s of patience: Angry shown " << v.angry << " s";
    }
    EXPECT_EQ(customers, 4);
}

INSTANTIATE_TEST_SUITE_P(LatePatiences, LevelMoods,
                         ::testing::Range(kShortestLatePatience, kLongestLatePatience + 1));

// The patience every tier of every level past the first ten sets, read
// through each built truck's own configuration: none is shorter than the
// moods above are played at.
TEST_F(LatePatienceTables, NoLateLevelIsShorterThanTheMoodsArePlayedAt) {
    storeStandardLevelCounts();
    float shortest = 1e9f;
    std::string where;
    for (const BuiltTruck& built : builtTrucks()) {
        TableTruckConfig* cfg = trucktest::registerBuiltTruck(built.number);
        ASSERT_NE(cfg, nullptr) << built.name;
        for (int local = 1; local <= cfg->getTables().levelCount; ++local) {
            const int global = globalLevelOf(built.number, local);
            if (global <= 10) continue;  // the first ten levels show no mood
            for (int tier = 1; tier <= 3; ++tier) {
                CustWaitTime = 0;
                cfg->setLevelTarget(global, tier);
                if (CustWaitTime < shortest) {
                    shortest = CustWaitTime;
                    where = std::string(built.name) + " level " + std::to_string(local) + " tier " +
                            std::to_string(tier);
                }
            }
        }
    }
    EXPECT_FLOAT_EQ(shortest, float(kShortestLatePatience)) << where;
}

}  // namespace
}  // namespace leveltest
