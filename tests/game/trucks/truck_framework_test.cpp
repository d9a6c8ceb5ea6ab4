// The shared kitchen pieces on a small fixture kitchen: one cooker slot, a
// row of dishes, a stock, a batch machine and a tappable sprite, with an item
// table of its own, so each rule is tested once for every truck.
#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/progress.h"
#include "core/tap_test.h"
#include "engine/animation.h"
#include "game/core/core_vis_fixture.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/hit_rects.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

constexpr int kTruck = 35;  // not built: nothing else writes its items
constexpr int kPartA = 1101, kPartB = 1102, kBase = 1103;

const ItemRow kItems[] = {
    {0, "Machine", "Machine", "", 1, {0, 10, 20}, {}, {2, 2, 2}, {}, {1, 2, 3}},
};
const TruckTables kTables{kTruck, 1, kItems, {}, {}, {}, {}, {}, {}, {}, {}};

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
    void startAction(MSSprite* item, bool) override { tapped.push_back(item->getIdentity()); }
    void resetItem(MSSprite* item, int identity, int) override {
        resets.push_back(identity == -1 ? item->getIdentity() : identity);
        item->setVisible(true);
        item->resetAll(false, false, false, 0, -1);
    }
    const std::vector<TutorialScript>& tutorials() const override { return scripts; }
    // The kitchen's registry and bars, for the tests that register stations.
    StationRegistry& registry() { return stations; }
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

// Slots drawn at different depths pop their bars to their own scale; a
// slot the list does not reach, or a station without one, uses barScale.
TEST_F(TruckFrameworkTest, BarScalesByTheSlotsDepth) {
    MSSprite* back = box(kitchen, 4, engine::Vec2(500, 100));
    Station s{StationRole::Cooker, {kitchen->slot, back, kitchen->station}};
    s.barScale = 0.7f;
    EXPECT_FLOAT_EQ(s.barScaleOf(back), 0.7f);
    s.barScales = {1.0f, 0.8f};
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
    Station bodyStation{StationRole::Machine, {body}};
    bodyStation.reset = SlotReset::StateOnly;
    kitchen->registry().add(bodyStation);
    Station storageStation{StationRole::Storage, {storage}};
    storageStation.tap = [&tapped](MSSprite* s) { tapped.push_back(s); };
    kitchen->registry().add(storageStation);
    const StationRegistry& r = kitchen->getStations();

    EXPECT_EQ(r.stationOf(body)->role, StationRole::Machine);
    EXPECT_EQ(r.stationOf(storage)->role, StationRole::Storage);
    EXPECT_EQ(r.sprite(7), storage) << "the identity names the sprite that takes taps";
    EXPECT_EQ(r.find(7)->role, StationRole::Storage);
    kitchen->TruckLayer::startAction(body, false);
    EXPECT_TRUE(tapped.empty()) << "the body's tap is not the storage's";
    kitchen->TruckLayer::startAction(storage, false);
    EXPECT_EQ(tapped, std::vector<const MSSprite*>{storage});

    body->setIsItemReady(true);
    storage->setIsItemReady(true);
    kitchen->TruckLayer::resetItem(body, -1, -1);
    EXPECT_FALSE(body->getIsItemReady());
    EXPECT_TRUE(storage->getIsItemReady()) << "a reset of one leaves the other";

    MSSprite* storageBar = kitchen->barOf(storage);
    MSSprite* bodyBar = kitchen->barOf(body);
    EXPECT_EQ(storageBar, kitchen->getProgressBar(7));
    ASSERT_NE(bodyBar, storageBar);
    EXPECT_EQ(bodyBar->getPosition(), storageBar->getPosition());
    kitchen->startItemProgress(storage, 2, false, 1, false);
    kitchen->startItemProgress(body, 2, false, 1, false);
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
    MSSprite* cooked = layerOn(slot, "EmptyDot.png", 1, kCooked);
    MSSprite* burnt[2] = {layerOn(slot, "EmptyDot.png", 1, kBurnt, false),
                          layerOn(slot, "EmptyDot.png", 1, kBurnt, false)};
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
    MSSprite* open = storageSprite(kitchen, &cfg, "Fixture", 3, engine::Vec2(10, 10), 1, 40, 0);
    EXPECT_TRUE(open->getIsItemReady());
    EXPECT_EQ(open->getIdentity(), 40);
    EXPECT_EQ(open->getChildrenCount(), 2);
    EXPECT_EQ(open->getOpacity(), 255);
    setItemLevel(kTruck, 0, -1);
    cfg.setItemConfig();
    MSSprite* locked = storageSprite(kitchen, &cfg, "Fixture", 1, engine::Vec2(10, 10), 1, 41, 0);
    EXPECT_EQ(locked->getOpacity(), 254);
    EXPECT_FALSE(locked->isVisible());
}

