/*
 * Checks the ten world maps without a window: which shops, boards and key panel they show for a
 * given progress, where taps lead, how the celebration is timed, and whether building in parts
 * changes the result. Most tests walk a table of cases or all the worlds, set progress, enter the
 * map, then read its nodes or the calls the fixture recorded. Progress and recorded calls outlive
 * a loop turn, so loops that depend on them set or clear them anew each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/key_progress.h"
#include "core/ms_sprite.h"
#include "engine/actions_interval.h"
#include "engine/label.h"
#include "engine/node_query.h"
#include "game/worldmap/worldmap_fixture.h"
#include "support/staged_tree.h"
#include "worldmap/world_maps.h"

namespace {

using maptest::MapTest;

class WorldMapTest : public MapTest {};

// Every map builds headless and shows one shop per truck of its world, each
// in the picture its lock state calls for.
TEST_F(WorldMapTest, EachMapShowsItsTrucksLockedOrOpenByTheKeys) {
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        const WorldRow& row = worldRow(world);
        WorldMap* map = enter(world);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(RunningWorld, world);
        EXPECT_EQ(RunningTruck, row.firstTruck());
        // Entering a world unlocks its first truck even for a player without keys, which is why
        // slot 0 is the open one below.
        EXPECT_EQ(getTruckStatus(row.firstTruck()), 1);
        for (int slot = 0; slot < static_cast<int>(row.slots.size()); ++slot) {
            SCOPED_TRACE(row.slots[slot].truck);
            MSSprite* shop = map->getShop(slot);
            ASSERT_NE(shop, nullptr);
            // A fresh player holds no keys: only a world's first shop is open
            // (world 1's first needs none).
            const bool open = slot == 0;
            // Opacity carries the lock state: 255 is open and 254 locked, a difference the eye
            // cannot see, so the pictures are checked as well.
            EXPECT_EQ(shop->getOpacity(), open ? 255 : 254);
            const char* picture = open ? row.slots[slot].openImage : row.slots[slot].lockImage;
            EXPECT_EQ(shop->getDisplayFrameName(), picture);
            EXPECT_EQ(find(std::string("frame=") + picture) != nullptr, true);
        }
    }
}

TEST_F(WorldMapTest, ShopsOpenOnceTheKeysOfTheTrucksBeforeThemAreHeld) {
    // openSlots lists slots, not trucks: {9, 31, 10} expects slots 0 to 2 of world 9, which are
    // trucks 29 to 31. Keys in the last unlocked truck do not matter to its own shop, as {3, 9, 0}
    // shows with truck 9 open and empty.
    struct Case {
        int world;
        int lastUnlocked;
        int keysInLast;
        std::vector<int> openSlots;
    };
    // clang-format off
    const Case cases[] = {
        {1, 2, 5, {0, 1}},
        {1, 4, 29, {0, 1, 2, 3}},
        {3, 9, 0, {0, 1}},
        {4, 11, 0, {0}},          // keys of world 3 not finished: only the first shop
        {9, 31, 10, {0, 1, 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Packs the case into one number for failure messages: world 3 with truck 9 reads 309.
        SCOPED_TRACE(c.world * 100 + c.lastUnlocked);
        progressTo(c.lastUnlocked, c.keysInLast);
        WorldMap* map = enter(c.world);
        ASSERT_NE(map, nullptr);
        for (int slot = 0; slot < static_cast<int>(map->row().slots.size()); ++slot) {
            const bool open =
                std::find(c.openSlots.begin(), c.openSlots.end(), slot) != c.openSlots.end();
            EXPECT_EQ(map->getShop(slot)->getOpacity(), open ? 255 : 254) << "slot " << slot;
        }
    }
}

TEST_F(WorldMapTest, KeyPanelStandsOnlyBesideTheNextTruckOfThisWorld) {
    struct Case {
        int world;
        int lastUnlocked;
        int keysInLast;
        bool panel;
        engine::Vec2 pos;
    };
    // clang-format off
    const Case cases[] = {
        {1, 1, 3, true, {667, 267}},   // a new player: beside the noodle shop
        {1, 4, 0, false, {}},          // the next truck is in world 2
        {2, 4, 30, true, {500, 253}},  // entering world 2 unlocks truck 5
        {3, 11, 0, false, {}},
        {5, 17, 0, true, {641, 444}},
        {10, 35, 0, false, {}},
        {9, 29, 0, true, {533, 223}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world * 100 + c.lastUnlocked);
        progressTo(c.lastUnlocked, c.keysInLast);
        WorldMap* map = enter(c.world);
        ASSERT_NE(map, nullptr);
        // The panel belongs to the truck after the furthest one reached. With truck 4 reached that
        // is truck 5, which stands in world 2, so world 1 has no panel.
        engine::Node* panel = map->getMapLayer()->getChildByTag(kKeyPanelTag);
        ASSERT_EQ(panel != nullptr, c.panel);
        if (!panel) continue;
        EXPECT_EQ(panel->getPosition(), c.pos);
        auto* label = panel->getChildByName<engine::Label*>("KeyLabel");
        ASSERT_NE(label, nullptr);
        // Built from the same key functions the game offers, so this checks that the label joins
        // the right two counts; literal figures are checked in the next test.
        const std::string expected =
            std::to_string(getAllCollectedKeys()) + "/" +
            std::to_string(getRequiredKeyToUnlockTruck(getReachTruck() + 1));
        EXPECT_EQ(label->getString(), expected);
        // The label's tag holds the count it last showed, so text and tag must change together.
        EXPECT_EQ(label->getTag(), getAllCollectedKeys());
    }
}

TEST_F(WorldMapTest, KeyLabelFollowsTheCountOnlyWhenAsked) {
    progressTo(1, 2);
    WorldMap* map = enter(1);
    // Looks the label up afresh on each call, so no pointer is kept should the panel be replaced.
    auto label = [&] {
        return map->getMapLayer()
            ->getChildByTag(kKeyPanelTag)
            ->getChildByName<engine::Label*>("KeyLabel");
    };
    runFor(1.1f);  // the panel's one late look has passed
    setLevelKeyAnim(1, 3, 3);
    runFor(1);
    // One second after the third key is stored the label still shows two: nothing polls the count,
    // and KeyLabelChange has to be called.
    EXPECT_EQ(label()->getString(), "2/10");
    map->KeyLabelChange();
    EXPECT_EQ(label()->getString(), "3/10");
    EXPECT_EQ(label()->getTag(), 3);
}

TEST_F(WorldMapTest, BoardsLightUpForUnlockedTrucksOnly) {
    progressTo(2, 0);
    WorldMap* map = enter(1);
    const auto& boards = map->getNamePanels();
    ASSERT_EQ(boards.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool open = i < 2;
        EXPECT_EQ(boards[i]->getDisplayFrameName(),
                  open ? "TS_TruckNamePanel.png" : "TS_NewBoard.png");
        // Both light nodes exist on locked boards too; only their visibility tells the states
        // apart.
        EXPECT_EQ(boards[i]->getChildByName("Light")->isVisible(), open);
        EXPECT_EQ(boards[i]->getChildByName("LightBack")->isVisible(), open);
    }
    EXPECT_EQ(boards[2]->getLocalZOrder(), 11);  // world 1 draws its third board on top
}

// Where a shop and an arrow overlap, worlds 1 and 2 act on the shop and the
// others on the arrow.
TEST_F(WorldMapTest, OverlappingTapGoesToTheShopOrTheArrowByWorld) {
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        popups.clear();
        openedTrucks.clear();
        WorldMap* map = enter(world);
        MSSprite* shop = map->getShop(0);
        MSSprite* arrow = map->getNextWorldArrow();
        const engine::Vec2 spot = centreOf(shop);
        // Moves the arrow by the gap between the two centres rather than to the spot itself, since
        // a node's position marks its anchor, which need not be the middle of its box.
        arrow->setPosition(arrow->getPosition() + (spot - centreOf(arrow)));
        tapAt(spot);
        const bool shopsFirst = worldRow(world).tapOrder == TapOrder::ShopsFirst;
        // Pins the table as well: a changed tapOrder fails here even if the map follows it
        // faithfully.
        EXPECT_EQ(shopsFirst, world <= 2);
        if (shopsFirst) {
            EXPECT_EQ(openedTrucks, std::vector<int>{worldRow(world).firstTruck()});
            EXPECT_TRUE(popups.empty());
        } else {
            EXPECT_TRUE(openedTrucks.empty());
            ASSERT_EQ(popups.size(), 1u);
            EXPECT_EQ(popups[0].id, PopupId::NotEnoughKeys);
            // The arrow asks for the keys of the world's last truck, as those lead to the next
            // world.
            EXPECT_EQ(popups[0].truck, worldRow(world).lastTruck());
            EXPECT_FALSE(popups[0].flag);
        }
    }
}

TEST_F(WorldMapTest, LockedShopAsksForKeysAndBusyMapsIgnoreTaps) {
    WorldMap* map = enter(3);
    const engine::Vec2 falafel = centreOf(map->getShop(1));
    tapAt(falafel);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].id, PopupId::NotEnoughKeys);
    EXPECT_EQ(popups[0].truck, 9);
    // The flag tells the two requests apart: a locked shop passes true, the next-world arrow
    // false.
    EXPECT_TRUE(popups[0].flag);

    // A state in which the map must ignore taps, with the steps that bring it about and end it.
    struct Gate {
        const char* what;
        std::function<void()> set;
        std::function<void()> clear;
    };
    // Any action running on the map layer counts as a world change, so a plain five-second delay
    // is enough to imitate one.
    const Gate gates[] = {
        {"hint", [] { isHintAvailable = true; }, [] { isHintAvailable = false; }},
        {"hub button", [this] { hubBusy = true; }, [this] { hubBusy = false; }},
        {"world change", [map] { map->getMapLayer()->runAction(engine::DelayTime::create(5)); },
         [map] { map->getMapLayer()->stopAllActions(); }},
    };
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.what);
        popups.clear();
        g.set();
        tapAt(falafel);
        EXPECT_TRUE(popups.empty());
        g.clear();
        // The same tap must work once the gate is lifted; otherwise the silence above could come
        // from a missed spot.
        tapAt(falafel);
        EXPECT_EQ(popups.size(), 1u);
    }
}

TEST_F(WorldMapTest, OpenShopOpensItsTruck) {
    progressTo(9, 0);
    WorldMap* map = enter(3);
    tapAt(centreOf(map->getShop(1)));
    EXPECT_EQ(openedTrucks, std::vector<int>{9});
    // Entering world 3 had set this to truck 8, so the 9 comes from the tap.
    EXPECT_EQ(RunningTruck, 9);
}

TEST_F(WorldMapTest, NextArrowNeedsTheWorldsKeys) {
    struct Case {
        int world;
        bool enoughKeys;
    };
    const Case cases[] = {{1, false}, {1, true}, {4, false}, {4, true}, {10, false}, {10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world * 10 + c.enoughKeys);
        popups.clear();
        const WorldRow& row = worldRow(c.world);
        // The trucks before the last are complete in both variants, so only the last truck's keys
        // decide whether the arrow leads on.
        progressTo(row.lastTruck(), c.enoughKeys ? getTruckLevels(row.lastTruck()) : 0);
        WorldMap* map = enter(c.world);
        tapAt(centreOf(map->getNextWorldArrow()));
        tapAt(centreOf(map->getNextWorldArrow()));  // a second tap while the change is due
        if (!c.enoughKeys) {
            // Without enough keys no change is pending, so both taps are answered with a popup of
            // their own.
            ASSERT_EQ(popups.size(), 2u);
            EXPECT_EQ(popups[0].id, PopupId::NotEnoughKeys);
            EXPECT_EQ(popups[0].truck, row.lastTruck());
            EXPECT_FALSE(popups[0].flag);
            continue;
        }
        if (c.world == 10) {  // the last world offers the chooser at once
            // Only the first popup is checked, not how many came: no world change holds back the
            // second tap here.
            ASSERT_FALSE(popups.empty());
            EXPECT_EQ(popups[0].id, PopupId::WorldChooser);
            EXPECT_EQ(popups[0].truck, 0);
            EXPECT_EQ(map->getChildByTag(kLoadingOverlayTag), nullptr);
            continue;
        }
        EXPECT_TRUE(popups.empty());
        EXPECT_EQ(map->getChildByTag(kLoadingOverlayTag), nullptr);
        // The change is delayed: the overlay is missing right after the tap and up by 0.35 s, with
        // RunningWorld already moved on.
        runFor(0.35f);
        EXPECT_NE(map->getChildByTag(kLoadingOverlayTag), nullptr);
        EXPECT_EQ(RunningWorld, c.world + 1);
        runFor(0.5f);
        EXPECT_EQ(RunningWorld, c.world + 1);  // the second tap went nowhere
    }
}

TEST_F(WorldMapTest, PreviousArrowLeadsBackWithoutAKeyCheck) {
    // World 1 has nothing before it, so callers must expect null from getPrevWorldArrow there.
    EXPECT_EQ(enter(1)->getPrevWorldArrow(), nullptr);
    // A player without any keys stands in world 6 here, and the way back to world 5 still opens.
    WorldMap* map = enter(6);
    tapAt(centreOf(map->getPrevWorldArrow()));
    runFor(0.35f);
    EXPECT_EQ(RunningWorld, 5);
    EXPECT_TRUE(popups.empty());
}

// The celebration: touches off, boards and key panel rebuilt at 0.6 s,
// touches back with the gift box at 2.25 s.
TEST_F(WorldMapTest, CelebrationRunsItsTimeline) {
    // The gift is withheld for a truck that opens the map's own world, such as 5 on map 2 or 33 on
    // map 10, but truck 1 on map 1 does get one. The next arrow pulses when the truck opens the
    // following world, such as 5 on map 1.
    struct Case {
        int world;
        int truck;
        bool gift;
        bool pulse;
    };
    // clang-format off
    const Case cases[] = {
        {1, 2, true, false}, {1, 1, true, false}, {1, 5, true, true},
        {2, 5, false, false}, {3, 10, true, false}, {3, 12, true, true},
        {6, 20, false, false}, {9, 33, true, true}, {10, 33, false, false}, {10, 36, true, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world * 100 + c.truck);
        gifts = 0;
        WorldMap* map = enter(c.world);
        runFor(1);
        map->activeTruckAnimation(c.truck);
        EXPECT_FALSE(touchesOn());
        // The old panel goes at once, so for the first 0.6 s there is none, whatever the reached
        // truck.
        EXPECT_EQ(map->getMapLayer()->getChildByTag(kKeyPanelTag), nullptr);
        // The looks fall close on either side of each mark: 0.55 and 0.65 s around the rebuild,
        // then 2.15 and 2.3 s around the end.
        runFor(0.55f);
        EXPECT_EQ(map->getMapLayer()->getChildByTag(kKeyPanelTag), nullptr);
        runFor(0.1f);
        // slotOf gives a negative number for a truck of another world, in which case no panel may
        // come back.
        const bool panelDue = map->row().slotOf(getReachTruck() + 1) >= 0;
        EXPECT_EQ(map->getMapLayer()->getChildByTag(kKeyPanelTag) != nullptr, panelDue);
        runFor(1.5f);
        EXPECT_FALSE(touchesOn());
        EXPECT_EQ(gifts, 0);
        runFor(0.15f);
        EXPECT_TRUE(touchesOn());
        EXPECT_EQ(gifts, c.gift ? 1 : 0);
        EXPECT_EQ(map->getNextWorldArrow()->getNumberOfRunningActions() > 0, c.pulse);
    }
}

TEST_F(WorldMapTest, CelebrationOpensALockedShopInPlace) {
    progressTo(9, 0);  // truck 9 the newest, none of its keys yet
    WorldMap* map = enter(3);
    MSSprite* chicken = map->getShop(2);
    ASSERT_EQ(chicken->getOpacity(), 254);
    // The keys arrive after the map was built, so the shop of truck 10 is still drawn locked until
    // the celebration opens it.
    for (int level = 1; level <= 30; ++level) setLevelKeyAnim(9, level, 3);
    map->activeTruckAnimation(10);
    // The shop is changed, not replaced, so pointers to it taken before the celebration stay good.
    EXPECT_EQ(map->getShop(2), chicken);
    EXPECT_EQ(chicken->getOpacity(), 255);
    EXPECT_EQ(chicken->getDisplayFrameName(), "TS3ChickenShop1.png");
    EXPECT_NE(find("frame=TS3ChickenShop2.png"), nullptr);  // its hopping stack
}

TEST_F(WorldMapTest, BuildersAddNothingToAnOpenShop) {
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        const WorldRow& row = worldRow(world);
        // Opens every shop of the world, the state in which running the builders again must leave
        // the child counts as they are.
        progressTo(row.lastTruck(), getTruckLevels(row.lastTruck()));
        WorldMap* map = enter(world);
        const std::size_t onMap = map->getMapLayer()->getChildrenCount();
        std::vector<std::size_t> onShops;
        for (int slot = 0; slot < static_cast<int>(row.slots.size()); ++slot)
            onShops.push_back(map->getShop(slot)->getChildrenCount());
        // Repeats the building work on a finished map; a builder that added its decorations
        // without checking would raise one of the counts.
        map->RefreshTruck();
        for (int slot = 0; slot < static_cast<int>(row.slots.size()); ++slot) {
            map->buildShop(slot);
            EXPECT_EQ(map->getShop(slot)->getChildrenCount(), onShops[slot]) << "slot " << slot;
        }
        EXPECT_EQ(map->getMapLayer()->getChildrenCount(), onMap);
    }
}

// A map built a part at a time, as under the loading overlay, comes out as
// the one built at once: the same nodes in the same order, and the same keys
// counted (the world's second truck is complete, so the check for trucks
// whose keys are all collected opens the third).
TEST_F(WorldMapTest, MapBuiltInPartsMatchesTheOneBuiltAtOnce) {
    using Factory = engine::Scene* (*)();
    const Factory maps[] = {
        &TruckSelection::createScene,   &TruckSelectionW2::createScene,
        &TruckSelectionW3::createScene, &TruckSelectionW4::createScene,
        &TruckSelectionW5::createScene, &TruckSelectionW6::createScene,
        &TruckSelectionW7::createScene, &TruckSelectionW8::createScene,
        &TruckSelectionW9::createScene, &TruckSelectionW10::createScene,
    };
    for (int world = 1; world <= 10; ++world) {
        SCOPED_TRACE(world);
        // The second truck holds all its keys while the third is still locked, so the build itself
        // has an unlock to make.
        const int complete = worldRow(world).slots[1].truck;
        int parts = 0;
        auto build = [&](bool inParts) {
            // Building unlocks a truck and so alters the progress; without this reset the second
            // build would start from another state than the first.
            progressTo(complete, getTruckLevels(complete));
            const std::string tree = test_support::builtTree([&] { return maps[world - 1](); },
                                                             inParts, inParts ? &parts : nullptr);
            EXPECT_EQ(getTruckStatus(complete + 1), 1);
            // The key count is appended to the tree's text, so one string comparison covers both.
            return tree + std::to_string(getAllCollectedKeys());
        };
        const std::string direct = build(false);
        EXPECT_EQ(build(true), direct);
        // Guards against a split build that really ran in one go: there must be more parts than
        // shops.
        EXPECT_GT(parts, static_cast<int>(worldRow(world).slots.size()));
    }
}

TEST_F(WorldMapTest, SceneNamesAndLockPictures) {
    EXPECT_EQ(TruckSelectionW7::createScene()->getName(), "TruckSelectionW7");
    WorldMap* map = enter(7);
    EXPECT_EQ(map->getLockTruckImg(24), "TS7ChickenKebabDisable.png");
    EXPECT_EQ(map->getLockTruckImg(23), "TSW7BiryaniShop_1.png");
    EXPECT_EQ(map->getLockTruckImg(26), "");
}

}  // namespace

namespace {

// World 10's night sky: nineteen stars, hidden at first; the larger ones
// fade in and out, the smaller ones blink four to seven times in a row.
TEST_F(WorldMapTest, WorldTenStarsTwinkleByTheirSize) {
    progressTo(33, 0);
    WorldMap* map = enter(10);
    ASSERT_NE(map, nullptr);
    // What is seen of one star over the run. lit stays set once the star has shown, and wasVisible
    // holds the previous frame's state so that changes can be counted.
    struct Star {
        engine::Node* node;
        bool large;
        bool lit = false;
        int visibilityChanges = 0;
        bool wasVisible = true;
    };
    std::vector<Star> stars;
    for (engine::Node* child : map->getMapLayer()->getChildren()) {
        if (child->getDisplayFrameName() != "TSW7Star.png") continue;
        EXPECT_EQ(child->getOpacity(), 0);
        // Scales run from 0.2 up to 0.6, and 0.4 divides the small stars from the large.
        EXPECT_GE(child->getScale(), 0.2f);
        EXPECT_LT(child->getScale(), 0.6f);
        stars.push_back({child, child->getScale() > 0.4f});
    }
    ASSERT_EQ(stars.size(), 19u);
    for (int frame = 0; frame < 60 * 4; ++frame) {
        step();
        for (Star& s : stars) {
            // Both are needed: a star can be visible yet fully clear, or opaque but hidden in the
            // middle of a blink.
            if (s.node->getOpacity() > 0 && s.node->isVisible()) s.lit = true;
            if (s.node->isVisible() != s.wasVisible) ++s.visibilityChanges;
            s.wasVisible = s.node->isVisible();
        }
    }
    for (const Star& s : stars) {
        SCOPED_TRACE(testing::Message()
                     << "star at " << s.node->getPositionX() << "," << s.node->getPositionY());
        EXPECT_TRUE(s.lit);
        // A blink hides the star and shows it again, so four make about eight changes; asking for
        // seven leaves room for one lost at either end.
        if (s.large)
            EXPECT_EQ(s.visibilityChanges, 0) << "a large star fades, it never blinks";
        else
            EXPECT_GE(s.visibilityChanges, 7) << "a small star blinks at least four times";
    }
}

}  // namespace
