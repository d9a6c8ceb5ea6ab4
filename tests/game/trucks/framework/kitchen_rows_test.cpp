// The framed set-up the last trucks use, on a small fixture kitchen: the play area
// built in the frame's order from the kitchen's tables, the placed scenery
// handed back to the kitchen, rows of three sprites from a table row with
// their slot numbers, anchor, layers and locks, parts that pop onto a dish,
// cooked food popped onto the first empty dish, a machine started from a
// storage whose batch fills a stock, several rows served directly, storages
// drawn from their first picture, the kitchen's own dustbin point and the
// lesson rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item.h"
#include "engine/staged_build.h"
#include "game/core/core_vis_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/truck_layer.h"

namespace {

constexpr int kTruck = 35;  // not built: nothing else writes its items
// Tags of the parts on a plate; the rules and the plate's layers below refer to parts by these
// numbers.
constexpr int kFood = 1101, kTopping = 1102;
// Item numbers: they match the first field of the rows in kItems and are what setItemLevel, the
// stock and the machine are given.
constexpr int kPlates = 0, kOven = 1;

// Two plates open at level 1; an oven that bakes two buns in 2 s.
const ItemRow kItems[] = {{0, "Plate", "Plate", "", 1, {0, 10}, {}, {}, {}, {2, 3}},
                          {1, "Oven", "Oven", "", 1, {0, 10}, {}, {2, 2}, {0, 0}, {2, 3}}};
const TruckTables kTables{kTruck, 1, kItems, {}, {}, {}, {}, {}, {}, {}, kGlobalLevelSwitches};
// The food alone makes 501 and the food with the topping makes 502; the second list of 501 bars
// the topping, so the two rules cannot both fit one plate.
const std::vector<RecipeRule> kRules = {{502, {kFood, kTopping}, {}}, {501, {kFood}, {kTopping}}};

class FixtureConfig : public TableTruckConfig {
public:
    FixtureConfig() : TableTruckConfig(kTables) {}
};
// The scene is made by createScene, which takes no arguments, so buildStations reaches the test's
// configuration through this pointer. It must be set before setupPlayArea runs, and the test that
// owns the configuration clears it again.
FixtureConfig* fixtureConfig = nullptr;

// Sprite k takes identity 21 + k, so the plates are 21, 22 and 23, and the last field ties the row
// to the item whose count says how many are open.
const SpriteRowSpec kPlateRow{
    "Plate.png",        {engine::Vec2(100, 100), engine::Vec2(300, 100), engine::Vec2(500, 100)},
    {1.0f, 0.9f, 0.8f}, 21,
    {4, 3, 2},          kPlates};
// Two layers share the food tag, so one serving of food shows as two pieces. The slot::kKeep layer
// stays visible on an empty plate, while the food layers start hidden.
constexpr DishLayer kPlateLayers[] = {{1, slot::kKeep}, {2, kFood}, {3, kFood}, {4, kTopping}};
// A row whose slots count from 0, that stands on its foot and is built from
// its last slot.
const SpriteRowSpec kBowlRow{
    "Bowl.png",
    {engine::Vec2(100, 200), engine::Vec2(200, 200), engine::Vec2(300, 200)},
    {1.0f, 1.0f, 1.0f},
    41,
    {1, 1, 1},
    -1,
    0,
    {0.5f, 0},
    true};
constexpr DecorRow kDecorations[] = {{"Back.png", kOnPlayArea, {568, 320}, 1}};

// A kitchen that writes the name of a set-up hook into calls when the hook runs, so a test can
// read back the order and the grouping into frames. Its sprites are public because the tests set
// their state by hand and tap them directly.
class FramedFixture : public KitchenScene<FramedFixture> {
public:
    // Makes just the nodes that have to exist beforehand; the stations wait for setupPlayArea,
    // which the tests call themselves, at once or split over frames.
    bool init() override {
        if (!engine::Layer::init()) return false;
        playArea = engine::Node::create();
        addChild(playArea, 10);
        soundTimer = MSSprite::create();
        addChild(soundTimer);
        return true;
    }
    void runConfigSetUps() override {}