// Slot children found by tag: particle systems stopped and restarted, and
// only the MSSprite parts of a tag listed.
TEST_F(TruckFrameworkTest, SlotChildrenAreFoundByTheirTag) {
    constexpr int kSteam = 1205, kPart = 1300;
    MSSprite* slot = kitchen->slot;
    engine::ValueMap steam;
    engine::ParticleSystem* p = emitter(slot, steam, engine::Vec2(5, 5), 1, 0.5f, kSteam, false);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isActive());
    EXPECT_FLOAT_EQ(p->getScale(), 0.5f);
    restartParticles(slot, kSteam);
    EXPECT_TRUE(p->isActive());
    stopParticles(slot, kSteam);
    EXPECT_FALSE(p->isActive());
    restartParticles(slot, kPart);  // no system with that tag: nothing happens

    MSSprite* a = layerOn(slot, "EmptyDot.png", 1, kPart);
    layerOn(slot, "EmptyDot.png", 1, kPart + 1);
    MSSprite* b = layerOn(slot, "EmptyDot.png", 1, kPart);
    EXPECT_EQ(childrenTagged(slot, kPart), (std::vector<MSSprite*>{a, b}));
    EXPECT_TRUE(childrenTagged(slot, kSteam).empty()) << "a particle system is no part";
}

// A tapped topping row: the part lands on the first dish holding the base,
// once; a busy storage only ends a pending double tap.
TEST_F(TruckFrameworkTest, AToppingTapRowTopsTheFirstDishItsRuleTakes) {
    const ToppingRule onBase{kPartA, {kBase}, {}, 1};
    MSSprite* storage = kitchen->station;
    storage->setIsItemReady(true);
    Station row = toppingTapRow(kitchen, storage, kitchen->dishes, onBase, "extra item add.mp3");
    EXPECT_EQ(row.role, StationRole::Topping);
    EXPECT_EQ(row.part, kPartA);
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
    IsDoubleTap = true;
    row.tap(storage);
    EXPECT_FALSE(IsDoubleTap);
}

// A cooker row moves ready food through its plating and resets the slot;
// raw food stays where it is.
TEST_F(TruckFrameworkTest, ACookerRowPlatesReadyFood) {
    Plating::Params params;
    params.targets = kitchen->dishes;
    params.show = [](MSSprite* dish, MSSprite*) { addPart(dish, kBase); };
    Plating plating(kitchen, params);
    Station row = cookerRow(kitchen, {kitchen->slot}, 0, kitchen->dishes, kBase, &plating);
    EXPECT_EQ(row.role, StationRole::Cooker);
    EXPECT_EQ(row.targets, kitchen->dishes);
    row.tap(kitchen->slot);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 0) << "nothing cooked yet";
    kitchen->slot->setIsItemReady(true);
    row.tap(kitchen->slot);
    EXPECT_EQ(partCount(kitchen->dishes[0], kBase), 1);
    EXPECT_EQ(kitchen->resets, std::vector<int>{1});
}

// A feeding storage starts its cooker line while a slot is free, and starts
// nothing more once the line is full.
TEST_F(TruckFrameworkTest, AFeedingStorageStartsItsLineWhileASlotIsFree) {
    int started = 0;
    SlotCooker line(kitchen, &cfg, 0, {kitchen->slot}, false,
                    {[&started](MSSprite*, float, float, bool) { ++started; }, {}, {}});
    Station storage = feedingStorage(kitchen, kitchen->station, 1, &line);
    EXPECT_EQ(storage.role, StationRole::Storage);
    EXPECT_EQ(storage.feeds, 1);
    storage.tap(kitchen->station);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(line.isFree(kitchen->slot));
    storage.tap(kitchen->station);
    EXPECT_EQ(started, 1) << "the only slot is cooking";
}

