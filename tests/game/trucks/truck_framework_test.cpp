// The shared kitchen pieces on a small fixture kitchen: one cooker slot, a
// row of dishes, a stock, a batch machine and a tappable sprite, with an item
// table of its own, so each rule is tested once for every truck.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/double_tap.h"
#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "game/core/core_vis_fixture.h"
#include "level/walkthrough.h"
#include "trucks/framework/burning_batch.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/counted_stock.h"
#include "trucks/framework/glass_line.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/glass_pours.h"
#include "trucks/framework/hit_rects.h"
#include "trucks/framework/holding_storage.h"
#include "trucks/framework/inner_slots.h"
#include "trucks/framework/input_cooker.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/routed_pan.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

constexpr int kTruck = 35;  // not built: nothing else writes its items
constexpr int kPartA = 1101, kPartB = 1102, kBase = 1103;

const ItemRow kItems[] = {
    {0, "Machine", "Machine", "", 1, {0, 10, 20}, {}, {2, 2, 2}, {}, {1, 2, 3}},
};
const TruckTables kTables{kTruck, 1, kItems, {}, {}, {}, {}, {}, {}, {}, kGlobalLevelSwitches};

// The same kitchen with every switch turned: level numbers written as the
// truck's own, no unknown-id name, empty records for ids no row holds.
const RecipeRow kRecipes[] = {{501, "Dish", "", 2, {0}, -1}};
const int kOwnStations[] = {1, 3};
const LevelRow kOwnLevels[] = {{1, 1, {1, 0}, {10, 3}, 0, 0, 20, 4, 2, 0.1f}};
const OrderRow kOwnOrders[] = {{1, 1, "501; 501"}};
const TruckTables kOwnTables{
    kTruck,
    3,
    kItems,
    kRecipes,
    {},
    {},
    {},
    kOwnStations,
    kOwnLevels,
    kOwnOrders,
    {LevelKey::Own, LevelKey::Own, LevelKey::Own, "", ItemFallback::Empty, ItemFallback::Empty}};

class FixtureConfig : public TableTruckConfig {
public:
    explicit FixtureConfig(const TruckTables& tables = kTables) : TableTruckConfig(tables) {}
};

MSSprite* box(engine::Node* parent, int identity, const engine::Vec2& at) {
    MSSprite* s = MSSprite::create();
    s->setContentSize(engine::Size(100, 100));
    s->setPosition(at);
    s->setAll(1, identity, false, false, false, 0, -1);
    parent->addChild(s);
    return s;
}

MSSprite* withParts(MSSprite* dish) {
    for (int tag : {kPartA, kPartB, kBase}) {
        MSSprite* part = MSSprite::create();
        part->setTag(tag);
        part->setVisible(false);
        dish->addChild(part);
    }
    return dish;
}

class FixtureKitchen : public KitchenScene<FixtureKitchen> {
public:
    bool init() override {
        if (!engine::Layer::init()) return false;
        soundTimer = box(this, -1, engine::Vec2(-500, -500));
        slot = box(this, 1, engine::Vec2(100, 100));
        for (int i = 0; i < 2; ++i)
            dishes.push_back(withParts(box(this, 2 + i, engine::Vec2(250 + 150 * i, 100))));
        station = box(this, 9, engine::Vec2(300, 400));
        setupPlayArea();
        return true;
    }
    void runConfigSetUps() override {}
    void setupPlayArea() override { setTapLists({}, {{station}}); }
    // The dishes as a direct-serve row: a tap on any serves a ready one.
    void serveDirectly() { setTapLists(dishes, {{station}}); }
    // Each dish a direct-serve row of its own.
    void serveInTwoRows() { setServeRows({{dishes[0]}, {dishes[1]}}, {{station}}); }
    // The dishes as a serve row tried just before tap list `place`.
    void serveAt(std::size_t place) { setServeRows({dishes}, {{slot}, {station}}, {place}); }
    void startAction(MSSprite* item) override { tapped.push_back(item->getIdentity()); }
    void resetItem(MSSprite* item) override {
        resets.push_back(item->getIdentity());
        item->setVisible(true);
        item->resetAll(false, false, false, 0, -1);
    }
    const std::vector<TutorialScript>& tutorials() const override { return scripts; }
    // The kitchen's registry and bars, for the tests that register stations.
    StationRegistry& registry() { return stations; }
    // The level back to before its start, for a test that plays it again.
    void unstart() { autoActionsStarted = false; }
    void withBars(int count) {
        playArea = this;
        createProgressBars(count, {{7, engine::Vec2(300, 300)}});
    }

    MSSprite* slot = nullptr;
    MSSprite* station = nullptr;
    std::vector<MSSprite*> dishes;
    std::vector<int> tapped, resets;
    std::vector<TutorialScript> scripts;

private:
    friend class KitchenScene<FixtureKitchen>;
    FixtureKitchen() : KitchenScene(kTruck) {}
};

class TruckFrameworkTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        setItemLevel(kTruck, 0, 2);
        cfg.setItemConfig();
        runScene(FixtureKitchen::createScene());
        kitchen = dynamic_cast<FixtureKitchen*>(scene()->getChildren().at(0));
        ASSERT_NE(kitchen, nullptr);
    }
    FixtureConfig cfg;
    FixtureKitchen* kitchen = nullptr;
};

TEST_F(TruckFrameworkTest, SwitchesReadOwnLevelsAgainstTheBaseOfNow) {
    storeStandardLevelCounts();
    FixtureConfig own(kOwnTables);
    const int base = getLevelNumPref(kTruck);
    ASSERT_GT(base, 0);
    EXPECT_EQ(own.getKeyStations(), (std::vector<int>{base + 1, base + 3}));
    own.setLevelTarget(base + 1, 1);
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{10, 3}));
    own.generateOrders(base + 1, 1);
    EXPECT_EQ(CustOrder[0], std::vector<int>{501});
    own.setCommonConfig();
    EXPECT_EQ(getItemUnlockLevel(kTruck, 501, 1), base + 2);

    // The base is read when needed: a truck before this one gets more levels.
    setTruckLevels(1, getTruckLevels(1) + 5);
    EXPECT_EQ(own.getLevelBase(), base + 5);
    EXPECT_EQ(own.getKeyStations(), (std::vector<int>{base + 6, base + 8}));
    own.setLevelTarget(base + 6, 1);
    EXPECT_EQ(LevelGoalValue, (std::vector<int>{10, 3}));
}

TEST_F(TruckFrameworkTest, SwitchesForIdsNoRowHolds) {
    FixtureConfig own(kOwnTables);
    own.setItemConfig();
    struct Case {
        FixtureConfig* cfg;
        int id;
        const char* name;  // of the record getItemDetails gives
    };
    for (const Case& c : {Case{&cfg, 5, ""}, Case{&cfg, 25, "Machine"}, Case{&cfg, -1, "Machine"},
                          Case{&own, 5, ""}, Case{&own, 25, ""}, Case{&own, 0, "Machine"}})
        EXPECT_EQ(c.cfg->getItemDetails(c.id).name, c.name) << c.id;
    EXPECT_EQ(cfg.getItemName(7), "Item");
    EXPECT_EQ(own.getItemName(7), "");
    EXPECT_EQ(own.getItemName(501), "Dish");
}

// A row's values pass the same closing guards as a call without a row: a
// dish goal pays ten, a pacing value not above 0 takes its default; and
// ICustSpawn is written only where the truck's rows set it.
const LevelRow kGuardedLevels[] = {{1, 1, {6, 0}, {8, 8}, 0, 2, 0, -1, 0, 0},
                                   {1, 2, {1, 0}, {90, 8}, 0, 1, 21, 4.5f, 3, 0.2f}};
TEST_F(TruckFrameworkTest, LevelRowsPassTheClosingGuards) {
    for (bool writes : {true, false}) {
        SCOPED_TRACE(writes ? "rows write ICustSpawn" : "rows keep ICustSpawn");
        TruckSwitches switches{.unknownName = ""};
        switches.writesICustSpawn = writes;
        const TruckTables tables{kTruck, 1,  kItems,         {}, {},      {},
                                 {},     {}, kGuardedLevels, {}, switches};
        FixtureConfig guarded(tables);
        const int base = getLevelNumPref(kTruck);
        ICustSpawn = -7;
        guarded.setLevelTarget(base + 1, 1);
        EXPECT_EQ(Multiplier, 10);
        EXPECT_FLOAT_EQ(CustWaitTime, 20);
        EXPECT_FLOAT_EQ(NextCustTime, 3);
        EXPECT_FLOAT_EQ(FCustSpawn, 2);
        EXPECT_FLOAT_EQ(TimeVariation, 0.1f);
        EXPECT_EQ(ICustSpawn, writes ? 2 : -7);
        guarded.setLevelTarget(base + 1, 2);
        EXPECT_EQ(Multiplier, 0) << "a coin goal pays each dish its own coins";
        EXPECT_FLOAT_EQ(CustWaitTime, 21);
        EXPECT_EQ(ICustSpawn, writes ? 1 : -7);
        guarded.setLevelTarget(base + 2, 1);
        EXPECT_TRUE(LevelGoalType.empty());
        EXPECT_FLOAT_EQ(NextCustTime, 4.5f) << "without a row the last level's pacing stands";
        EXPECT_EQ(ICustSpawn, writes ? 1 : -7);
    }
}

// Slots drawn at different depths pop their bars to their own scale; a
// slot the list does not reach, or a station without one, uses barScale.
TEST_F(TruckFrameworkTest, BarScalesByTheSlotsDepth) {
    MSSprite* back = box(kitchen, 4, engine::Vec2(500, 100));
    Station s{.role = StationRole::Cooker,
              .slots = {kitchen->slot, back, kitchen->station},
              .cooking = {.barScale = 0.7f}};
    EXPECT_FLOAT_EQ(s.barScaleOf(back), 0.7f);
    s.cooking.barScales = {1.0f, 0.8f};
    EXPECT_FLOAT_EQ(s.barScaleOf(kitchen->slot), 1.0f);
    EXPECT_FLOAT_EQ(s.barScaleOf(back), 0.8f);
    EXPECT_FLOAT_EQ(s.barScaleOf(kitchen->station), 0.7f);
}

// Two sprites with one identity (a griller body and the storage drawn on
// it): each keeps its own station, answers its own taps and resets, and runs
// a progress bar of its own; the identity names the one that takes taps.
TEST_F(TruckFrameworkTest, TwoSpritesOfOneIdentityEachKeepTheirOwnStation) {
    kitchen->withBars(9);
    MSSprite* body = box(kitchen, 7, engine::Vec2(300, 300));
    MSSprite* storage = box(kitchen, 7, engine::Vec2(300, 320));
    std::vector<const MSSprite*> tapped;
    kitchen->registry().add(
        {.role = StationRole::Machine, .slots = {body}, .reset = {.kind = SlotReset::StateOnly}});
    kitchen->registry().add({.role = StationRole::Storage,
                             .slots = {storage},
                             .tap = [&tapped](MSSprite* s) { tapped.push_back(s); }});
    const StationRegistry& r = kitchen->getStations();

    EXPECT_EQ(r.stationOf(body)->role, StationRole::Machine);
    EXPECT_EQ(r.stationOf(storage)->role, StationRole::Storage);
    EXPECT_EQ(r.sprite(7), storage) << "the identity names the sprite that takes taps";
    EXPECT_EQ(r.find(7)->role, StationRole::Storage);
    kitchen->TruckLayer::startAction(body);
    EXPECT_TRUE(tapped.empty()) << "the body's tap is not the storage's";
    kitchen->TruckLayer::startAction(storage);
    EXPECT_EQ(tapped, std::vector<const MSSprite*>{storage});

    body->setIsItemReady(true);
    storage->setIsItemReady(true);
    kitchen->TruckLayer::resetItem(body);
    EXPECT_FALSE(body->getIsItemReady());
    EXPECT_TRUE(storage->getIsItemReady()) << "a reset of one leaves the other";

    MSSprite* storageBar = kitchen->barOf(storage);
    MSSprite* bodyBar = kitchen->barOf(body);
    EXPECT_EQ(storageBar, kitchen->getProgressBar(7));
    ASSERT_NE(bodyBar, storageBar);
    EXPECT_EQ(bodyBar->getPosition(), storageBar->getPosition());
    kitchen->startItemProgress(storage, 2);
    kitchen->startItemProgress(body, 2);
    runFor(0.5f);
    kitchen->stopItemProgress(body);
    runFor(0.5f);
    EXPECT_GT(storageBar->getScale(), 0.5f) << "stopping one bar leaves the other running";
    EXPECT_FLOAT_EQ(bodyBar->getScale(), 0);
}