    // The span points into kDecorations, which lives as long as the program, so it stays valid
    // after the call.
    std::span<const DecorRow> decorations() const override {
        calls.push_back("decorations");
        return kDecorations;
    }
    void decorationsPlaced(const std::vector<engine::Node*>& placed) override {
        calls.push_back("placed " + std::to_string(placed.size()));
        scenery = placed;
    }
    // The bar is keyed by 5, the identity the grill gets in buildStations, although the grill does
    // not exist yet when the bars come first.
    std::vector<std::pair<int, engine::Vec2>> barPositions() const override {
        calls.push_back("bars");
        return {{5, {40, 60}}};
    }
    // The order inside matters: the plates must exist before popOnto, dishRow and lockRow receive
    // them, and the flour, oven, tray and bun stock before stockMachine ties them together.
    void buildStations() override {
        calls.push_back("stations");
        // buildPart queues the function as a further part when the set-up is split over frames.
        // The flag is read here, while the stations are built, and not in the constructor like the
        // other three.
        if (nextQueuesPart) engine::buildPart([this] { calls.push_back("more stations"); });
        plates = spriteRow(kPlateRow, "Plate", kPlateLayers);
        bowls = spriteRow(kBowlRow);
        grill = stationSprite(playArea, "Grill.png",
                              {.at = engine::Vec2(100, 300), .z = 1, .index = 1, .identity = 5});
        plating = popOnto(plates, kFood, 0.1f);
        stations.add({.role = StationRole::Cooker, .slots = {grill}});
        stations.add(
            dishRow(this, {.dishes = plates, .item = kPlates, .dish = {.rules = &kRules}}));
        lockRow(kPlateRow, plates, fixtureConfig);

        flour = stationSprite(playArea, "Flour.png",
                              {.at = engine::Vec2(700, 100), .z = 1, .identity = 12});
        oven = stationSprite(playArea, "Oven.png",
                             {.at = engine::Vec2(900, 100), .z = 1, .identity = 13});
        bunTray = stationSprite(playArea, "Tray.png",
                                {.at = engine::Vec2(900, 300), .z = 1, .identity = 14});
        for (MSSprite*& bun : buns) bun = stationSprite(playArea, "Bun.png", {.z = 1});
        // An opacity of 254 looks solid but is the mark of a locked place, the same one lockRow
        // leaves on the third plate. Any other use of 254 on such a sprite would lock it by
        // accident.
        buns[2]->setOpacity(254);  // the third place never fills
        buns[2]->setVisible(false);
        StockBuffer::Hooks look;
        look.show = [](MSSprite* bun) { bun->setVisible(true); };
        look.clear = [](MSSprite* bun) { bun->setVisible(false); };
        bunStock = StockBuffer(fixtureConfig, kOven, buns, look);
        BatchMachine::Hooks hooks;
        hooks.onDone = [this] { ++batches; };
        // A tap on the flour starts the oven, and the finished batch goes into bunStock. The
        // station keeps the pointer to bunStock, so the stock has to be a member that lives as
        // long as the kitchen; a local would leave it dangling.
        stockMachine(ovenLine, {flour, oven, bunTray, kOven, &bunStock}, fixtureConfig, hooks,
                     [this](MSSprite*) { ++rests; });

        for (int k = 0; k < 2; ++k)
            cups[k] = stationSprite(playArea, "Cup.png",
                                    {.at = engine::Vec2(100 + 100 * k, 500),
                                     .z = 1,
                                     .index = k + 1,
                                     .identity = 31 + k});
        jug = stationSprite(playArea, "Jug.png",
                            {.at = engine::Vec2(400, 500), .z = 1, .identity = 33});
        // One station holds all three slots, while serveRows splits them into two rows, so a test
        // can tell the row's choice from the station's. The tap just records which sprite it was
        // given.
        stations.add({.role = StationRole::Dish,
                      .slots = {cups[0], cups[1], jug},
                      .tap = [this](MSSprite* s) { served.push_back(s); }});
        // The storage itself shows picture 1, and pictures 2 and 3 become its children; the
        // numbers in still are picture numbers, so 3 means the second child.
        olives = storageOf(fixtureConfig, "Olives", 3,
                           {.at = engine::Vec2(700, 500), .z = 1, .identity = 34, .still = {3}});
        jar = storageOf(
            fixtureConfig, "Olives", 3,
            {.at = engine::Vec2(800, 500), .z = 1, .identity = 35, .still = {2}, .hop = kJarHop});
    }
    std::vector<MSSprite*> directServe() const override { return {plates[0]}; }
    std::vector<std::vector<MSSprite*>> serveRows() const override {
        return {{cups[0], cups[1]}, {jug}};
    }
    std::vector<std::vector<MSSprite*>> tapOrder() const override {
        calls.push_back("taps");
        return {{grill}};
    }
    // Lessons point at station sprites, so the entry depends on whether the grill has been made; a
    // set-up that built them earlier would log "lessons too early".
    void buildTutorials() override {
        calls.push_back(grill ? "lessons after the stations" : "lessons too early");
    }

