// What a kitchen sprite holds, as a script names it: the order picture of a
// finished dish, and nothing for anything else.
#include "level/held_dish.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/ms_sprite.h"
#include "engine/node.h"
#include "game/level/level_fixture.h"

namespace leveltest {
namespace {

using HeldDish = LevelTest;

TEST_F(HeldDish, OnlyAReadyUnburntDishOfTheRunningTruckIsHeld) {
    trucktest::runTruck(5);
    RecipeStart = kDonut;
    RecipeEnd = kPie;
    struct Case {
        const char* what;
        int recipe;
        bool ready, burnt;
        const char* picture;
    };
    const Case cases[] = {
        {"a finished cake", kCake, true, false, "T5_502_1"},
        {"a cake not yet finished", kCake, false, false, ""},
        {"a burnt cake", kCake, true, true, ""},
        {"a cooker's own food, an item", 7, true, false, ""},
        {"nothing on it", -1, true, false, ""},
    };
    for (const Case& c : cases) {
        MSSprite* plate = MSSprite::create();
        plate->setAll(0, 0, false, c.burnt, c.ready, 0, c.recipe);
        EXPECT_EQ(heldDishPicture(plate), c.picture) << c.what;
    }
    // A node that is no kitchen sprite holds nothing.
    EXPECT_EQ(heldDishPicture(engine::Node::create()), "");
    EXPECT_EQ(heldDishPicture(nullptr), "");
}

}  // namespace
}  // namespace leveltest