// The burn look: cooked pieces fade out and burnt ones in over the second
// half of the burn time; the first burnt piece flies alone.
TEST_F(TruckFrameworkTest, BurntPiecesFadeInAndTheFirstFliesAlone) {
    constexpr int kCooked = 1203, kBurnt = 1204;
    MSSprite* slot = kitchen->slot;
    MSSprite* cooked = layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kCooked});
    MSSprite* burnt[2] = {layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kBurnt, .visible = false}),
                          layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kBurnt, .visible = false})};
    fadeToBurnt(slot, kCooked, kBurnt, 2);
    runFor(0.9f);
    EXPECT_EQ(cooked->getOpacity(), 255);
    EXPECT_EQ(burnt[0]->getOpacity(), 0);
    runFor(1.2f);
    EXPECT_EQ(cooked->getOpacity(), 0);
    EXPECT_EQ(burnt[1]->getOpacity(), 255);
    EXPECT_EQ(burntPiece(slot, kBurnt), burnt[0]);
    EXPECT_TRUE(burnt[0]->isVisible());
    EXPECT_FALSE(burnt[1]->isVisible());
    EXPECT_EQ(burntPiece(kitchen->station, kBurnt), kitchen->station) << "no burnt piece";
}

TEST_F(TruckFrameworkTest, AStorageIsReadyAndLockedWhileItsItemIsNotOwned) {
    MSSprite* open = storageOf(kitchen, &cfg, "Fixture", 3,
                               {.at = engine::Vec2(10, 10), .z = 1, .identity = 40, .lockItem = 0});
    EXPECT_TRUE(open->getIsItemReady());
    EXPECT_EQ(open->getIdentity(), 40);
    EXPECT_EQ(open->getChildrenCount(), 2);
    EXPECT_EQ(open->getOpacity(), 255);
    setItemLevel(kTruck, 0, -1);
    cfg.setItemConfig();
    MSSprite* locked =
        storageOf(kitchen, &cfg, "Fixture", 1,
                  {.at = engine::Vec2(10, 10), .z = 1, .identity = 41, .lockItem = 0});
    EXPECT_EQ(locked->getOpacity(), 254);
    EXPECT_FALSE(locked->isVisible());
}

// A plain storage is not ready and its pieces carry no numbers; the first
// piece stands at its own z over the others.
TEST_F(TruckFrameworkTest, APlainStorageIsNotReadyAndRaisesOnlyItsFirstPiece) {
    MSSprite* plain =
        storageOf(kitchen, &cfg, "Fixture", 3,
                  {.at = engine::Vec2(10, 10), .z = 1, .identity = 42, .plain = true, .firstZ = 2});
    EXPECT_FALSE(plain->getIsItemReady());
    EXPECT_EQ(plain->getIdentity(), 42);
    ASSERT_EQ(plain->getChildrenCount(), 2);
    const int z[2] = {2, 0};
    for (int k = 0; k < 2; ++k) {
        auto* piece = static_cast<MSSprite*>(plain->getChildren().at(std::size_t(k)));
        EXPECT_EQ(piece->getLocalZOrder(), z[k]) << "piece " << k + 2;
        EXPECT_EQ(piece->getIndex(), 0) << "piece " << k + 2;
        EXPECT_EQ(piece->getTag(), slot::kKeep) << "piece " << k + 2;
    }
}

// A particle system stands on its slot where its place says; the fields
// left out put it at the slot's origin, z 0, full size, untagged, stopped.
TEST_F(TruckFrameworkTest, AnEmitterStandsWhereItsPlaceSays) {
    struct Case {
        EmitterPlace place;
        engine::Vec2 at;
        int z;
        float scale;
        int tag;
        bool running;
    };
    const Case cases[] = {
        {{}, engine::Vec2(0, 0), 0, 1, -1, false},
        {{.at = engine::Vec2(7, 8), .z = 3, .running = true}, engine::Vec2(7, 8), 3, 1, -1, true},
        {{.scale = 0.7f, .tag = 1205}, engine::Vec2(0, 0), 0, 0.7f, 1205, false},
    };
    for (const Case& c : cases) {
        engine::ValueMap definition;
        engine::ParticleSystem* p = emitter(kitchen->slot, definition, c.place);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getParent(), kitchen->slot);
        EXPECT_EQ(p->getPosition(), c.at);
        EXPECT_EQ(p->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(p->getScale(), c.scale);
        EXPECT_EQ(p->getTag(), c.tag);
        EXPECT_EQ(p->isActive(), c.running);
        p->removeFromParent();
    }
}

// A layer stands on its parent where its place says. The fields left out put
// a corner layer at the parent's origin, z 0, untagged, shown, turning about
// its centre; a centred layer stands at the parent's centre.
TEST_F(TruckFrameworkTest, ALayerStandsWhereItsPlaceSays) {
    using engine::Vec2;
    struct Case {
        CornerPlace place;
        Vec2 at;  // from the parent's origin
        int z;
        int tag;
        bool visible;
        Vec2 anchor;
    };
    const Case cases[] = {
        {{}, Vec2(0, 0), 0, -1, true, Vec2(0.5f, 0.5f)},
        {{.at = Vec2(7, 8), .z = 3, .tag = 12, .visible = false, .anchor = Vec2(0.2f, 1)},
         Vec2(7, 8),
         3,
         12,
         false,
         Vec2(0.2f, 1)},
    };
    MSSprite* parent = kitchen->slot;
    for (const Case& c : cases) {
        MSSprite* layer = cornerLayer(parent, "EmptyDot.png", c.place);
        EXPECT_EQ(layer->getParent(), parent);
        EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition()) << "placed by its corner";
        EXPECT_EQ(layer->getPosition(), c.at);
        EXPECT_EQ(layer->getLocalZOrder(), c.z);
        EXPECT_EQ(layer->getTag(), c.tag);
        EXPECT_EQ(layer->isVisible(), c.visible);
        EXPECT_EQ(layer->getAnchorPoint(), c.anchor);
        layer->removeFromParent();
    }

    MSSprite* plain = layerOn(parent, "EmptyDot.png");
    EXPECT_EQ(plain->getPosition(), Vec2(50, 50));
    EXPECT_EQ(plain->getLocalZOrder(), 0);
    EXPECT_EQ(plain->getTag(), -1);
    EXPECT_TRUE(plain->isVisible());
    MSSprite* hidden = layerOn(parent, "EmptyDot.png", {.z = 2, .tag = 14, .visible = false});
    EXPECT_EQ(hidden->getPosition(), Vec2(50, 50));
    EXPECT_EQ(hidden->getLocalZOrder(), 2);
    EXPECT_EQ(hidden->getTag(), 14);
    EXPECT_FALSE(hidden->isVisible());
    plain->removeFromParent();
    hidden->removeFromParent();
}

// Slot children found by tag: particle systems stopped and restarted, and
// only the MSSprite parts of a tag listed.
TEST_F(TruckFrameworkTest, SlotChildrenAreFoundByTheirTag) {
    constexpr int kSteam = 1205, kPart = 1300;
    MSSprite* slot = kitchen->slot;
    engine::ValueMap steam;
    engine::ParticleSystem* p =
        emitter(slot, steam, {.at = engine::Vec2(5, 5), .z = 1, .scale = 0.5f, .tag = kSteam});
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isActive());
    EXPECT_FLOAT_EQ(p->getScale(), 0.5f);
    restartParticles(slot, kSteam);
    EXPECT_TRUE(p->isActive());
    stopParticles(slot, kSteam);
    EXPECT_FALSE(p->isActive());
    restartParticles(slot, kPart);  // no system with that tag: nothing happens

    MSSprite* a = layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kPart});
    layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kPart + 1});
    MSSprite* b = layerOn(slot, "EmptyDot.png", {.z = 1, .tag = kPart});
    EXPECT_EQ(childrenTagged(slot, kPart), (std::vector<MSSprite*>{a, b}));
    EXPECT_TRUE(childrenTagged(slot, kSteam).empty()) << "a particle system is no part";
}

// A tapped topping row: the part lands on the first dish holding the base,
// once; a busy storage only ends a pending double tap.
TEST_F(TruckFrameworkTest, AToppingTapRowTopsTheFirstDishItsRuleTakes) {
    const ToppingRule onBase{kPartA, {kBase}, {}, 1};
    MSSprite* storage = kitchen->station;
    storage->setIsItemReady(true);
    Station row = toppingTapRow(kitchen, {.storage = storage,
                                          .dishes = kitchen->dishes,
                                          .rule = onBase,
                                          .sound = "extra item add.mp3"});
    EXPECT_EQ(row.role, StationRole::Topping);
    EXPECT_EQ(row.output.part, kPartA);
    MSSprite* bare = kitchen->dishes[0];
    MSSprite* based = kitchen->dishes[1];
    addPart(based, kBase);
    based->setActionStep(1);
    row.tap(storage);
    EXPECT_EQ(partCount(based, kPartA), 1);
    EXPECT_EQ(based->getActionStep(), 2);
    EXPECT_EQ(partCount(bare, kPartA), 0);
    row.tap(storage);  // one portion only: nothing changes
    EXPECT_EQ(based->getActionStep(), 2);
    storage->setIsBusy(true);
    doubletap::mark();
    row.tap(storage);
    EXPECT_FALSE(doubletap::isMarked());
}

// What a kitchen adds to a topping tap hears of every tap, a refused one
// too, after the row's own tap, with the dish the part went on.
TEST_F(TruckFrameworkTest, AToppingTapRowsThenHearsOfEveryTapAndTheDishTopped) {
    using Heard = std::vector<std::pair<MSSprite*, MSSprite*>>;
    const ToppingRule onBase{kPartA, {kBase}, {}, 1};
    MSSprite* storage = kitchen->station;
    MSSprite* based = kitchen->dishes[1];
    Heard heard;
    Station row = toppingTapRow(kitchen, {.storage = storage,
                                          .dishes = kitchen->dishes,
                                          .rule = onBase,
                                          .sound = "extra item add.mp3",
                                          .then = [&](MSSprite* s, MSSprite* d) {
                                              heard.push_back({s, d});
                                              EXPECT_TRUE(!d || partCount(d, kPartA) == 1);
                                          }});
    row.tap(storage);  // no dish holds the base
    addPart(based, kBase);
    based->setActionStep(1);
    row.tap(storage);
    storage->setIsBusy(true);
    row.tap(storage);
    EXPECT_EQ(heard, (Heard{{storage, nullptr}, {storage, based}, {storage, nullptr}}));
}

// A tapped topping row with its own look: the look, not the children,
// shows the part, and only on a dish that takes it.
TEST_F(TruckFrameworkTest, AToppingTapRowShowsItsPartWithItsOwnLook) {
    const ToppingRule onBase{kPartA, {kBase}, {}, 1};
    MSSprite* storage = kitchen->station;
    std::vector<MSSprite*> looked;
    Station row = toppingTapRow(kitchen, {.storage = storage,
                                          .dishes = kitchen->dishes,
                                          .rule = onBase,
                                          .sound = "extra item add.mp3",
                                          .motion = {.look = [&looked](MSSprite* d) {
                                              looked.push_back(d);
                                              addPart(d, kPartA);
                                          }}});
    row.tap(storage);
    EXPECT_TRUE(looked.empty()) << "no dish holds the base";
    MSSprite* based = kitchen->dishes[1];
    addPart(based, kBase);
    based->setActionStep(1);
    row.tap(storage);
    EXPECT_EQ(looked, std::vector<MSSprite*>{based});
    EXPECT_EQ(partCount(based, kPartA), 1);
    EXPECT_EQ(based->getActionStep(), 2);
}