    // Mutable because several of the hooks that log themselves are const.
    mutable std::vector<std::string> calls;
    std::vector<engine::Node*> scenery;
    std::array<MSSprite*, 3> plates{}, bowls{};
    MSSprite* grill = nullptr;
    Plating plating;
    MSSprite* flour = nullptr;
    MSSprite* oven = nullptr;
    MSSprite* bunTray = nullptr;
    std::array<MSSprite*, 3> buns{};
    StockBuffer bunStock;
    BatchMachine ovenLine;
    int batches = 0, rests = 0;
    std::array<MSSprite*, 2> cups{};
    MSSprite* jug = nullptr;
    std::vector<MSSprite*> served;
    MSSprite* olives = nullptr;
    // A storage whose hop keeps its own name still.
    inline static const StorageHop kJarHop = squashingHop(0.03f, "NoJump");
    MSSprite* jar = nullptr;

private:
    friend class KitchenScene<FramedFixture>;
    // The flags are copied into the scene's parameters at construction, since createScene has no
    // way to take them. They must be set before createScene and can be put back right after it.
    FramedFixture()
        : KitchenScene(kTruck, {.dustbinPoint = engine::Vec2(900, 400),
                                .barsWithStations = nextBarsWithStations,
                                .decorationsWithStations = nextDecorationsWithStations,
                                .servesWithStations = nextServesWithStations}) {}

public:
    // SceneParams::barsWithStations and the others of the next fixture made.
    inline static bool nextBarsWithStations = false;
    inline static bool nextDecorationsWithStations = false;
    inline static bool nextServesWithStations = false;
    // Whether its stations hand a part of their own over.
    inline static bool nextQueuesPart = false;
};

// Builds the whole kitchen in one go before a test starts, with both items at level 1: two plates
// open and two buns a batch.
class FramedSetUpTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        setItemLevel(kTruck, kPlates, 1);
        setItemLevel(kTruck, kOven, 1);
        cfg.setItemConfig();
        // Must come before setupPlayArea, because buildStations hands this pointer to the locks,
        // the stock, the machine and the storages.
        fixtureConfig = &cfg;
        runScene(FramedFixture::createScene());
        kitchen = dynamic_cast<FramedFixture*>(scene()->getChildren().at(0));
        ASSERT_NE(kitchen, nullptr);
        kitchen->setupPlayArea();
    }
    // The configuration is a member of the test and goes away with it, so the global pointer is
    // cleared here and cannot dangle into the next test.
    void TearDown() override {
        fixtureConfig = nullptr;
        CoreVisTest::TearDown();
    }
    FixtureConfig cfg;
    FramedFixture* kitchen = nullptr;
};