// Two storages feed one slot: the slot carries what its storage fed, the
// plating puts that food's part on the dish and throws that food's burnt piece.
TEST_F(TruckFrameworkTest, ACookerFedByTwoStoragesPlatesWhatWasFed) {
    constexpr int kBurntA = 1301, kBurntB = 1302;
    for (int tag : {kBurntA, kBurntB}) {
        MSSprite* piece = MSSprite::create();
        piece->setTag(tag);
        piece->setVisible(false);
        kitchen->slot->addChild(piece);
    }
    const std::vector<CookerInput> inputs = {{9, 601, kPartA, kBurntA}, {10, 602, kPartB, kBurntB}};
    MSSprite* other = box(kitchen, 10, engine::Vec2(300, 250));
    SlotCooker line(kitchen, &cfg, 0, {kitchen->slot}, false, {});
    Station a = feedingStorage(kitchen, kitchen->station, 1, &line, 601);
    Station b = feedingStorage(kitchen, other, 1, &line, 602);
    Plating::Params p;
    p.targets = kitchen->dishes;
    p.inputs = &inputs;
    Plating plating(kitchen, p);

    b.tap(other);
    EXPECT_EQ(kitchen->slot->getReceipe(), 602);
    a.tap(kitchen->station);  // the only slot is cooking
    EXPECT_EQ(kitchen->slot->getReceipe(), 602);
    runFor(2.1f);
    EXPECT_EQ(plating.partOf(kitchen->slot), kPartB);
    EXPECT_EQ(plating.tap(kitchen->slot), Plating::Result::Plated);
    EXPECT_EQ(partCount(kitchen->dishes[0], kPartB), 1);
    EXPECT_EQ(partCount(kitchen->dishes[0], kPartA), 0);

    // The fixture's reset leaves the slot empty: the other storage's food now.
    a.tap(kitchen->station);
    EXPECT_EQ(kitchen->slot->getReceipe(), 601);
    runFor(2.1f);
    kitchen->slot->setIsBurned(true);
    IsDoubleTap = true;
    EXPECT_EQ(plating.tap(kitchen->slot), Plating::Result::Thrown);
    EXPECT_TRUE(childrenTagged(kitchen->slot, kBurntA).at(0)->isVisible()) << "its burnt piece";
    EXPECT_FALSE(childrenTagged(kitchen->slot, kBurntB).at(0)->isVisible());
    IsDoubleTap = false;
    runFor(0.5f);
    EXPECT_EQ(partCount(kitchen->dishes[1], kPartA), 0) << "burnt food is not plated";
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
    IsDoubleTap = false;
    EXPECT_EQ(plating.tap(slot), Plating::Result::KeptBurnt);
    IsDoubleTap = true;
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
    Station row = dishRow(kitchen, kitchen->dishes, 0, true, "", rules, {{kBase, 5}, {kPartA, 8}});
    EXPECT_EQ(ruleItems(row, rules[0]), (std::vector<int>{5, 8}));  // sorted, whatever the order
    EXPECT_EQ(ruleItems(row, rules[1]), std::vector<int>{-1});      // a part the map does not name
    EXPECT_EQ(row.rules, &rules);
    EXPECT_TRUE(row.throwable);
}

// An automatic line fills hidden holders too (they wait unseen) and is asked
// again when a holder empties, but only once the level's auto actions ran.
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

    EXPECT_FALSE(line.refill());  // the level has not started
    EXPECT_FALSE(kitchen->slot->getIsBusy());
    kitchen->startAutoActions();
    ASSERT_TRUE(line.refill());
    runFor(2.5f);
    EXPECT_EQ(filled, kitchen->dishes);  // the hidden holder filled as well

    EXPECT_FALSE(line.refill());  // every holder full: nothing to make
    kitchen->dishes[0]->resetAll(false, false, false, 0, -1);
    ASSERT_TRUE(line.refill());
    EXPECT_FALSE(line.refill());  // busy with that batch
    runFor(2.5f);
    EXPECT_EQ(filled.size(), 3u);
    EXPECT_EQ(filled.back(), kitchen->dishes[0]);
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

}  // namespace