// A topping tap tells a running lesson what its row says: nothing, that its
// storage was tapped once the part went on, or that what the lesson waits
// for happened (once the part went on, or whether or not it did).
TEST_F(TruckFrameworkTest, AToppingTapTellsARunningLessonWhatItsRowSays) {
    const ToppingRule onBase{kPartA, {kBase}, {}, 1};
    MSSprite* storage = kitchen->station;
    struct Case {
        const char* what;
        ToppingLesson lesson;
        bool takes;   // a dish holds the base
        bool hinted;  // the lesson's step waits for this storage
        int moves;    // steps the lesson moves on
    };
    const Case cases[] = {
        {"a silent row", ToppingLesson::Silent, true, true, 0},
        {"the hinted storage tapped", ToppingLesson::Tapped, true, true, 1},
        {"another storage tapped", ToppingLesson::Tapped, true, false, 0},
        {"the hinted storage with no dish to top", ToppingLesson::Tapped, false, true, 0},
        {"a part that went on", ToppingLesson::PartOn, true, false, 1},
        {"no part went on", ToppingLesson::PartOn, false, false, 0},
        {"no part, but either way", ToppingLesson::Always, false, false, 1},
    };
    int recipe = 900;
    for (const Case& c : cases) {
        MSSprite* dish = withParts(box(kitchen, 60, engine::Vec2(700, 100)));
        if (c.takes) {
            addPart(dish, kBase);
            dish->setActionStep(1);
        }
        const int waitsFor = c.hinted ? storage->getIdentity() : 77;
        const TutorialRow step{.hintIdentity = waitsFor, .scale = 1};
        kitchen->scripts = {{recipe++, {step, step, step}, [] { return true; }}};
        kitchen->checkForHint();
        ASSERT_EQ(kitchen->getHintStep(), 1) << c.what;
        Station row = toppingTapRow(kitchen, {.storage = storage,
                                              .dishes = {dish},
                                              .rule = onBase,
                                              .sound = "extra item add.mp3",
                                              .lesson = c.lesson});
        row.tap(storage);
        EXPECT_EQ(partCount(dish, kPartA), c.takes ? 1 : 0) << c.what;
        EXPECT_EQ(kitchen->getHintStep(), 1 + c.moves) << c.what;
    }
}

// A machine's done moves a running lesson on a step before its own onDone
// runs, a batch machine's and a per-slot filler's alike, unless its hooks
// opt out (a truck that steps the lesson itself, or never).
TEST_F(TruckFrameworkTest, AMachineDoneStepsTheLessonBeforeItsHookUnlessItOptsOut) {
    struct Case {
        const char* what;
        bool perSlot;  // a per-slot filler, else a batch machine
        bool hintWhenDone;
        int moves;  // steps the lesson moves on
    };
    const Case cases[] = {
        {"a batch machine", false, true, 1},
        {"a batch machine that opts out", false, false, 0},
        {"a per-slot filler", true, true, 1},
        {"a per-slot filler that opts out", true, false, 0},
    };
    int recipe = 920;
    for (const Case& c : cases) {
        const TutorialRow step{.hintIdentity = 77, .scale = 1};
        kitchen->scripts = {{recipe++, {step, step, step}, [] { return true; }}};
        kitchen->checkForHint();
        ASSERT_EQ(kitchen->getHintStep(), 1) << c.what;
        int stepInHook = -1;
        std::optional<BatchMachine> batch;
        std::optional<PerSlotFiller> filler;
        if (c.perSlot) {
            PerSlotFiller::Hooks hooks;
            hooks.onDone = [&](int) { stepInHook = kitchen->getHintStep(); };
            hooks.hintWhenDone = c.hintWhenDone;
            const std::vector<MSSprite*> machines{kitchen->slot}, glasses{kitchen->dishes[0]};
            filler.emplace(kitchen, &cfg, 0, machines, glasses, hooks);
            ASSERT_TRUE(filler->start()) << c.what;
        } else {
            BatchMachine::Hooks hooks;
            hooks.onDone = [&] { stepInHook = kitchen->getHintStep(); };
            hooks.hintWhenDone = c.hintWhenDone;
            batch.emplace(kitchen, &cfg, 0, kitchen->slot, kitchen->dishes, hooks);
            ASSERT_TRUE(batch->start()) << c.what;
        }
        runFor(0.5f);
        EXPECT_EQ(kitchen->getHintStep(), 1) << c.what << ": not before it is done";
        runFor(2.0f);
        EXPECT_EQ(stepInHook, 1 + c.moves) << c.what << ": the hook sees the step";
        EXPECT_EQ(kitchen->getHintStep(), 1 + c.moves) << c.what;
    }
}

// A lesson's offset moves its circle on the screen, or, where the row says,
// within the target's parent, squeezed with it (a tablet's kitchen height).
TEST_F(TruckFrameworkTest, ALessonsOffsetIsOnTheScreenOrInTheTargetsParent) {
    engine::Node* squeezed = engine::Node::create();
    squeezed->setScaleY(0.75f);
    kitchen->addChild(squeezed);
    MSSprite* target = box(squeezed, 40, engine::Vec2(200, 200));
    struct Case {
        const char* what;
        bool inParent;
        engine::Vec2 want;
    };
    const Case cases[] = {
        {"on the screen", false, engine::Vec2(210, 190)},
        {"in the parent", true, engine::Vec2(210, 180)},
    };
    int recipe = 950;
    for (const Case& c : cases) {
        const TutorialRow step{.hintIdentity = 40,
                               .target = [target] { return target; },
                               .offsetX = 10,
                               .offsetY = 40,
                               .offsetInParent = c.inParent};
        kitchen->scripts = {{recipe++, {step, step}, [] { return true; }}};
        kitchen->checkForHint();
        auto* overlay = dynamic_cast<Walkthrough*>(kitchen->getChildByTag(1233));
        ASSERT_NE(overlay, nullptr) << c.what;
        const engine::Vec2 at = overlay->convertToWorldSpace(overlay->getStencil(0)->getPosition());
        EXPECT_NEAR(at.x, c.want.x, 0.01f) << c.what;
        EXPECT_NEAR(at.y, c.want.y, 0.01f) << c.what;
    }
}

// A piece given its own pivot keeps its picture where it lay, scaled or
// not; one placed by its corner stays put.
TEST_F(TruckFrameworkTest, APivotMovesNoPicture) {
    auto lowerLeft = [](const engine::Node* n) {
        const engine::Size size = n->getContentSize();
        return n->getPosition() -
               engine::Vec2(n->getAnchorPoint().x * size.width * n->getScaleX(),
                            n->getAnchorPoint().y * size.height * n->getScaleY());
    };
    MSSprite* piece = box(kitchen, -1, engine::Vec2(300, 200));
    piece->setScale(0.5f);
    const engine::Vec2 before = lowerLeft(piece);
    pivotAt(piece, engine::Vec2(0.1f, 0.35f));
    EXPECT_EQ(piece->getAnchorPoint(), engine::Vec2(0.1f, 0.35f));
    EXPECT_NEAR(lowerLeft(piece).x, before.x, 1e-3f);
    EXPECT_NEAR(lowerLeft(piece).y, before.y, 1e-3f);
    MSSprite* cornered = box(kitchen, -1, engine::Vec2(0, 0));
    cornered->setIgnoreAnchorPointForPosition(true);
    pivotAt(cornered, engine::Vec2(0.6f, 0.65f));
    EXPECT_EQ(cornered->getPosition(), engine::Vec2(0, 0));
}

// A storage's hop as its values say: which pieces hop, when each starts
// and how high, and what the storage itself does meanwhile.
TEST_F(TruckFrameworkTest, AStorageHopsThePiecesItsValuesName) {
    struct Case {
        const char* what;
        StorageHop hop;
        // Each of the five pieces' start (s), -1: it stays put.
        std::array<float, 5> starts;
        float swell;  // the storage's scale at 0.05 s
    };
    const float t = 0.2f;
    const Case cases[] = {
        {"the plain hop: each piece one stagger after the one before",
         {.stagger = 0.1f, .time = t},
         {0.1f, 0.2f, 0.3f, -1, 0.4f},  // piece 4 is already moving
         1.025f},
        {"the first at once, pieces 2 to 5 only, the one named \"NoJump\" left",
         {.stagger = 0.1f,
          .time = t,
          .firstAtOnce = true,
          .stays = "NoJump",
          .from = 2,
          .body = StorageHop::Body::Still},
         {-1, 0, -1, -1, 0.1f},
         1},
        {"only the pieces named \"Jump\", restarted",
         {.stagger = 0.1f,
          .time = t,
          .firstAtOnce = true,
          .only = "Jump",
          .restart = true,
          .body = StorageHop::Body::Still},
         {-1, 0, -1, 0.1f, -1},
         1},
        {"no pieces: only the storage squashes",
         {.stagger = 0.1f, .time = t, .body = StorageHop::Body::Squash, .pieces = false},
         {-1, -1, -1, -1, -1},
         0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MSSprite* storage = box(kitchen, 90, engine::Vec2(500, 300));
        std::vector<MSSprite*> pieces;
        for (int i = 0; i < 5; ++i) {
            MSSprite* p = MSSprite::create();
            p->setIgnoreAnchorPointForPosition(true);  // a corner layer: home at (0, 0)
            storage->addChild(p);
            pieces.push_back(p);
        }
        pieces[1]->setName("Jump");
        pieces[2]->setName("NoJump");
        pieces[3]->setName("Jump");
        pieces[3]->runAction(engine::DelayTime::create(5));
        hopStorage(storage, c.hop);
        step(1);  // the frame that starts the actions moves them by nothing
        step(3);
        EXPECT_NEAR(storage->getScaleX(), c.swell, 0.03f);
        // Half a hop after each one's start it is up; just before, it is home.
        int frame = 3;
        std::vector<std::pair<float, int>> looks;
        for (int i = 0; i < 5; ++i)
            if (c.starts[i] >= 0) {
                if (c.starts[i] >= 0.1f) looks.push_back({c.starts[i] - 0.04f, -(i + 1)});
                looks.push_back({c.starts[i] + t / 2, i + 1});
            }
        std::sort(looks.begin(), looks.end());
        for (auto [at, which] : looks) {
            const int due = static_cast<int>(std::lround(at * 60));
            if (due > frame) step(due - frame), frame = due;
            MSSprite* piece = pieces[std::abs(which) - 1];
            if (which > 0)
                EXPECT_GT(piece->getPositionY(), 5) << "piece " << which << " at " << at;
            else
                EXPECT_EQ(piece->getPositionY(), 0) << "piece " << -which << " at " << at;
        }
        runFor(1);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pieces[i]->getPositionY(), 0) << "piece " << i + 1 << " lands home";
            if (c.starts[i] < 0 && i != 3) {
                EXPECT_EQ(pieces[i]->getNumberOfRunningActions(), 0u) << "piece " << i + 1;
            }
        }
        storage->removeFromParent();
    }
}

// A part's entry: its pieces count present at once, and grow in one after
// another (the first, where asked, taking full size after a wait); by default
// they show at full size.
TEST_F(TruckFrameworkTest, APartEntersTheDishAsItsValuesSay) {
    MSSprite* dish = kitchen->dishes[0];
    for (int i = 0; i < 2; ++i) {
        MSSprite* part = MSSprite::create();
        part->setTag(kPartB);
        part->setVisible(false);
        dish->addChild(part);
    }
    std::vector<MSSprite*> pieces = childrenTagged(dish, kPartB);
    ASSERT_EQ(pieces.size(), 3u);
    enterPart(dish, kPartB,
              {.grow = {.time = 0.2f, .ease = Easing::Plain},
               .jump = {.time = 0.2f, .height = 30},
               .pace = {.stagger = 0.2f, .firstAfter = 0.3f}});
    for (MSSprite* p : pieces) EXPECT_TRUE(p->isVisible() && p->getActionStep() == 1);
    step(1);  // the frame that starts the actions moves them by nothing
    runFor(0.1f);
    EXPECT_EQ(pieces[0]->getScale(), 0) << "the first waits";
    EXPECT_NEAR(pieces[1]->getScale(), 0.5f, 0.1f);
    EXPECT_GT(pieces[1]->getPositionY(), 5);
    EXPECT_EQ(pieces[2]->getScale(), 0) << "one stagger later";
    runFor(0.25f);
    EXPECT_EQ(pieces[0]->getScale(), 1);
    EXPECT_GT(pieces[2]->getScale(), 0);
    runFor(0.5f);
    for (MSSprite* p : pieces) EXPECT_TRUE(p->getScale() == 1 && p->getPositionY() == 0);

    MSSprite* plain = kitchen->dishes[1];
    enterPart(plain, kPartA, {});
    for (MSSprite* p : childrenTagged(plain, kPartA))
        EXPECT_TRUE(p->isVisible() && p->getScale() == 1 && p->getActionStep() == 1 &&
                    p->getNumberOfRunningActions() == 0);
}