TEST_F(FramedSetUpTest, ThePlayAreaIsBuiltInTheFramesOrder) {
    // Outside a staged build the parts run straight away, so the complete list is there as soon as
    // SetUp is done.
    EXPECT_EQ(kitchen->calls,
              (std::vector<std::string>{"decorations", "placed 1", "bars", "stations", "taps",
                                        "lessons after the stations"}));
    ASSERT_EQ(kitchen->scenery.size(), 1u);
    EXPECT_EQ(kitchen->scenery[0]->getParent(), kitchen->getPlayArea())
        << "the kitchen is handed the scenery it placed";
    ASSERT_NE(kitchen->getProgressBar(5), nullptr);
    EXPECT_EQ(kitchen->getProgressBar(5)->getPosition(), engine::Vec2(40, 60));
    const auto& lists = kitchen->getTapLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0], std::vector<MSSprite*>{kitchen->grill});
}

// Built over frames, each part is a frame of its own; the bars and the
// decorations may share the stations' frame, and the serve rows and lessons
// the frame of the stations' last part.
TEST_F(FramedSetUpTest, EachPartIsAFrameOfItsOwnOrJoinsTheStations) {
    // The four flags go to the fixture's statics before the scene is made; frames holds the
    // expected calls of one frame per entry, joined by commas.
    struct Case {
        const char* name;
        bool bars, decorations, serves, queuesPart;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {"each on its own",
         false,
         false,
         false,
         false,
         {"decorations, placed 1", "bars", "stations", "taps, lessons after the stations"}},
        {"bars with the stations",
         true,
         false,
         false,
         false,
         {"decorations, placed 1", "bars, stations", "taps, lessons after the stations"}},
        {"a part of the stations' own",
         false,
         false,
         false,
         true,
         {"decorations, placed 1", "bars", "stations", "more stations",
          "taps, lessons after the stations"}},
        {"serves with the stations",
         false,
         false,
         true,
         false,
         {"decorations, placed 1", "bars", "stations, taps, lessons after the stations"}},
        {"all with the stations, serves with their last part",
         true,
         true,
         true,
         true,
         {"decorations, placed 1, bars, stations",
          "more stations, taps, lessons after the stations"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramedFixture::nextBarsWithStations = c.bars;
        FramedFixture::nextDecorationsWithStations = c.decorations;
        FramedFixture::nextServesWithStations = c.serves;
        FramedFixture::nextQueuesPart = c.queuesPart;
        runScene(FramedFixture::createScene());
        // The three flags have been read by the constructor by now, so resetting them here keeps
        // them from leaking into later fixtures. nextQueuesPart has to stay until the build is
        // over, because buildStations reads it then.
        FramedFixture::nextBarsWithStations = false;
        FramedFixture::nextDecorationsWithStations = false;
        FramedFixture::nextServesWithStations = false;
        auto* built = dynamic_cast<FramedFixture*>(scene()->getChildren().at(0));
        ASSERT_NE(built, nullptr);
        engine::StagedBuild build([built] { built->setupPlayArea(); });
        build.runNext();  // the set-up itself only hands its parts over
        std::vector<std::string> frames;
        // runNext gives false once no part is left. A part queued while another runs is picked up
        // too, which is how "more stations" gets a frame of its own.
        while (build.runNext()) {
            std::string frame;
            // Joins the calls of this frame, with no comma before the first: "bars" and "stations"
            // give "bars, stations".
            for (const std::string& call : built->calls)
                frame += (frame.empty() ? "" : ", ") + call;
            frames.push_back(frame);
            // Without this the next frame's text would repeat the calls of this one.
            built->calls.clear();
        }
        FramedFixture::nextQueuesPart = false;
        EXPECT_EQ(frames, c.frames);
        EXPECT_NE(built->getProgressBar(5), nullptr);
    }
}

TEST_F(FramedSetUpTest, ARowStandsFromItsTableAndLocksAboveTheItemsCount) {
    for (int k = 0; k < 3; ++k) {
        MSSprite* plate = kitchen->plates[k];
        EXPECT_EQ(plate->getIdentity(), 21 + k);
        EXPECT_EQ(plate->getIndex(), k + 1);
        EXPECT_FLOAT_EQ(plate->getScale(), kPlateRow.scale[k]);
        EXPECT_EQ(plate->getLocalZOrder(), kPlateRow.z[k]);
        EXPECT_EQ(plate->getPosition(), kPlateRow.at[k]);
        // One child for each entry in kPlateLayers.
        ASSERT_EQ(plate->getChildrenCount(), 4u);
        EXPECT_EQ(childrenTagged(plate, slot::kKeep).at(0)->isVisible(), true);
        for (MSSprite* food : childrenTagged(plate, kFood)) EXPECT_FALSE(food->isVisible());
    }
    EXPECT_EQ(kitchen->plates[1]->getOpacity(), 255);
    // The plate item's count at level 1 is 2, so k = 0 and 1 stay open and k = 2 is locked: marked
    // with 254 and hidden.
    EXPECT_EQ(kitchen->plates[2]->getOpacity(), 254) << "two plates open at level 1";
    EXPECT_FALSE(kitchen->plates[2]->isVisible());
}

TEST_F(FramedSetUpTest, ARowsSlotNumbersAnchorAndBuildOrderComeFromItsTable) {
    struct Case {
        const char* row;
        // A reference to the kitchen's own array, which outlives the cases because the kitchen
        // stays on the scene throughout the test.
        const std::array<MSSprite*, 3>& sprites;
        int firstSlot;
        engine::Vec2 anchor;
        bool backFirst;
    };
    const Case cases[] = {{"the family's row", kitchen->plates, 1, {0.5f, 0.5f}, false},
                          {"a row counting from 0 on its foot, built from the back",
                           kitchen->bowls,
                           0,
                           {0.5f, 0},
                           true}};
    for (const Case& c : cases)
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(c.sprites[k]->getIndex(), c.firstSlot + k) << c.row << ", sprite " << k;
            EXPECT_EQ(c.sprites[k]->getAnchorPoint(), c.anchor) << c.row << ", sprite " << k;
            if (k == 0) continue;
            // The order of arrival grows as nodes are added. The bowls are added as 2, 1, 0, so
            // sprite 1 came before sprite 0 and this is false; the plates go 0, 1, 2 and give
            // true. It matters where z is equal, as on the bowls: the later arrival draws on top.
            const bool laterThanFront =
                c.sprites[k]->getOrderOfArrival() > c.sprites[k - 1]->getOrderOfArrival();
            EXPECT_EQ(laterThanFront, !c.backFirst) << c.row << ", sprite " << k;
        }
}

TEST_F(FramedSetUpTest, CookedFoodPopsOntoTheFirstEmptyDishAndSettles) {
    MSSprite* grill = kitchen->grill;
    // Set by hand instead of cooking, since readiness is what the plating looks for here.
    grill->setIsItemReady(true);
    EXPECT_EQ(kitchen->plating.tap(grill), Plating::Result::Plated);
    MSSprite* plate = kitchen->plates[0];
    EXPECT_EQ(plate->getActionStep(), 1);
    EXPECT_EQ(plate->getReceipe(), 501);
    EXPECT_FALSE(grill->getIsItemReady()) << "the grill is emptied";
    const std::vector<MSSprite*> food = childrenTagged(plate, kFood);
    for (MSSprite* piece : food) {
        EXPECT_TRUE(piece->isVisible());
        // The step is set at once, before the pop has played, so the recipe is right even while
        // the pieces are still growing.
        EXPECT_EQ(piece->getActionStep(), 1);
    }
    EXPECT_FLOAT_EQ(food[1]->getScale(), 0) << "the second piece waits its step";
    // Long enough for both pieces, the second one starting later, to finish their pop.
    runFor(0.6f);
    for (MSSprite* piece : food) {
        EXPECT_FLOAT_EQ(piece->getScaleX(), 1);
        EXPECT_FLOAT_EQ(piece->getScaleY(), 1);
        EXPECT_EQ(piece->getPosition(), engine::Vec2(0, 0)) << "the hop lands in place";
    }
    // The first plating emptied the grill, so it has to be made ready again before another tap can
    // plate anything.
    grill->setIsItemReady(true);
    kitchen->plating.tap(grill);
    EXPECT_EQ(kitchen->plates[1]->getActionStep(), 1) << "the next empty dish";
    grill->setIsItemReady(true);
    EXPECT_EQ(kitchen->plating.tap(grill), Plating::Result::NoTarget)
        << "the third plate is locked";
}

TEST_F(FramedSetUpTest, AStorageStartsAMachineNoTapReachesWhoseBatchFillsItsStock) {
    // Stations are looked up by a sprite's identity: 12 is the flour and 13 the oven.
    const Station* starter = kitchen->getStations().find(12);
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->role, StationRole::Machine) << "the bot starts it for the stock";
    EXPECT_EQ(starter->stock.portions, &kitchen->bunStock);
    kitchen->startAction(kitchen->flour);
    EXPECT_TRUE(kitchen->oven->getIsBusy());
    EXPECT_TRUE(kitchen->flour->getIsBusy()) << "the storage waits while the batch runs";
    kitchen->startAction(kitchen->flour);  // one batch at a time
    // The machine may already have been put at rest during set-up, so the test compares against
    // the count at this point and not against zero.
    const int restsBefore = kitchen->rests;
    // Just past the 2 s the oven needs at level 1.
    runFor(2.1f);
    EXPECT_EQ(kitchen->batches, 1);
    EXPECT_FALSE(kitchen->flour->getIsBusy());
    EXPECT_FALSE(kitchen->oven->getIsBusy());
    EXPECT_EQ(kitchen->rests, restsBefore + 1) << "the machine is put back at rest";
    EXPECT_EQ(kitchen->bunStock.stocked(), 2) << "its level's count, the open places only";
    EXPECT_NE(kitchen->getStations().find(13), nullptr) << "the machine has its station";
    // The batch still runs and counts, so batches goes to 2, but both open places are taken and
    // the stock stays at 2.
    kitchen->startAction(kitchen->flour);  // a full stock bakes for nothing
    runFor(2.1f);
    EXPECT_EQ(kitchen->batches, 2);
    EXPECT_EQ(kitchen->bunStock.stocked(), 2);
    // The last batch is over and the oven is idle, so the lock mark is what must turn the next tap
    // away, not a batch still running.
    kitchen->oven->setOpacity(254);
    kitchen->startAction(kitchen->flour);
    EXPECT_FALSE(kitchen->oven->getIsBusy()) << "a locked machine takes no batch";
}