// A dish served while a part still hops onto it puts that part back where it
// stood as the dish was added, so the next hop lands on the dish again; a
// part at rest keeps the place its kitchen gave it.
TEST_F(TruckFrameworkTest, AResetPutsAPartCutShortMidHopBackHome) {
    MSSprite* dish = kitchen->dishes[0];
    kitchen->registry().add({.role = StationRole::Dish, .slots = {dish}, .item = 0});
    MSSprite* hopping = childrenTagged(dish, kPartA).front();
    MSSprite* placed = childrenTagged(dish, kPartB).front();
    placed->setPosition(engine::Vec2(5, 5));
    const PartEntry hop{.jump = {.time = 0.2f, .height = 30}};
    enterPart(dish, kPartA, hop);
    step(1);
    runFor(0.1f);
    ASSERT_GT(hopping->getPositionY(), 5) << "mid-hop";
    kitchen->TruckLayer::resetItem(dish);
    EXPECT_EQ(hopping->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(placed->getPosition(), engine::Vec2(5, 5));
    enterPart(dish, kPartA, hop);
    step(1);
    runFor(0.5f);
    EXPECT_EQ(hopping->getPosition(), engine::Vec2::ZERO);
}

// A topping from a stock takes one portion a tap onto the first dish its
// rule takes, with an empty rule onto a bare dish; an empty stock adds nothing.
TEST_F(TruckFrameworkTest, AStockToppingRowTakesAPortionOntoTheFirstDishItsRuleTakes) {
    const ToppingRule bare{kBase, {}, {}, 1};
    std::vector<MSSprite*> places;
    for (int i = 0; i < 2; ++i) places.push_back(box(kitchen, 20 + i, engine::Vec2(-400, -400)));
    StockBuffer stock(&cfg, 0, places, {});
    MSSprite* storage = kitchen->station;
    int looks = 0;
    Station row = stockToppingRow(kitchen, {.storage = storage,
                                            .dishes = kitchen->dishes,
                                            .rule = bare,
                                            .stock = &stock,
                                            .sound = "cream add.mp3",
                                            .motion = {.look = [&looks](MSSprite* d) {
                                                ++looks;
                                                addPart(d, kBase);
                                            }}});
    EXPECT_EQ(row.role, StationRole::Topping);
    EXPECT_EQ(row.stock.portions, &stock);
    EXPECT_EQ(row.output.part, kBase);
    row.tap(storage);  // nothing in stock
    EXPECT_EQ(looks, 0);
    EXPECT_EQ(kitchen->dishes[0]->getActionStep(), 0);

    EXPECT_EQ(stock.fill(), 2);
    row.tap(storage);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 1);
    EXPECT_EQ(kitchen->dishes[0]->getActionStep(), 1);
    EXPECT_EQ(stock.stocked(), 1);
    row.tap(storage);  // the first dish has its portion: the second takes it
    EXPECT_EQ(partCount(kitchen->dishes[1], kBase), 1);
    EXPECT_TRUE(stock.isEmpty());
    EXPECT_EQ(looks, 2);

    // Without a look of its own the part's children show.
    EXPECT_EQ(stock.fill(), 2);
    kitchen->dishes[0]->resetAll(false, false, false, 0, -1);
    for (engine::Node* c : kitchen->dishes[0]->getChildren())
        static_cast<MSSprite*>(c)->setActionStep(0);
    Station plain = stockToppingRow(kitchen, {.storage = storage,
                                              .dishes = kitchen->dishes,
                                              .rule = bare,
                                              .stock = &stock,
                                              .sound = "cream add.mp3"});
    plain.tap(storage);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 1);
    EXPECT_EQ(stock.stocked(), 1);
    storage->setIsBusy(true);
    doubletap::mark();
    plain.tap(storage);
    EXPECT_FALSE(doubletap::isMarked());
    EXPECT_EQ(stock.stocked(), 1);
}

// A cooker row moves ready food through its plating and resets the slot;
// raw food stays where it is.
TEST_F(TruckFrameworkTest, ACookerRowPlatesReadyFood) {
    Plating::Params params;
    params.targets = kitchen->dishes;
    params.show = [](MSSprite* dish, MSSprite*) { addPart(dish, kBase); };
    Plating plating(kitchen, params);
    Station row = cookerRow(kitchen, {.slots = {kitchen->slot},
                                      .item = 0,
                                      .plating = &plating,
                                      .output = {.targets = kitchen->dishes, .part = kBase}});
    EXPECT_EQ(row.role, StationRole::Cooker);
    EXPECT_EQ(row.output.targets, kitchen->dishes);
    row.tap(kitchen->slot);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 0) << "nothing cooked yet";
    kitchen->slot->setIsItemReady(true);
    row.tap(kitchen->slot);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 1);
    EXPECT_EQ(kitchen->resets, std::vector<int>{1});
}

// Food that needs a part on the dish first (meat onto its cabbage): the
// plating passes empty dishes by and fills the first its rule accepts, once;
// the cooker row names the rule for the level bot.
TEST_F(TruckFrameworkTest, APlatingWithARuleFillsOnlyADishThatHoldsThePartsItNeeds) {
    const ToppingRule rule{kPartA, {kBase}, {}, 1};
    Plating::Params params;
    params.targets = kitchen->dishes;
    params.rule = &rule;
    params.show = [](MSSprite* dish, MSSprite*) { addPart(dish, kPartA); };
    Plating plating(kitchen, params);
    Station row = cookerRow(kitchen, {.slots = {kitchen->slot},
                                      .item = 0,
                                      .plating = &plating,
                                      .output = {.targets = kitchen->dishes, .part = kPartA}});
    EXPECT_EQ(row.output.topping, &rule);
    MSSprite* slot = kitchen->slot;
    slot->setIsItemReady(true);
    EXPECT_EQ(plating.tap(slot), Plating::Result::NoTarget) << "no dish holds the base";
    EXPECT_TRUE(slot->getIsItemReady());

    addPart(kitchen->dishes[1], kBase);
    kitchen->dishes[1]->setActionStep(1);
    EXPECT_EQ(plating.tap(slot), Plating::Result::Plated);
    EXPECT_EQ(partCount(kitchen->dishes[0], kPartA), 0) << "the empty dish is passed by";
    EXPECT_EQ(partCount(kitchen->dishes[1], kPartA), 1);
    EXPECT_EQ(kitchen->dishes[1]->getActionStep(), 2);

    slot->setIsItemReady(true);
    EXPECT_EQ(plating.tap(slot), Plating::Result::NoTarget) << "the dish takes the part once";
    kitchen->dishes[1]->setIsBusy(true);
    kitchen->dishes[1]->setActionStep(0);
    for (engine::Node* c : kitchen->dishes[1]->getChildren())
        static_cast<MSSprite*>(c)->setActionStep(c->getTag() == kBase ? 1 : 0);
    EXPECT_EQ(plating.tap(slot), Plating::Result::NoTarget) << "nor while it is busy";
}

// A feeding storage starts its cooker line while a slot is free, and starts
// nothing more once the line is full.
TEST_F(TruckFrameworkTest, AFeedingStorageStartsItsLineWhileASlotIsFree) {
    int started = 0;
    SlotCooker line(kitchen, &cfg, 0, {kitchen->slot},
                    {[&started](MSSprite*, float, float, bool) { ++started; }, {}, {}});
    Station storage = feedStorageLessonWhenFed(
        kitchen, {.storage = kitchen->station, .feeds = {.station = 1}, .line = &line});
    EXPECT_EQ(storage.role, StationRole::Storage);
    EXPECT_EQ(storage.feeds.station, 1);
    storage.tap(kitchen->station);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(line.isFree(kitchen->slot));
    storage.tap(kitchen->station);
    EXPECT_EQ(started, 1) << "the only slot is cooking";
}

// A cooker's cook sound plays as a slot starts, before its look, and stops
// once the slot is cooked, before the cooked look; a slot stopped before
// that (a reset) is quieted at once, and a quiet slot stays so.
TEST_F(TruckFrameworkTest, ACookSoundPlaysWhileItsSlotCooks) {
    std::vector<std::string> heard;
    auto effects = [this, &heard] {
        for (const std::string& r : sound().requests())
            if (r.find("Effect") != std::string::npos) heard.push_back(r);
        sound().clearRequests();
    };
    SlotCooker::Hooks hooks;
    hooks.cookSound = "bbq fire_truck 13.mp3";
    hooks.onStart = [&](MSSprite*, float, float, bool) {
        effects();
        heard.push_back("look");
    };
    hooks.onCooked = [&](MSSprite*, float, bool) {
        effects();
        heard.push_back("cooked");
    };
    SlotCooker line(kitchen, &cfg, 0, {kitchen->slot}, hooks);
    sound().setDuration("bbq fire_truck 13.mp3", 10);  // it would sound on past the cook time

    sound().clearRequests();
    ASSERT_EQ(line.start(), 1);
    ASSERT_EQ(heard.size(), 2u);
    const std::string id = heard[0].substr(heard[0].rfind("id=") + 3);
    EXPECT_EQ(heard[0], "playEffect bbq fire_truck 13.mp3 loop=0 id=" + id);
    EXPECT_EQ(heard[1], "look");
    runFor(2.1f);  // the item cooks for 2 s
    EXPECT_EQ(heard, (std::vector<std::string>{heard[0], "look", "stopEffect " + id, "cooked"}));
    line.stopCookSound(kitchen->slot);
    effects();
    EXPECT_EQ(heard.size(), 4u) << "a cooked slot is already quiet";

    heard.clear();
    kitchen->slot->setIsItemReady(false);
    ASSERT_EQ(line.start(), 1);
    const std::string again = heard[0].substr(heard[0].rfind("id=") + 3);
    kitchen->slot->stopAllActions();  // reset while it cooks
    line.stopCookSound(kitchen->slot);
    effects();
    EXPECT_EQ(heard, (std::vector<std::string>{heard[0], "look", "stopEffect " + again}));
}

TEST_F(TruckFrameworkTest, AHintCooksForOneSecondOrHalfTheItemsTime) {
    isHintAvailable = true;
    EXPECT_FLOAT_EQ(cookDuration(6), 1.0f);
    EXPECT_FLOAT_EQ(cookDuration(6, HintCook::HalfItemTime), 3.0f);
    isHintAvailable = false;
    EXPECT_FLOAT_EQ(cookDuration(6, HintCook::HalfItemTime), 6.0f);
}

TEST_F(TruckFrameworkTest, NamedAnimationsLiveWhileTheKitchenIsOnScreen) {
    auto* cache = engine::AnimationCache::getInstance();
    kitchen->addNamedAnimation("FixtureSteam", {"CommonProgressFire1.png"}, 0.1f);
    EXPECT_NE(cache->getAnimation("FixtureSteam"), nullptr);  // added at once while running
    runScene(engine::Scene::create());
    EXPECT_EQ(cache->getAnimation("FixtureSteam"), nullptr);
}

TEST_F(TruckFrameworkTest, StockBufferFillsTheCountOfItsLevelIntoEmptyPlacesOnly) {
    std::vector<MSSprite*> places;
    for (int i = 0; i < 4; ++i) places.push_back(box(kitchen, 20 + i, engine::Vec2(0, 0)));
    places[0]->setIsItemReady(true);  // already holds a portion
    int shown = 0;
    StockBuffer stock(&cfg, 0, places, {[&](MSSprite*) { ++shown; }, {}});

    EXPECT_EQ(stock.fill(), 2);  // count 2 at upgrade level 2
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(places[1]->getIsItemReady());
    EXPECT_TRUE(places[2]->getIsItemReady());
    EXPECT_FALSE(places[3]->getIsItemReady());
    EXPECT_EQ(stock.stocked(), 3);

    EXPECT_EQ(stock.fill(), 1);  // only one empty place is left
    EXPECT_EQ(stock.fill(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(stock.take());
    EXPECT_FALSE(stock.take());
    EXPECT_TRUE(stock.isEmpty());
}

// A counted stock keeps its portions as the storage's count: a cooking sets
// the count to the level's, showing only the empty pictures among the first
// that many; a tap takes the first picture that shows.
TEST_F(TruckFrameworkTest, CountedStockRefillsToTheCountOfItsLevel) {
    MSSprite* storage = box(kitchen, 30, engine::Vec2(0, 0));
    std::vector<MSSprite*> portions;
    for (int i = 0; i < 3; ++i) portions.push_back(box(storage, -1, engine::Vec2(0, 0)));
    std::vector<int> shownAs;
    std::vector<MSSprite*> cleared;
    CountedStock stock(&cfg, 0, storage, portions,
                       {[&](MSSprite*, int nth) { shownAs.push_back(nth); },
                        [&](MSSprite* p) { cleared.push_back(p); }});
    const PortionStock& seen = stock;  // what the registry and the bot read
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(seen.capacity(), 2);  // count 2 at upgrade level 2
    EXPECT_EQ(stock.refill(), 2);
    EXPECT_EQ(shownAs, (std::vector<int>{0, 1}));
    EXPECT_EQ(storage->getActionStep(), 2);
    EXPECT_EQ(portions[2]->getActionStep(), 0) << "a picture past the level's count stays empty";
    EXPECT_EQ(stock.refill(), 0) << "a full stock takes nothing";

    EXPECT_TRUE(stock.take());
    EXPECT_EQ(cleared, (std::vector<MSSprite*>{portions[0]}));
    EXPECT_EQ(seen.stocked(), 1);
    shownAs.clear();
    EXPECT_EQ(stock.refill(), 1);  // the emptied first picture shows again
    EXPECT_EQ(shownAs, (std::vector<int>{0}));
    EXPECT_EQ(portions[0]->getActionStep(), 1);

    setItemLevel(kTruck, 0, 3);
    cfg.setItemConfig();
    EXPECT_EQ(stock.refill(), 1);  // two already there: the third fills, count 3
    EXPECT_EQ(seen.stocked(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(stock.take());
    EXPECT_FALSE(stock.take());
    EXPECT_TRUE(seen.isEmpty());
}

// Glasses fill one by one on their own timers; the machine works from the
// first glass it is asked for until the last filling one is full, then is
// reset once.
TEST_F(TruckFrameworkTest, GlassLineWorksWhileAnyGlassFills) {
    MSSprite* machine = box(kitchen, 8, engine::Vec2(0, 0));
    int starts = 0, stops = 0;
    std::vector<MSSprite*> full;
    GlassLine line(
        kitchen, &cfg, 0, machine, kitchen->dishes,
        {[&](float) { ++starts; }, {}, [&](MSSprite* g) { full.push_back(g); }, [&] { ++stops; }});
    EXPECT_TRUE(line.start());  // 2 s a glass
    EXPECT_TRUE(machine->getIsBusy());
    runFor(1.0f);
    EXPECT_TRUE(line.start());  // the second glass, a second behind
    EXPECT_FALSE(line.start()) << "both glasses fill";
    runFor(1.1f);
    EXPECT_EQ(full, (std::vector<MSSprite*>{kitchen->dishes[0]}));
    EXPECT_EQ(kitchen->dishes[0]->getActionStep(), 1);
    EXPECT_TRUE(machine->getIsBusy()) << "still filling the second glass";
    EXPECT_EQ(stops, 0);
    runFor(1.0f);
    EXPECT_EQ(full.size(), 2u);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(kitchen->resets, (std::vector<int>{8}));
}

TEST_F(TruckFrameworkTest, StockBufferTakesFromTheBackOrTheFront) {
    std::vector<MSSprite*> places;
    for (int i = 0; i < 3; ++i) places.push_back(box(kitchen, 20 + i, engine::Vec2(0, 0)));
    std::vector<MSSprite*> cleared;
    StockBuffer stock(&cfg, 0, places, {{}, [&](MSSprite* p) { cleared.push_back(p); }});
    for (MSSprite* p : places) p->setIsItemReady(true);
    EXPECT_TRUE(stock.take());
    stock.takeFirst = true;  // a row of boxes emptied from its first box
    EXPECT_TRUE(stock.take());
    EXPECT_TRUE(stock.take());
    EXPECT_EQ(cleared, (std::vector<MSSprite*>{places[2], places[0], places[1]}));
    EXPECT_FALSE(stock.take());
}

TEST_F(TruckFrameworkTest, ToppingRulesReadNeedsExclusionsAndCounts) {
    const ToppingRule a{kPartA, {}, {kPartB}, 1};  // one family ...
    const ToppingRule b{kPartB, {}, {kPartA}, 1};  // ... or the other
    const ToppingRule twice{kBase, {}, {}, 2};
    const ToppingRule afterBase{kPartA, {kBase}, {}, 1};
    MSSprite* dish = kitchen->dishes[0];

    EXPECT_FALSE(afterBase.accepts(dish));  // needs the base first
    EXPECT_TRUE(a.accepts(dish));
    EXPECT_TRUE(b.accepts(dish));
    addPart(dish, kPartA);
    EXPECT_EQ(partCount(dish, kPartA), 1);
    EXPECT_FALSE(b.accepts(dish));  // the exclusive topping refuses the second family
    EXPECT_FALSE(a.accepts(dish));  // at most one

    EXPECT_TRUE(twice.accepts(dish));
    addPart(dish, kBase);
    EXPECT_TRUE(twice.accepts(dish));
    addPart(dish, kBase);
    EXPECT_FALSE(twice.accepts(dish));
    const std::vector<ToppingRule> rules{a, b};
    EXPECT_EQ(findToppingRule(rules, kPartB), &rules[1]);
    EXPECT_EQ(findToppingRule(rules, kBase), nullptr);
}

// A topping that needs either of two parts first (cabbage on a sausage with
// one of its sauces) waits for one and takes either.
TEST_F(TruckFrameworkTest, ToppingRulesCanNeedOneOfSeveralParts) {
    const ToppingRule onEither{.part = kBase, .needsOneOf = {kPartA, kPartB}};
    MSSprite* first = kitchen->dishes[0];
    MSSprite* second = kitchen->dishes[1];
    EXPECT_FALSE(onEither.accepts(first));
    addPart(first, kPartA);
    addPart(second, kPartB);
    EXPECT_TRUE(onEither.accepts(first));
    EXPECT_TRUE(onEither.accepts(second));
    addPart(first, kBase);
    EXPECT_FALSE(onEither.accepts(first));  // still at most one
}

// Toppings that share a cap (nachos take two of their three toppings at
// most): a dish holding two of them refuses the third, in any order.
TEST_F(TruckFrameworkTest, ToppingRulesCanShareACapAcrossToppings) {
    const std::vector<int> three{kBase, kPartA, kPartB};
    const ToppingRule base{.part = kBase, .capOf = three, .capMost = 2};
    const ToppingRule a{.part = kPartA, .capOf = three, .capMost = 2};
    const ToppingRule b{.part = kPartB, .capOf = three, .capMost = 2};
    auto takes = [&](MSSprite* dish) {
        return std::vector<bool>{base.accepts(dish), a.accepts(dish), b.accepts(dish)};
    };
    MSSprite* first = kitchen->dishes[0];
    EXPECT_EQ(takes(first), (std::vector<bool>{true, true, true}));
    addPart(first, kPartA);
    EXPECT_EQ(takes(first), (std::vector<bool>{true, false, true}));
    addPart(first, kPartB);
    EXPECT_EQ(takes(first), (std::vector<bool>{false, false, false})) << "two of three";
    MSSprite* second = kitchen->dishes[1];
    addPart(second, kBase);
    addPart(second, kPartB);
    EXPECT_EQ(takes(second), (std::vector<bool>{false, false, false})) << "in another order";
}

TEST_F(TruckFrameworkTest, LossyBatchWithNoFreeDishLosesItsOutput) {
    for (MSSprite* d : kitchen->dishes) d->setIsItemReady(true);
    int filled = 0;
    BatchMachine::Hooks hooks;
    hooks.fillDish = [&](MSSprite*) { ++filled; };
    BatchMachine strict(kitchen, &cfg, 0, kitchen->slot, kitchen->dishes, hooks);
    EXPECT_FALSE(strict.start());  // without the option it waits for a free dish

    BatchOptions lossy;
    lossy.runWhenFull = true;
    BatchMachine machine(kitchen, &cfg, 0, kitchen->slot, kitchen->dishes, hooks, lossy);
    ASSERT_TRUE(machine.start());
    runFor(2.5f);
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(machine.getLostLastBatch(), 2);
    EXPECT_FALSE(kitchen->slot->getIsBusy());

    // With one dish free, one portion lands and the other is lost.
    kitchen->dishes[1]->setIsItemReady(false);
    ASSERT_TRUE(machine.start());
    runFor(2.5f);
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(machine.getLostLastBatch(), 1);
}

// One pan, two raw inputs: the storage tapped picks the row the batch
// fills; the other row never gets it, a second input waits while the pan
// cooks, and a batch with no free dish of its row is lost.
TEST_F(TruckFrameworkTest, ARoutedPanFillsOnlyTheRowOfTheStorageThatStartedIt) {
    MSSprite* chicken = kitchen->station;
    MSSprite* cheese = box(kitchen, 10, engine::Vec2(500, 400));
    std::vector<std::pair<int, MSSprite*>> filled;
    RoutedPan::Hooks hooks;
    hooks.fillDish = [&](int route, MSSprite* dish) {
        dish->setIsItemReady(true);
        filled.emplace_back(route, dish);
    };
    RoutedPan pan(kitchen, &cfg, 0, kitchen->slot,
                  {{chicken, {kitchen->dishes[0]}}, {cheese, {kitchen->dishes[1]}}}, hooks);
    EXPECT_FALSE(pan.start(kitchen->dishes[0])) << "no route starts from a dish";
    ASSERT_TRUE(pan.start(cheese));
    EXPECT_EQ(pan.getRoute(), 1);
    EXPECT_FALSE(pan.start(chicken)) << "one batch at a time";
    runFor(2.5f);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0], std::make_pair(1, kitchen->dishes[1]));
    EXPECT_FALSE(kitchen->dishes[0]->getIsItemReady()) << "the other row stays empty";

    // The cheese row is full: its next batch cooks and is lost, though the
    // chicken row has room.
    ASSERT_TRUE(pan.start(cheese));
    runFor(2.5f);
    EXPECT_EQ(filled.size(), 1u);
    EXPECT_EQ(pan.getLostLastBatch(), 1);
    ASSERT_TRUE(pan.start(chicken));
    runFor(2.5f);
    ASSERT_EQ(filled.size(), 2u);
    EXPECT_EQ(filled[1], std::make_pair(0, kitchen->dishes[0]));
    EXPECT_EQ(pan.getLostLastBatch(), 0);

    kitchen->slot->setOpacity(254);
    EXPECT_FALSE(pan.start(chicken)) << "a locked pan takes nothing";
}

// A portion appears when it is made: an empty place may be hidden and
// still fills; a locked one never does.
TEST_F(TruckFrameworkTest, StockFillsHiddenEmptyPlacesButNeverALockedOne) {
    std::vector<MSSprite*> places;
    for (int i = 0; i < 3; ++i) {
        places.push_back(box(kitchen, 20 + i, engine::Vec2(0, 0)));
        places.back()->setVisible(false);
    }
    places[1]->setOpacity(254);
    StockBuffer stock(&cfg, 0, places, {[](MSSprite* p) { p->setVisible(true); }, {}});
    EXPECT_EQ(stock.capacity(), 2);
    EXPECT_EQ(stock.fill(3), 2);
    EXPECT_TRUE(places[0]->isVisible());
    EXPECT_FALSE(places[1]->getIsItemReady());
    EXPECT_TRUE(places[2]->getIsItemReady());
}

TEST_F(TruckFrameworkTest, BatchIntoAStockMakesTheCountOfItsLevel) {
    std::vector<MSSprite*> places;
    for (int i = 0; i < 3; ++i) places.push_back(box(kitchen, 20 + i, engine::Vec2(0, 0)));
    StockBuffer stock(&cfg, 0, places, {});
    BatchOptions options;
    options.countByLevel = true;
    options.stock = &stock;
    BatchMachine machine(kitchen, &cfg, 0, kitchen->slot, {}, {}, options);
    ASSERT_TRUE(machine.start());
    runFor(2.5f);
    EXPECT_EQ(stock.stocked(), 2);
}

TEST_F(TruckFrameworkTest, HitRectangleRefusesATapOutsideIt) {
    const engine::Vec2 centre = kitchen->station->getPosition();
    kitchen->routeTap(centre + engine::Vec2(30, 0));
    EXPECT_EQ(kitchen->tapped, std::vector<int>{9});  // the whole picture hits

    // Only the left half of the picture is the station.
    kitchen->setHitRect(kitchen->station, engine::Rect(0, 0, 50, 100));
    kitchen->tapped.clear();
    kitchen->routeTap(centre + engine::Vec2(30, 0));
    EXPECT_TRUE(kitchen->tapped.empty());
    kitchen->routeTap(centre + engine::Vec2(-30, 0));
    EXPECT_EQ(kitchen->tapped, std::vector<int>{9});
}

// A kitchen writes a station's hit area in its parent, from the unscaled
// picture (the lower left 65 % by 80 % of a mixer); the router tests it in
// the sprite's own space, whatever its scale and anchor.
TEST_F(TruckFrameworkTest, AHitRectWrittenInTheParentFollowsScaleAndAnchor) {
    MSSprite* s = kitchen->station;  // 100 x 100 at (300, 400)
    s->setScale(0.9f);
    s->setAnchorPoint(engine::Vec2(0.5f, 0.35f));
    const engine::Rect inParent = pictureRectInParent(s, 0.5f, 0.35f, 0.65f, 0.8f);
    EXPECT_FLOAT_EQ(inParent.getMinX(), 250);
    EXPECT_FLOAT_EQ(inParent.getMaxY(), 445);
    kitchen->setHitRect(s, ownRectOf(s, inParent));
    struct Case {
        engine::Vec2 at;
        bool hit;
    };
    for (const Case& c : {Case{{270, 400}, true}, Case{{310, 380}, true},
                          Case{{325, 380}, false},     // in the picture, right of the area
                          Case{{270, 450}, false}}) {  // in the picture, above it
        kitchen->tapped.clear();
        kitchen->routeTap(c.at);
        EXPECT_EQ(kitchen->tapped.size(), c.hit ? 1u : 0u) << c.at.x << ", " << c.at.y;
    }
    s->setScale(0);
    EXPECT_FLOAT_EQ(ownRectOf(s, inParent).size.width, 0) << "scaled away: hit nowhere";
}

TEST_F(TruckFrameworkTest, WhileAHintShowsADirectServeTapServesOnlyTheHintedDish) {
    kitchen->serveDirectly();
    MSSprite* hinted = kitchen->dishes[0];
    MSSprite* other = kitchen->dishes[1];
    other->setIsItemReady(true);
    const engine::Vec2 onOther = other->getPosition();

    kitchen->routeTap(onOther);  // no hint: the first ready one
    EXPECT_EQ(kitchen->tapped, std::vector<int>{other->getIdentity()});

    kitchen->tapped.clear();
    isHintAvailable = true;
    HintIdentity = hinted->getIdentity();
    kitchen->routeTap(onOther);  // the hinted dish is not ready: nothing
    EXPECT_TRUE(kitchen->tapped.empty());
    hinted->setIsItemReady(true);
    kitchen->routeTap(onOther);
    EXPECT_EQ(kitchen->tapped, std::vector<int>{hinted->getIdentity()});
    kitchen->tapped.clear();
    kitchen->routeTap(engine::Vec2(-400, -400));  // off the row
    EXPECT_TRUE(kitchen->tapped.empty());
}

TEST_F(TruckFrameworkTest, PlatingMovesCookedFoodOntoTheFirstFreeDish) {
    Plating::Params p;
    p.targets = kitchen->dishes;
    p.show = [](MSSprite* dish, MSSprite*) { addPart(dish, kBase); };
    int plated = 0;
    p.plated = [&](MSSprite*, MSSprite*) { ++plated; };
    Plating plating(kitchen, p);
    MSSprite* slot = kitchen->slot;

    EXPECT_EQ(plating.tap(slot), Plating::Result::NotReady);
    slot->setIsBusy(true);
    EXPECT_EQ(plating.tap(slot), Plating::Result::Busy);
    slot->setIsBusy(false);

    kitchen->dishes[0]->setActionStep(1);  // holds food already
    slot->setIsItemReady(true);
    EXPECT_EQ(plating.tap(slot), Plating::Result::Plated);
    EXPECT_EQ(kitchen->dishes[1]->getActionStep(), 1);
    EXPECT_EQ(partCount(kitchen->dishes[1], kBase), 1);
    EXPECT_EQ(plated, 1);
    EXPECT_EQ(kitchen->resets, std::vector<int>{1});  // the slot is reset
    EXPECT_FALSE(slot->getIsItemReady());

    slot->setIsItemReady(true);  // no free dish now
    EXPECT_EQ(plating.tap(slot), Plating::Result::NoTarget);
    EXPECT_TRUE(slot->getIsItemReady());

    // Burnt food stays on a single tap and flies to the dustbin on a double tap.
    slot->setIsBurned(true);
    doubletap::clear();
    EXPECT_EQ(plating.tap(slot), Plating::Result::KeptBurnt);
    doubletap::mark();
    EXPECT_EQ(plating.tap(slot), Plating::Result::Thrown);
    EXPECT_TRUE(slot->getIsBusy());
    runFor(0.5f);
    EXPECT_EQ(kitchen->resets.back(), 1);
    EXPECT_FALSE(slot->getIsBusy());
}

TEST_F(TruckFrameworkTest, PlatingSeveralPortionsFillsThatManyDishes) {
    Plating::Params p;
    p.targets = kitchen->dishes;
    p.portions = 2;
    Plating plating(kitchen, p);
    kitchen->slot->setIsItemReady(true);
    EXPECT_EQ(plating.tap(kitchen->slot), Plating::Result::Plated);
    for (MSSprite* d : kitchen->dishes) EXPECT_EQ(d->getActionStep(), 1);
}

// A hotdog's bun and pesto: each needs the sausage first, either may come
// first, and the parts present name the recipe.
TEST_F(TruckFrameworkTest, ToppingRulesLetADishTakeABunPestoOrBothInEitherOrder) {
    const ToppingRule bun{kPartA, {kBase}, {}, 1};
    const ToppingRule pesto{kPartB, {kBase}, {}, 1};
    const std::vector<RecipeRule> rules = {{504, {kBase, kPartA, kPartB}, {}},
                                           {502, {kBase, kPartA}, {kPartB}},
                                           {503, {kBase, kPartB}, {kPartA}},
                                           {501, {kBase}, {kPartA, kPartB}}};
    struct Case {
        std::vector<const ToppingRule*> added;
        int recipe;
    };
    for (const Case& c : {Case{{}, 501}, Case{{&bun}, 502}, Case{{&pesto}, 503},
                          Case{{&bun, &pesto}, 504}, Case{{&pesto, &bun}, 504}}) {
        MSSprite* dish = withParts(box(kitchen, 40, engine::Vec2(0, 0)));
        EXPECT_FALSE(bun.accepts(dish));  // nothing before the sausage
        EXPECT_FALSE(pesto.accepts(dish));
        addPart(dish, kBase);
        for (const ToppingRule* r : c.added) {
            ASSERT_TRUE(r->accepts(dish));
            addPart(dish, r->part);
            EXPECT_FALSE(r->accepts(dish));  // one portion each
        }
        applyRecipeRules(dish, rules);
        EXPECT_EQ(dish->getReceipe(), c.recipe);
        EXPECT_TRUE(dish->getIsItemReady());
    }
}

TEST_F(TruckFrameworkTest, APartItemMapNamesTheItemsOfEachRule) {
    const std::vector<RecipeRule> rules = {{502, {kPartA, kBase}, {kPartB}}, {503, {kPartB}, {}}};
    Station row =
        dishRow(kitchen, {.dishes = kitchen->dishes,
                          .item = 0,
                          .dish = {.rules = &rules, .partItems = {{kBase, 5}, {kPartA, 8}}}});
    EXPECT_EQ(ruleItems(row, rules[0]), (std::vector<int>{5, 8}));  // sorted, whatever the order
    EXPECT_EQ(ruleItems(row, rules[1]), std::vector<int>{-1});      // a part the map does not name
    EXPECT_EQ(row.dish.rules, &rules);
    EXPECT_TRUE(row.dish.throwable);
}

// An automatic line fills hidden holders too (they wait unseen). The kitchen
// starts it as play starts and again when a holder empties, but only once
// play has started.
TEST_F(TruckFrameworkTest, AutoBatchFillsHiddenHoldersAndRefillsOnlyOnceAutoActionsStarted) {
    MSSprite* hidden = kitchen->dishes[1];
    hidden->setOpacity(254);
    hidden->setVisible(false);
    std::vector<MSSprite*> filled;
    BatchMachine::Hooks hooks;
    hooks.fillDish = [&](MSSprite* d) {
        filled.push_back(d);
        d->setActionStep(1);
        d->setIsItemReady(true);
    };
    BatchMachine line(kitchen, &cfg, 0, kitchen->slot, kitchen->dishes, hooks);
    int starts = 0;
    kitchen->registry().add({.role = StationRole::Dish,
                             .slots = kitchen->dishes,
                             .item = 0,
                             .filling = {.byMachine = true, .start = [&] {
                                             ++starts;
                                             return line.start();
                                         }}});

    kitchen->TruckLayer::resetItem(kitchen->dishes[0]);
    EXPECT_EQ(starts, 0);  // the level has not started
    EXPECT_FALSE(kitchen->slot->getIsBusy());
    kitchen->startAutoActions();
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(kitchen->slot->getIsBusy());
    runFor(2.5f);
    EXPECT_EQ(filled, kitchen->dishes);  // the hidden holder filled as well

    EXPECT_FALSE(line.start());  // every holder full: nothing to make
    kitchen->TruckLayer::resetItem(kitchen->dishes[0]);
    EXPECT_EQ(starts, 2);
    ASSERT_TRUE(kitchen->slot->getIsBusy());
    EXPECT_FALSE(line.start());  // busy with that batch
    runFor(2.5f);
    EXPECT_EQ(filled.size(), 3u);
    EXPECT_EQ(filled.back(), kitchen->dishes[0]);
}

// A glass machine as data: the machine's station, then the glasses', served
// with their sound and rules, their line run by the kitchen and what an
// emptied glass adds done before its refill.
TEST_F(TruckFrameworkTest, AGlassMachineRegistersItsMachineThenItsSelfFillingGlasses) {
    kitchen->registry().clear();
    const std::vector<RecipeRule> rules = {{502, {kPartA}, {}}};
    std::vector<std::string> calls;
    MSSprite* machine = kitchen->station;
    addGlassMachine(kitchen, kitchen->registry(),
                    {.machines = {machine},
                     .glasses = kitchen->dishes,
                     .item = 0,
                     .machineReset = {.kind = SlotReset::StateOnly,
                                      .after = [&](MSSprite*) { calls.push_back("rest"); }},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.pickUpSound = "pick 4_common.mp3",
                               .pickUpOnReset = true,
                               .throwable = false,
                               .rules = &rules,
                               .partItems = {{kPartA, 0}}},
                     .glassReset = {.hiddenWhenEmpty = true,
                                    .after = [&](MSSprite*) { calls.push_back("emptied"); }},
                     .filling = {.start =
                                     [&] {
                                         calls.push_back("fill");
                                         return true;
                                     },
                                 .atPlay = 2}});
    const auto& all = kitchen->registry().all();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].role, StationRole::Machine);
    EXPECT_EQ(all[0].slots, std::vector<MSSprite*>{machine});
    EXPECT_EQ(all[0].reset.kind, SlotReset::StateOnly);
    EXPECT_FLOAT_EQ(all[0].cooking.barScale, 1.0f);
    EXPECT_EQ(all[0].output.targets, kitchen->dishes);  // the bot reads whom the machine fills
    const Station& glasses = all[1];
    EXPECT_EQ(glasses.role, StationRole::Dish);
    EXPECT_EQ(glasses.slots, kitchen->dishes);
    EXPECT_TRUE(glasses.filling.byMachine);
    EXPECT_FALSE(glasses.dish.throwable);
    EXPECT_TRUE(glasses.dish.pickUpOnReset);
    EXPECT_TRUE(glasses.reset.hiddenWhenEmpty);
    EXPECT_STREQ(glasses.dish.pickUpSound, "pick 4_common.mp3");
    EXPECT_EQ(glasses.dish.rules, &rules);
    EXPECT_EQ(glasses.dish.partItems, (std::vector<std::pair<int, int>>{{kPartA, 0}}));

    kitchen->startAutoActions();
    EXPECT_EQ(calls, (std::vector<std::string>{"fill", "fill"}));
    calls.clear();
    kitchen->TruckLayer::resetItem(kitchen->dishes[0]);
    EXPECT_FALSE(kitchen->dishes[0]->isVisible());  // hidden until its machine fills it
    EXPECT_EQ(calls, (std::vector<std::string>{"emptied", "fill"}));
    calls.clear();
    kitchen->TruckLayer::resetItem(machine);
    EXPECT_EQ(calls, std::vector<std::string>{"rest"});
}