TEST_F(FramedSetUpTest, EachServeRowServesItsOwnFirstReadyDish) {
    kitchen->cups[1]->setIsItemReady(true);
    kitchen->jug->setIsItemReady(true);
    // routeTap goes by position and so passes through the serve rows, unlike startAction, which
    // hands a sprite straight to its station.
    kitchen->routeTap(kitchen->cups[0]->getPosition());
    EXPECT_EQ(kitchen->served, std::vector<MSSprite*>{kitchen->cups[1]})
        << "a tap on an empty cup serves the ready one";
    // The second cup is still ready, because the fixture's tap records a serve without emptying
    // the dish. The jug is chosen all the same, as the search stays within the tapped row.
    kitchen->routeTap(kitchen->jug->getPosition());
    EXPECT_EQ(kitchen->served.back(), kitchen->jug) << "the second row has its own first";
    kitchen->jug->setIsItemReady(false);
    kitchen->routeTap(kitchen->jug->getPosition());
    EXPECT_EQ(kitchen->served.size(), 2u) << "a row with nothing ready serves nothing";
}

TEST_F(FramedSetUpTest, AStorageDrawnFromItsFirstPictureKeepsItsStillPieces) {
    MSSprite* olives = kitchen->olives;
    EXPECT_EQ(olives->getIdentity(), 34);
    ASSERT_EQ(olives->getChildrenCount(), 2u) << "pieces 2 and 3 over picture 1";
    EXPECT_NE(olives->getChildren().at(0)->getName(), "NotJump");
    EXPECT_EQ(olives->getChildren().at(1)->getName(), "NotJump") << "piece 3 stays put";

    // The still pieces take the name of the hop the storage is given, so
    // that hop leaves them where they are.
    MSSprite* jar = kitchen->jar;
    ASSERT_EQ(jar->getChildrenCount(), 2u);
    engine::Node* still = jar->getChildren().at(0);
    engine::Node* hopping = jar->getChildren().at(1);
    EXPECT_EQ(still->getName(), "NoJump");
    // Read before the hop starts, as the places to compare with once it is under way.
    const engine::Vec2 stillAt = still->getPosition(), hoppingAt = hopping->getPosition();
    // The hop passes over children that bear its own still name. The jar's piece 2 was named
    // "NoJump" to match kJarHop; under the usual "NotJump" it would hop along with the rest.
    hopStorage(jar, FramedFixture::kJarHop);
    runFor(0.1f);
    EXPECT_EQ(still->getPosition(), stillAt) << "piece 2 stays put";
    EXPECT_GT(hopping->getPosition().y, hoppingAt.y + 5) << "piece 3 hops";
}