// A glass machine's line starts at set-up at once or `setUpDelay` later,
// and on its own clock every `fillPeriod`; two machines keep two clocks.
TEST_F(TruckFrameworkTest, AGlassMachineStartsItsLineAfterItsSetUpDelayAndOnItsClock) {
    struct Case {
        bool atSetUp;
        float delay, period;
        int added, early, late, after3s;  // starts counted at 0, 0.9 s, 1.1 s and 3.1 s
    };
    const std::vector<Case> cases = {{true, 0, 0, 1, 1, 1, 1},
                                     {true, 1.0f, 0, 0, 0, 1, 1},
                                     {false, 1.0f, 0, 0, 0, 0, 0},
                                     {false, 0, 1.0f, 0, 0, 1, 3},
                                     {true, 2.0f, 1.0f, 0, 0, 1, 4}};
    // Each case counts into its own place: an earlier case's pending start
    // lands in its own count.
    std::vector<int> starts(cases.size() + 1, 0);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(k);
        kitchen->registry().clear();
        addGlassMachine(
            kitchen, kitchen->registry(),
            {.machines = {kitchen->station},
             .glasses = kitchen->dishes,
             .item = 0,
             .filling = {.start = [&starts, k] { return ++starts[k] > 0; }, .atSetUp = c.atSetUp},
             .setUpDelay = c.delay,
             .fillPeriod = c.period});
        EXPECT_EQ(starts[k], c.added);
        runFor(0.9f);
        EXPECT_EQ(starts[k], c.early);
        runFor(0.2f);
        EXPECT_EQ(starts[k], c.late);
        runFor(2.0f);
        EXPECT_EQ(starts[k], c.after3s);
    }
    kitchen->registry().clear();
    int other = 0;
    const std::size_t last = cases.size();
    for (std::size_t k = 0; k < 2; ++k)
        addGlassMachine(kitchen, kitchen->registry(),
                        {.machines = {k ? kitchen->slot : kitchen->station},
                         .glasses = {kitchen->dishes[k]},
                         .item = 0,
                         .filling = {.start = [&, k] { return ++(k ? other : starts[last]) > 0; }},
                         .fillPeriod = 1.0f});
    runFor(2.1f);
    EXPECT_EQ(starts[last], 2);
    EXPECT_EQ(other, 2);
}