TEST_F(FramedSetUpTest, ThrownFoodFliesToTheKitchensOwnDustbinPoint) {
    MSSprite* grill = kitchen->grill;
    const float startX = grill->getPosition().x;
    kitchen->dustbinAction(grill);
    runFor(0.18f);
    // The share of the way covered in x: from 100 to 900 is 800, so 0.8 means the grill has passed
    // x 740, and 1.01 leaves room up to 908 for rounding. A flight to some other point would fall
    // outside these bounds.
    const float flown = (grill->getPosition().x - startX) / (900 - startX);
    EXPECT_GT(flown, 0.8f) << "most of the way to x 900 near the end of the flight";
    EXPECT_LT(flown, 1.01f);
}

TEST_F(FramedSetUpTest, LessonRowsAreTheFamilysSteps) {
    // No lesson is played here, so a target that yields null is enough to build the rows and read
    // their fields.
    auto target = [] { return static_cast<MSSprite*>(nullptr); };
    const TutorialRow start = TruckLayer::lessonStart(2, 13, target, "Customer wants it");
    EXPECT_EQ(start.first, TutorialRow::First::SeatCustomer);
    EXPECT_EQ(start.seat, 2);
    EXPECT_EQ(start.highlightSeat, 2);
    EXPECT_EQ(start.hintIdentity, 13);
    EXPECT_TRUE(start.showMessage);
    EXPECT_STREQ(start.message, "Customer wants it");
    // A waiting step asks for no tap: its hint identity is -1, and both the hand and the circle
    // are off.
    const TutorialRow wait = TruckLayer::waitAt(target, 0.7f, {20, 5});
    EXPECT_EQ(wait.hintIdentity, -1);
    EXPECT_FALSE(wait.showHand);
    EXPECT_FALSE(wait.showCircle);
    EXPECT_FLOAT_EQ(wait.offsetX, 20);
    EXPECT_FLOAT_EQ(wait.scale, 0.7f);
    const TutorialRow tap = TruckLayer::tapAt(18, target, 0.7f);
    EXPECT_EQ(tap.hintIdentity, 18);
    EXPECT_TRUE(tap.showHand);
    const TutorialRow serve = TruckLayer::serveAt(21, target, 1);
    // The texts must be empty strings and not null, since EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(serve.message, "");
    EXPECT_STREQ(serve.title, "");
    EXPECT_EQ(serve.highlightSeat, 1);
}

}  // namespace