// The shared pours: a rising drink grows from its start past its overshoot
// to full size; a squashing one waits hidden for its delay, then lands
// whole where it stood. Only the drink's tags move; the glass steps on.
TEST_F(TruckFrameworkTest, APouredDrinkRisesOrSquashesIntoItsGlass) {
    MSSprite* rising = kitchen->dishes[0];
    MSSprite* drink = rising->getChildByTag<MSSprite*>(kPartA);
    riseIntoGlass(kitchen, rising,
                  {.tag = kPartA, .from = engine::Vec2(1, 0), .over = engine::Vec2(1, 1.3f)});
    EXPECT_TRUE(drink->isVisible());
    EXPECT_FLOAT_EQ(drink->getScaleX(), 1);
    EXPECT_FLOAT_EQ(drink->getScaleY(), 0);
    EXPECT_EQ(drink->getActionStep(), 1);
    EXPECT_EQ(rising->getActionStep(), 1);
    EXPECT_FALSE(rising->getChildByTag<MSSprite*>(kPartB)->isVisible());
    float peak = 0;
    for (int frame = 0; frame < 30; ++frame) {
        runFor(1.0f / 60);
        peak = std::max(peak, drink->getScaleY());
        EXPECT_FLOAT_EQ(drink->getScaleX(), 1);
    }
    EXPECT_NEAR(peak, 1.3f, 0.02f);
    EXPECT_FLOAT_EQ(drink->getScaleY(), 1);

    MSSprite* squashing = kitchen->dishes[1];
    const std::vector<MSSprite*> drinks = {squashing->getChildByTag<MSSprite*>(kPartA),
                                           squashing->getChildByTag<MSSprite*>(kPartB)};
    const engine::Vec2 at = drinks[0]->getPosition();
    squashIntoGlass(kitchen, squashing, {kPartA, kPartB}, 0.4f);
    EXPECT_EQ(squashing->getActionStep(), 1);
    runFor(0.25f);
    for (MSSprite* d : drinks) {
        EXPECT_FALSE(d->isVisible()) << "waits for its delay";
        EXPECT_FLOAT_EQ(d->getScaleY(), 0.3f);
        EXPECT_EQ(d->getActionStep(), 1);
    }
    runFor(0.25f);
    EXPECT_TRUE(drinks[1]->isVisible());
    EXPECT_GT(drinks[1]->getPositionY(), at.y) << "it hops in";
    runFor(0.4f);
    for (MSSprite* d : drinks) {
        EXPECT_FLOAT_EQ(d->getScaleX(), 1);
        EXPECT_FLOAT_EQ(d->getScaleY(), 1);
        EXPECT_EQ(d->getPosition(), at);
    }
    EXPECT_FALSE(squashing->getChildByTag<MSSprite*>(kBase)->isVisible());
}

// A holder its machine filled: its part's pieces hop onto its centre from
// scale 0, each `stagger` after the one before (a later one waits at scale 0
// where it stands), counted at once; its other layers show only where the
// fill says; the holder steps on by one and plays the add sound.
TEST_F(TruckFrameworkTest, AHolderFillHopsItsPartInAndShowsTheRestWhereAsked) {
    for (const bool rest : {false, true}) {
        SCOPED_TRACE(rest);
        MSSprite* holder = kitchen->dishes[rest ? 1 : 0];
        MSSprite* later = MSSprite::create();
        later->setTag(kPartA);
        later->setVisible(false);
        holder->addChild(later);
        const std::vector<MSSprite*> pieces = childrenTagged(holder, kPartA);
        ASSERT_EQ(pieces.size(), 2u);
        MSSprite* other = holder->getChildByTag<MSSprite*>(kPartB);
        const int step = holder->getActionStep();
        sound().clearRequests();
        hopIntoHolder(kitchen, holder, {.part = kPartA, .stagger = 0.1f, .showsTheRest = rest});
        EXPECT_EQ(std::count_if(sound().requests().begin(), sound().requests().end(),
                                [](const std::string& r) {
                                    return r.find("extra item add.mp3") != std::string::npos;
                                }),
                  1);
        for (MSSprite* p : pieces) EXPECT_TRUE(p->isVisible() && p->getActionStep() == 1);
        EXPECT_EQ(other->isVisible(), rest);
        EXPECT_EQ(other->getActionStep(), 0) << "the rest is shown, not counted";
        EXPECT_EQ(holder->getActionStep(), step + 1);
        runFor(0.1f);
        EXPECT_GT(pieces[0]->getScale(), 0.5f);
        EXPECT_EQ(pieces[1]->getScale(), 0) << "one stagger later";
        EXPECT_EQ(pieces[1]->getPosition(), engine::Vec2(0, 0));
        runFor(0.4f);
        for (MSSprite* p : pieces) {
            EXPECT_FLOAT_EQ(p->getScale(), 1);
            EXPECT_EQ(p->getPosition(), centreOf(holder));
        }
    }
}

// A self-filling row's line starts as the row is added where it fills at
// set-up, `filling.atPlay` times as play starts, and after each reset of one of
// its dishes as its refill rule says; a row without a line starts nothing.
TEST_F(TruckFrameworkTest, TheKitchenStartsASelfFillingRowsLine) {
    struct Case {
        int atPlay;
        bool atSetUp;
        Refill refills;
        int added, resetEarly, played, resetLate;  // starts counted after each
    };
    for (const Case& c :
         {Case{1, false, Refill::OncePlaying, 0, 0, 1, 2},
          Case{3, false, Refill::Always, 0, 1, 4, 5}, Case{2, true, Refill::Never, 1, 1, 3, 3}}) {
        SCOPED_TRACE(c.atPlay);
        kitchen->unstart();
        kitchen->registry().clear();
        int starts = 0;
        kitchen->registry().add({.role = StationRole::Dish,
                                 .slots = kitchen->dishes,
                                 .item = 0,
                                 .filling = {.byMachine = true,
                                             .start = [&starts] { return ++starts < 100; },
                                             .atPlay = c.atPlay,
                                             .atSetUp = c.atSetUp,
                                             .refills = c.refills}});
        EXPECT_EQ(starts, c.added);
        kitchen->TruckLayer::resetItem(kitchen->dishes[1]);
        EXPECT_EQ(starts, c.resetEarly);
        kitchen->startAutoActions();
        EXPECT_EQ(starts, c.played);
        kitchen->TruckLayer::resetItem(kitchen->dishes[0]);
        EXPECT_EQ(starts, c.resetLate);
    }
    kitchen->unstart();
    kitchen->registry().clear();
    kitchen->registry().add({.role = StationRole::Dish, .slots = kitchen->dishes, .item = 0});
    kitchen->startAutoActions();
    kitchen->TruckLayer::resetItem(kitchen->dishes[0]);  // no line: nothing to start
}

TEST_F(TruckFrameworkTest, EachDirectServeRowServesItsOwnFirstReadyDish) {
    kitchen->serveInTwoRows();
    kitchen->dishes[0]->setIsItemReady(true);
    kitchen->routeTap(kitchen->dishes[1]->getPosition());  // its row holds nothing ready
    EXPECT_TRUE(kitchen->tapped.empty());
    kitchen->dishes[1]->setIsItemReady(true);
    kitchen->routeTap(kitchen->dishes[1]->getPosition());
    EXPECT_EQ(kitchen->tapped, std::vector<int>{kitchen->dishes[1]->getIdentity()});
    kitchen->routeTap(kitchen->dishes[0]->getPosition());
    EXPECT_EQ(kitchen->tapped.back(), kitchen->dishes[0]->getIdentity());
}

// A serve row stands where its kitchen puts it among the tap lists: where
// a station of a list and a ready dish both lie under the tap, the one
// tried first takes it; off the station the row still serves.
TEST_F(TruckFrameworkTest, AServeRowIsTriedWhereItsPlaceStandsAmongTheTapLists) {
    MSSprite* dish = kitchen->dishes[0];
    dish->setIsItemReady(true);
    kitchen->station->setPosition(dish->getPosition());
    struct Case {
        std::size_t place;
        int taken;  // identity the tap on the overlap starts
    };
    for (const Case& c :
         {Case{0, dish->getIdentity()}, Case{1, dish->getIdentity()},
          Case{2, kitchen->station->getIdentity()}, Case{9, kitchen->station->getIdentity()}}) {
        kitchen->serveAt(c.place);
        kitchen->tapped.clear();
        kitchen->routeTap(dish->getPosition());
        EXPECT_EQ(kitchen->tapped, std::vector<int>{c.taken}) << "place " << c.place;
        kitchen->tapped.clear();
        kitchen->routeTap(kitchen->dishes[1]->getPosition());
        EXPECT_EQ(kitchen->tapped, std::vector<int>{dish->getIdentity()}) << "place " << c.place;
    }
}

// Pans that take an egg or a bread: each slot cooks what the storage that
// started it gives, its food adds that input's part, each input goes onto
// the first dish its own plating takes (a dish with bread still takes an egg)
// and burnt food throws that input's burnt piece. The stations name what
// the bot reads: each storage's part, the part a slot holds.
TEST_F(TruckFrameworkTest, AnInputCookerCooksWhatItsStorageGivesAndPlatesItByItsInput) {
    constexpr int kBurntA = 1301, kBurntB = 1302;
    MSSprite* pan = kitchen->slot;
    for (int tag : {kBurntA, kBurntB}) {
        MSSprite* piece = MSSprite::create();
        piece->setTag(tag);
        piece->setVisible(false);
        pan->addChild(piece);
    }
    MSSprite* egg = kitchen->station;
    MSSprite* bread = box(kitchen, 10, engine::Vec2(600, 400));
    std::vector<int> looks;
    auto input = [&looks](MSSprite* storage, int marker, int part, int burnt) {
        InputCooker::Input in;
        in.storage = storage;
        in.marker = marker;
        in.part = part;
        in.hooks.onStart = [&looks, marker](MSSprite*, float, float, bool) {
            looks.push_back(marker);
        };
        in.plating.accepts = [part](MSSprite* d) {
            return !d->getIsBusy() && partCount(d, part) == 0;
        };
        in.plating.show = [part](MSSprite* d, MSSprite*) { addPart(d, part); };
        in.plating.burntTag = burnt;
        return in;
    };
    InputCooker pans(kitchen, &cfg, 0, {pan}, kitchen->dishes,
                     {input(egg, 513, kPartA, kBurntA), input(bread, 506, kPartB, kBurntB)});
    const Station eggs = inputStorage(kitchen, {.cooker = &pans, .storage = egg});
    const Station breads = inputStorage(kitchen, {.cooker = &pans, .storage = bread});
    const Station row = inputCookerRow(kitchen, {.cooker = &pans, .item = 0});
    EXPECT_EQ(eggs.feeds.station, pan->getIdentity());
    EXPECT_EQ(eggs.output.part, kPartA);
    EXPECT_EQ(breads.output.part, kPartB);
    EXPECT_EQ(row.output.targets, kitchen->dishes);
    EXPECT_EQ(row.output.partOf(pan), -1);
    EXPECT_EQ(pans.partOf(pan), -1) << "an empty pan holds nothing";
    EXPECT_EQ(pans.tap(pan), Plating::Result::NotReady);

    EXPECT_EQ(pans.feed(egg), 1);
    EXPECT_EQ(looks, std::vector<int>{513});
    EXPECT_EQ(pan->getReceipe(), 513);
    EXPECT_EQ(pans.partOf(pan), kPartA);
    EXPECT_EQ(pans.feed(bread), 0) << "the only pan is cooking";
    EXPECT_EQ(pans.tap(pan), Plating::Result::Busy);
    runFor(2.1f);  // the item's time at level 2
    ASSERT_TRUE(pan->getIsItemReady());
    EXPECT_EQ(pans.tap(pan), Plating::Result::Plated);
    EXPECT_EQ(partCount(kitchen->dishes[0], kPartA), 1);

    // Bread next: the dish with the egg has no bread yet, so it takes it.
    EXPECT_EQ(pans.feed(bread), 1);
    EXPECT_EQ(pans.partOf(pan), kPartB);
    runFor(2.1f);
    EXPECT_EQ(pans.tap(pan), Plating::Result::Plated);
    EXPECT_EQ(partCount(kitchen->dishes[0], kPartB), 1);
    EXPECT_EQ(partCount(kitchen->dishes[1], kPartB), 0);

    // A second egg skips the dish that has one.
    EXPECT_EQ(pans.feed(egg), 1);
    runFor(2.1f);
    EXPECT_EQ(pans.tap(pan), Plating::Result::Plated);
    EXPECT_EQ(partCount(kitchen->dishes[1], kPartA), 1);

    // A bread by its storage's tap, burnt: a double tap throws the bread's
    // burnt piece, not the egg's.
    breads.tap(bread);
    EXPECT_EQ(row.output.partOf(pan), kPartB);
    runFor(2.1f);
    pan->setIsBurned(true);
    doubletap::mark();
    EXPECT_EQ(pans.tap(pan), Plating::Result::Thrown);
    doubletap::clear();
    EXPECT_TRUE(childrenTagged(pan, kBurntB).at(0)->isVisible()) << "its burnt piece flies";
    EXPECT_FALSE(childrenTagged(pan, kBurntA).at(0)->isVisible());
}

}  // namespace

// A fryer's baskets are children of its one sprite: those above the count
// of its level are marked and left out of a run, and an upgrade opens them.
TEST_F(TruckFrameworkTest, InnerSlotsAboveTheCountAreMarkedUnusable) {
    MSSprite* fryer = box(kitchen, 40, engine::Vec2(600, 100));
    std::vector<MSSprite*> raw, cooked;
    for (int k = 0; k < 3; ++k) {
        for (auto* list : {&raw, &cooked}) {
            MSSprite* piece = MSSprite::create();
            fryer->addChild(piece, 0, list == &raw ? 1202 : 1203);
            list->push_back(piece);
        }
    }
    markInnerSlotsAbove(fryer, {1202, 1203}, &cfg, 0);  // count 2 at level 2
    EXPECT_EQ(openInnerSlots(fryer, 1202), (std::vector<MSSprite*>{raw[0], raw[1]}));
    EXPECT_EQ(openInnerSlots(fryer, 1203), (std::vector<MSSprite*>{cooked[0], cooked[1]}));
    EXPECT_TRUE(isUnusableInner(raw[2]));
    EXPECT_EQ(raw[2]->getUserData(), reinterpret_cast<void*>(5));
    EXPECT_FALSE(isUnusableInner(cooked[1]));

    setItemLevel(kTruck, 0, 3);
    cfg.updateItemLevel();
    markInnerSlotsAbove(fryer, {1202, 1203}, &cfg, 0);
    EXPECT_EQ(openInnerSlots(fryer, 1202).size(), 3u);
    EXPECT_FALSE(isUnusableInner(cooked[2]));
}

// A holding storage: a batch fills its places, a tap on a full place moves
// its portion onto the one plate. The base part goes on an empty plate only;
// a topping part only onto the base, once.
TEST_F(TruckFrameworkTest, AHoldingStorageMovesAPlaceOntoTheMainPlate) {
    MSSprite* plate = withParts(box(kitchen, 30, engine::Vec2(600, 300)));
    std::vector<MSSprite*> bases, tops;
    for (int j = 0; j < 3; ++j) {
        bases.push_back(box(kitchen, 31 + j, engine::Vec2(0, 0)));
        tops.push_back(box(kitchen, 34 + j, engine::Vec2(0, 0)));
    }
    StockBuffer baseStock(&cfg, 0, bases, {});
    StockBuffer topStock(&cfg, 0, tops, {});
    const ToppingRule rule{kPartA, {kBase}, {}, 1};
    auto shows = [](int tag) { return [tag](MSSprite* d, MSSprite*) { addPart(d, tag); }; };
    Plating basePlating(kitchen, holdingPlating({plate}, nullptr, shows(kBase)));
    Plating topPlating(kitchen, holdingPlating({plate}, &rule, shows(kPartA)));
    const Station base = holdingRow(kitchen, {.stock = &baseStock,
                                              .item = 0,
                                              .plates = {plate},
                                              .part = kBase,
                                              .plating = &basePlating});
    const Station top = holdingRow(kitchen, {.stock = &topStock,
                                             .item = 0,
                                             .plates = {plate},
                                             .part = kPartA,
                                             .rule = &rule,
                                             .plating = &topPlating});
    EXPECT_EQ(base.role, StationRole::Cooker);
    EXPECT_EQ(top.role, StationRole::Topping);
    EXPECT_EQ(base.slots, bases);
    EXPECT_EQ(base.stock.portions, &baseStock);
    EXPECT_EQ(top.output.targets, std::vector<MSSprite*>{plate});
    EXPECT_EQ(top.output.part, kPartA);

    EXPECT_EQ(baseStock.fill(), 2);  // count 2 at level 2
    EXPECT_EQ(topStock.fill(), 2);
    top.tap(tops[0]);  // no base on the plate yet
    EXPECT_EQ(partCount(plate, kPartA), 0);
    EXPECT_TRUE(tops[0]->getIsItemReady());

    base.tap(bases[2]);  // an empty place moves nothing
    EXPECT_EQ(plate->getActionStep(), 0);
    base.tap(bases[1]);
    EXPECT_EQ(partCount(plate, kBase), 1);
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_FALSE(bases[1]->getIsItemReady()) << "the place is emptied";
    EXPECT_EQ(baseStock.stocked(), 1);
    base.tap(bases[0]);  // the plate holds a base already
    EXPECT_TRUE(bases[0]->getIsItemReady());

    top.tap(tops[1]);
    EXPECT_EQ(partCount(plate, kPartA), 1);
    EXPECT_EQ(plate->getActionStep(), 2);
    top.tap(tops[0]);  // one portion of it at most
    EXPECT_TRUE(tops[0]->getIsItemReady());
    EXPECT_EQ(topStock.stocked(), 1);
}

// A holding storage drawn as one sprite: its places are its portion
// children. A cooker's move fills two of them while any is empty, a tap on
// the storage puts its part on the plate (once) and empties two.
TEST_F(TruckFrameworkTest, AHoldingStorageOfOneSpriteTakesACookersPortionsInPairs) {
    MSSprite* storage = box(kitchen, 30, engine::Vec2(600, 300));
    std::vector<MSSprite*> places;
    for (int k = 0; k < 4; ++k) {
        MSSprite* place = MSSprite::create();
        place->setVisible(false);
        storage->addChild(place, 0, kPartA);
        places.push_back(place);
    }
    MSSprite* plate = kitchen->dishes[0];
    StockBuffer stock(&cfg, 0, places, {});
    Plating into(kitchen, intoHoldingStorage(storage, &stock, 2));
    const ToppingRule rule{kPartA, {}, {}, 1};
    const Station row = holdingSpriteRow(kitchen, {.storage = storage,
                                                   .stock = &stock,
                                                   .perMove = 2,
                                                   .plates = {plate},
                                                   .rule = rule,
                                                   .show = [](MSSprite* d) { addPart(d, kPartA); },
                                                   .sound = "extra item add.mp3"});
    EXPECT_EQ(row.role, StationRole::Topping);
    EXPECT_EQ(row.stock.portions, &stock);
    EXPECT_EQ(row.slots, std::vector<MSSprite*>{storage});
    EXPECT_EQ(row.output.targets, std::vector<MSSprite*>{plate});

    row.tap(storage);  // nothing stocked: nothing moves
    EXPECT_EQ(partCount(plate, kPartA), 0);
    MSSprite* slot = kitchen->slot;
    for (int move = 1; move <= 3; ++move) {
        slot->setIsItemReady(true);
        const Plating::Result r = into.tap(slot);
        EXPECT_EQ(r, move <= 2 ? Plating::Result::Plated : Plating::Result::NoTarget) << move;
        EXPECT_EQ(stock.stocked(), std::min(2 * move, 4));
    }
    EXPECT_EQ(storage->getReceipe(), -1) << "the storage holds no dish";
    EXPECT_FALSE(storage->getIsItemReady());

    row.tap(storage);
    EXPECT_EQ(partCount(plate, kPartA), 1);
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(stock.stocked(), 2);
    row.tap(storage);  // the plate has the part already
    EXPECT_EQ(stock.stocked(), 2);
    row.reset.after(storage);
    EXPECT_TRUE(stock.isEmpty());
}

// A grill's batch: its storage starts it while the slot is free; cooked, a
// tap puts it on every free dish at once; with none free it waits and burns,
// and a double tap throws it away.
TEST_F(TruckFrameworkTest, ABurningBatchServesEveryFreeDishAndBurnsWhenItWaits) {
    const ItemRow grillItems[] = {
        {0, "Grill", "Grill", "", 1, {0, 10, 20}, {}, {2, 2, 2}, {3, 3, 3}, {1, 2, 3}},
    };
    TruckTables grillTables = kTables;  // the fixture's, with the grill's items
    grillTables.items = grillItems;
    FixtureConfig grillCfg(grillTables);
    grillCfg.setItemConfig();
    Plating::Params p;
    p.targets = kitchen->dishes;
    p.show = [](MSSprite* dish, MSSprite*) { addPart(dish, kBase); };
    BurningBatch grill(kitchen, &grillCfg, 0, kitchen->slot, {}, p);
    Station storage = grill.storageStation({.storage = kitchen->station});
    Station cooker = grill.cookerStation({.part = kBase});
    EXPECT_EQ(storage.feeds.station, kitchen->slot->getIdentity());
    EXPECT_EQ(cooker.role, StationRole::Cooker);
    EXPECT_TRUE(cooker.output.everyFreeDish);
    EXPECT_EQ(cooker.output.targets, kitchen->dishes);
    MSSprite* slot = kitchen->slot;

    // Every dish holds food: the cooked batch waits on the grill and burns.
    for (MSSprite* d : kitchen->dishes) d->setActionStep(1);
    storage.tap(kitchen->station);
    EXPECT_TRUE(slot->getIsBusy());
    runFor(2.1f);
    EXPECT_TRUE(slot->getIsItemReady());
    cooker.tap(slot);
    EXPECT_TRUE(slot->getIsItemReady()) << "no free dish: the batch stays";
    runFor(3.1f);
    EXPECT_TRUE(slot->getIsBurned());
    doubletap::clear();
    cooker.tap(slot);
    EXPECT_TRUE(slot->getIsBurned()) << "a single tap keeps burnt food";
    doubletap::mark();
    cooker.tap(slot);
    runFor(0.5f);
    EXPECT_FALSE(slot->getIsBurned());
    doubletap::clear();

    // Both dishes free: one batch puts its food on both.
    for (MSSprite* d : kitchen->dishes) d->setActionStep(0);
    storage.tap(kitchen->station);
    runFor(2.1f);
    cooker.tap(slot);
    for (MSSprite* d : kitchen->dishes) {
        EXPECT_EQ(partCount(d, kBase), 1);
        EXPECT_EQ(d->getActionStep(), 1);
    }
    EXPECT_FALSE(slot->getIsItemReady());
}
