// What a kitchen's motion rows play, on plain sprites and a fine clock: a
// storage's hop (its height, its time, each piece's start, the pieces that
// stay still, the storage's own squash), a part's entry onto a dish (its
// growth, its hop and its waits), the squash at a home scale, a landing
// part's swing, the pivot a layer grows from and an entry cut short.
#include "trucks/framework/tap_motions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "core/truck_resources.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/core/core_vis_fixture.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_registry.h"

namespace {

using engine::Vec2;

constexpr float kTick = 0.0025f;  // fine enough to tell a 0.005 s stagger

struct Sample {
    float at;
    std::vector<Vec2> positions, scales;
    std::vector<bool> shown;
    Vec2 body;  // the parent's own scale
};

class TapMotionsTest : public coretest::CoreVisTest {
protected:
    void SetUp() override {
        CoreVisTest::SetUp();
        loadTruckResource(19);
    }
    // A storage whose pieces are corner layers at its origin, with the names.
    MSSprite* storageWith(const std::vector<std::string>& names) {
        MSSprite* s = MSSprite::create("QorT19_GreenChutney1.png");
        addLayer()->addChild(s);
        for (const std::string& name : names)
            cornerLayer(s, "QorT19_GreenChutney2.png", {.z = 1, .tag = 0})->setName(name);
        return s;
    }
    // What the node's children and the node do over `seconds`, a sample a tick.
    std::vector<Sample> record(engine::Node* n, float seconds) {
        std::vector<Sample> samples;
        for (float t = 0; t <= seconds; t += kTick) {
            Sample s{t, {}, {}, {}, Vec2(n->getScaleX(), n->getScaleY())};
            for (engine::Node* c : n->getChildren()) {
                s.positions.push_back(c->getPosition());
                s.scales.push_back(Vec2(c->getScaleX(), c->getScaleY()));
                s.shown.push_back(c->isVisible());
            }
            samples.push_back(s);
            engine::Director::getInstance()->tick(kTick);
        }
        return samples;
    }
};

// The sample nearest the time.
const Sample& at(const std::vector<Sample>& samples, float t) {
    return *std::min_element(samples.begin(), samples.end(), [t](const Sample& a, const Sample& b) {
        return std::fabs(a.at - t) < std::fabs(b.at - t);
    });
}

struct HopCase {
    const char* what;
    StorageHop hop;
    std::vector<std::string> names;
    std::vector<float> starts;  // each piece's hop start (below 0: it stays still)
    Vec2 bodyAt01, bodyAt02;    // the storage's scale 0.1 s and 0.2 s in
};

std::ostream& operator<<(std::ostream& os, const HopCase& c) { return os << c.what; }

class StorageHopTest : public TapMotionsTest, public testing::WithParamInterface<HopCase> {};

// Each piece rises from its place at its start, peaks at the row's height
// half its time later and is back at the end; the still pieces never move;
// the storage takes the row's body.
TEST_P(StorageHopTest, PlaysTheRowsHeightStepsStillPiecesAndBody) {
    const HopCase& c = GetParam();
    MSSprite* storage = storageWith(c.names);
    hopStorage(storage, c.hop);
    const std::vector<Sample> samples = record(storage, 0.6f);
    for (std::size_t i = 0; i < c.names.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        float top = 0, topAt = 0;
        for (const Sample& s : samples)
            if (s.positions[i].y > top) {
                top = s.positions[i].y;
                topAt = s.at;
            }
        if (c.starts[i] < 0) {
            EXPECT_EQ(top, 0) << "a still piece stays";
            continue;
        }
        EXPECT_NEAR(top, c.hop.height, 0.05f * c.hop.height);
        EXPECT_NEAR(topAt, c.starts[i] + c.hop.time / 2, 2 * kTick);
        if (c.starts[i] > 2 * kTick) {
            EXPECT_EQ(at(samples, c.starts[i] - 2 * kTick).positions[i].y, 0) << "it waits";
        }
        EXPECT_NEAR(at(samples, c.starts[i] + c.hop.time + 2 * kTick).positions[i].y, 0, 0.01f);
    }
    // A motion's first tick starts it: its times run a tick late.
    EXPECT_NEAR(at(samples, 0.1f + kTick).body.x, c.bodyAt01.x, 0.005f);
    EXPECT_NEAR(at(samples, 0.1f + kTick).body.y, c.bodyAt01.y, 0.005f);
    EXPECT_NEAR(at(samples, 0.2f + kTick).body.x, c.bodyAt02.x, 0.005f);
    EXPECT_NEAR(at(samples, 0.2f + kTick).body.y, c.bodyAt02.y, 0.005f);
    EXPECT_FLOAT_EQ(samples.back().body.x, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, StorageHopTest,
                         testing::Values(
                             // Every piece but the still one, the first at once; the storage stays.
                             HopCase{"a restarting hop",
                                     restartHop(0.02f, 0.11f, 25),
                                     {"", "NotJump", "", ""},
                                     {0, -1, 0.02f, 0.04f},
                                     {1, 1},
                                     {1, 1}},
                             // The plain hop: the first a step late, the storage swells.
                             HopCase{"the plain hop",
                                     {.stagger = 0.04f},
                                     {"", "NotJump", ""},
                                     {0.04f, 0.08f, 0.12f},
                                     {1.05f, 1.05f},
                                     {1, 1}},
                             HopCase{"a feeding storage's hop",
                                     kFeedHop,
                                     {"", "NotJump", ""},
                                     {0.05f, -1, 0.1f},
                                     {1.05f, 1.05f},
                                     {1, 1}},
                             // Only the named pieces, in quick turn, while the storage squashes.
                             HopCase{"a squashing storage's named pieces",
                                     {.stagger = 0.005f,
                                      .time = 0.2f,
                                      .height = 20,
                                      .firstAtOnce = true,
                                      .only = "Jump",
                                      .body = StorageHop::Body::Squash},
                                     {"Jump", "Jump", "", "Jump"},
                                     {0, 0.005f, -1, 0.01f},
                                     {0.8f, 1.2f},
                                     {1.2f, 0.8f}},
                             HopCase{"the pieces of a range",
                                     piecesHop(2, 3, 30, 0.03f),
                                     {"", "", "", ""},
                                     {-1, 0, 0.03f, -1},
                                     {1, 1},
                                     {1, 1}}));

struct EntryCase {
    const char* what;
    PartEntry entry;
    std::vector<float> starts;  // each piece's start
    float grow;                 // from scale 0 to 1 (0: at full size at its start)
    float hop;                  // its hop's height (0: none)
};

std::ostream& operator<<(std::ostream& os, const EntryCase& c) { return os << c.what; }

class PartEntryTest : public TapMotionsTest, public testing::WithParamInterface<EntryCase> {};

// Each piece waits unseen until its start, then grows to full size over the
// row's time while it hops its height, and ends at full size on its place.
TEST_P(PartEntryTest, PlaysTheRowsWaitsGrowthAndHop) {
    const EntryCase& c = GetParam();
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    for (std::size_t i = 0; i < c.starts.size(); ++i)
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 7, .visible = false});
    enterPart(dish, 7, c.entry);
    const std::vector<Sample> samples = record(dish, 0.8f);
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        const float start = c.starts[i];
        if (start > 2 * kTick) {
            const Sample& before = at(samples, start - 2 * kTick);
            EXPECT_TRUE(!before.shown[i] || before.scales[i].x == 0) << "unseen while it waits";
        }
        if (c.grow > 0) {
            EXPECT_NEAR(at(samples, start + c.grow / 2).scales[i].x, 0.5f, 0.05f);
        } else {
            const Sample& in = at(samples, start + 2 * kTick);
            EXPECT_TRUE(in.shown[i]);
            EXPECT_FLOAT_EQ(in.scales[i].x, 1);
        }
        float top = 0;
        for (const Sample& s : samples) top = std::max(top, s.positions[i].y);
        EXPECT_NEAR(top, c.hop, 0.05f * c.hop + 0.01f);
        EXPECT_TRUE(samples.back().shown[i]);
        EXPECT_FLOAT_EQ(samples.back().scales[i].x, 1);
        EXPECT_EQ(samples.back().positions[i], Vec2(0, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PartEntryTest,
                         testing::Values(EntryCase{"a plain growth with a hop after a wait",
                                                   {.grow = {.time = 0.08f, .ease = Easing::Plain},
                                                    .jump = {.time = 0.2f, .height = 20},
                                                    .pace = {.delay = 0.1f, .stagger = 0.02f}},
                                                   {0.1f, 0.12f, 0.14f},
                                                   0.08f,
                                                   20},
                                         EntryCase{"a small hop at once",
                                                   {.grow = {.time = 0.08f, .ease = Easing::Plain},
                                                    .jump = {.time = 0.2f, .height = 10}},
                                                   {0, 0, 0},
                                                   0.08f,
                                                   10},
                                         EntryCase{"a hop alone: the pieces at full size all along",
                                                   {.jump = {.time = 0.1f, .height = 10}},
                                                   {0, 0, 0},
                                                   0,
                                                   10},
                                         EntryCase{
                                             "pieces taking full size in turn",
                                             {.slide = {.time = 0.25f}, .pace = {.stagger = 0.03f}},
                                             {0, 0.03f, 0.06f},
                                             0,
                                             0},
                                         EntryCase{"each piece its own wait",
                                                   {.grow = {.time = 0.1f, .ease = Easing::Plain},
                                                    .pace = {.delays = {0.05f, 0.2f}}},
                                                   {0.05f, 0.2f, 0.2f},
                                                   0.1f,
                                                   0}));

// The named entries the kitchens lay their parts with.
INSTANTIATE_TEST_SUITE_P(
    Presets, PartEntryTest,
    testing::Values(
        EntryCase{"popping in tall, hopping as it settles",
                  popsIn({.stagger = 0.05f}),
                  {0, 0.05f, 0.1f},
                  0.24f,
                  30},
        EntryCase{"hopping on", hopsOn({.stagger = 0.03f}), {0, 0.03f, 0.06f}, 0.1f, 30},
        EntryCase{
            "rising while it grows, then dropping",
            risesIn({.height = 40, .up = 0.1f, .grow = 0.06f, .drop = 0.06f, .stagger = 0.01f})
                .after(0.1f),
            {0.1f, 0.11f, 0.12f},
            0.06f,
            40},
        EntryCase{
            "springing on",
            springsOn({.height = 30, .up = 0.1f, .grow = 0.08f, .drop = 0.05f, .stagger = 0.03f}),
            {0, 0.03f, 0.06f},
            0.08f,
            30},
        EntryCase{"arriving hidden after a wait",
                  arrives(Easing::Plain).after(0.1f),
                  {0.1f, 0.1f, 0.1f},
                  0.08f,
                  20},
        EntryCase{"appearing whole after a wait", appearsAfter(0.1f), {0.1f, 0.1f, 0.1f}, 0, 0}));

// Where an entry puts its pieces, what it counts and which pieces it takes:
// a piece put elsewhere comes in from its place and lands where it is told,
// a part counted already keeps its step, present pieces stay with
// `newOnly`, the growth keeps its own start and height, and the wait the
// next part would take goes on from the last piece.
TEST_F(TapMotionsTest, AnEntryPlacesCountsAndChoosesItsPieces) {
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    auto piece = [dish](int tag) {
        MSSprite* p = cornerLayer(dish, "QorT19_SamosaPlate3.png",
                                  {.at = Vec2(40, 40), .z = 1, .tag = tag, .visible = false});
        p->setOpacity(100);
        return p;
    };
    MSSprite* sprung = piece(1);
    MSSprite* counted = piece(2);
    counted->setActionStep(3);
    MSSprite* present = piece(3);
    present->setActionStep(1);
    present->setVisible(true);
    MSSprite* fresh = piece(3);
    MSSprite* tall = piece(4);
    MSSprite* half = piece(5);

    enterPart(
        dish, 1,
        springsOn({.height = 30, .up = 0.05f, .grow = 0.02f, .drop = 0.05f, .lands = Vec2(0, -5)}));
    PartEntry stays = growsHopping({.grow = 0.08f, .height = 10});
    stays.mark = EntryMark::KeepsStep;
    enterPart(counted, stays);
    PartEntry once = hopsOn({.stagger = 0.02f});
    once.pick.newOnly = true;
    EXPECT_FLOAT_EQ(enterPart(dish, 3, once), 0.02f) << "one piece came in";
    EXPECT_FLOAT_EQ(enterPart(dish, 4, popsIn({.stagger = 0.05f}).after(0.1f)), 0.15f);
    enterPart(dish, 5, {.grow = {.time = 0.1f, .ease = Easing::Plain, .from = Vec2(0.5f, 0.5f)}});

    EXPECT_EQ(sprung->getPosition(), Vec2(0, 0)) << "it starts at the dish's origin";
    EXPECT_FLOAT_EQ(half->getScale(), 0.5f) << "it grows from half size";
    EXPECT_EQ(present->getPosition(), Vec2(40, 40)) << "a present piece is left alone";
    const std::vector<Sample> samples = record(dish, 0.5f);
    float tallest = 0;
    for (const Sample& s : samples) tallest = std::max(tallest, s.scales[4].y);
    EXPECT_NEAR(tallest, 1.2f, 0.02f) << "popping in, it grows tall";
    for (const Sample& s : samples) EXPECT_LE(s.scales[4].x, 1) << "no wider than its size";
    EXPECT_NEAR(at(samples, 0.05f).scales[5].x, 0.75f, 0.02f);

    EXPECT_EQ(sprung->getPosition(), Vec2(0, -5)) << "it lands where it was told";
    EXPECT_EQ(sprung->getActionStep(), 1);
    EXPECT_EQ(counted->getActionStep(), 3) << "a counted part keeps its step";
    EXPECT_EQ(counted->getPosition(), Vec2(40, 40)) << "no place: where it stands";
    EXPECT_EQ(present->getActionStep(), 1);
    EXPECT_EQ(fresh->getActionStep(), 1);
    EXPECT_EQ(fresh->getPosition(), Vec2(0, 0));
    for (MSSprite* p : {sprung, counted, fresh, tall, half}) {
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->getOpacity(), 255) << "laid at full opacity";
        EXPECT_FLOAT_EQ(p->getScaleX(), 1);
        EXPECT_FLOAT_EQ(p->getScaleY(), 1);
    }
    EXPECT_EQ(present->getOpacity(), 100);
}

// What one piece shows at a moment of its entry (where `to` is set, its
// place too, counted from its dish's centre).
struct Moment {
    float t;
    Vec2 scale;
    float rotation = 0;
    std::optional<Vec2> to{};
};

struct ShapeCase {
    const char* what;
    PartEntry entry;
    std::vector<Moment> moments;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c) { return os << c.what; }

class PartEntryShapeTest : public TapMotionsTest, public testing::WithParamInterface<ShapeCase> {};

// A piece laid 10 right of and 10 above its dish's centre shows the scale,
// the angle and the place the entry gives it at each moment.
TEST_P(PartEntryShapeTest, GivesThePieceItsScaleTurnAndPlace) {
    const ShapeCase& c = GetParam();
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    MSSprite* piece = MSSprite::create("QorT19_SamosaPlate3.png");
    piece->setPosition(centreOf(dish) + Vec2(10, 10));
    dish->addChild(piece, 1, 7);
    enterPart(dish, 7, c.entry);
    struct Frame {
        float t;
        Vec2 place, scale;
        float rotation;
    };
    std::vector<Frame> frames;
    for (float t = 0; t <= 0.6f; t += kTick) {
        frames.push_back({t, piece->getPosition(), Vec2(piece->getScaleX(), piece->getScaleY()),
                          piece->getRotation()});
        engine::Director::getInstance()->tick(kTick);
    }
    for (const Moment& m : c.moments) {
        SCOPED_TRACE(testing::Message() << "at " << m.t);
        const Frame& f = *std::min_element(frames.begin(), frames.end(), [&m](auto& a, auto& b) {
            return std::fabs(a.t - m.t) < std::fabs(b.t - m.t);
        });
        // Within what a motion covers in one or two ticks.
        EXPECT_NEAR(f.scale.x, m.scale.x, 0.05f);
        EXPECT_NEAR(f.scale.y, m.scale.y, 0.05f);
        EXPECT_NEAR(f.rotation, m.rotation, 1);
        if (m.to) {
            EXPECT_NEAR(f.place.x, centreOf(dish).x + m.to->x, 0.5f);
            EXPECT_NEAR(f.place.y, centreOf(dish).y + m.to->y, 0.5f);
        }
    }
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(piece->getActionStep(), 1);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u) << "its motion is over";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PartEntryShapeTest,
    testing::Values(
        ShapeCase{"snapping in after its wait, then settling",
                  snapsIn().after(0.1f),
                  {{0.09f, {0, 0}}, {0.105f, {1.2f, 1.2f}}, {0.15f, {1.1f, 1.1f}}, {0.3f, {1, 1}}}},
        ShapeCase{"squirting up from flat",
                  {.grow = {.time = 0.1f,
                            .ease = Easing::Plain,
                            .from = Vec2(1, 0),
                            .peak = Vec2(1, 1.3f),
                            .settle = 0.1f}},
                  {{0, {1, 0}}, {0.05f, {1, 0.65f}}, {0.1f, {1, 1.3f}}, {0.3f, {1, 1}}}},
        ShapeCase{"holding its peak before it settles",
                  {.grow = {.time = 0.1f,
                            .ease = Easing::Plain,
                            .peak = Vec2(1.2f, 1.2f),
                            .hold = 0.1f,
                            .settle = 0.1f}},
                  {{0.15f, {1.2f, 1.2f}}, {0.25f, {1.1f, 1.1f}}, {0.35f, {1, 1}}}},
        ShapeCase{"hopping from where it stands onto the dish's centre",
                  hopsToCentre(),
                  {{0, {0, 0}, 0, Vec2(10, 10)},
                   {0.1f, {1, 1}, 0, Vec2(5, 35)},
                   {0.3f, {1, 1}, 0, Vec2(0, 0)}}},
        ShapeCase{
            "swinging through its turns",
            {.grow = {.time = 0.1f, .ease = Easing::Plain},
             .swing = {{-20, 0.1f}, {10, 0.1f, 0.1f}}},
            {{0.1f, {1, 1}, -20}, {0.15f, {1, 1}, -20}, {0.25f, {1, 1}, -5}, {0.5f, {1, 1}, 10}}}));

struct StartCase {
    const char* what;
    PartEntry entry;
    float startsAt;  // its motion's start
    Vec2 midway;     // its scale 0.05 s after it
    float hop;       // its hop's height (0: none)
};

std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << c.what; }

class PartStartTest : public TapMotionsTest, public testing::WithParamInterface<StartCase> {};

// A piece with a start scale of its own width and height stands at it (unseen
// where it waits hidden) until its start, then grows, or plays the
// kitchen's own motion, from it; a hop joins the motion; it ends laid at
// full size on its place.
TEST_P(PartStartTest, StartsAtItsOwnWidthAndHeight) {
    const StartCase& c = GetParam();
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    MSSprite* piece =
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 7, .visible = false});
    enterPart(dish, 7, c.entry);
    EXPECT_FLOAT_EQ(piece->getScaleX(), c.entry.grow.from.x);
    EXPECT_FLOAT_EQ(piece->getScaleY(), c.entry.grow.from.y);
    const std::vector<Sample> samples = record(dish, 0.6f);
    if (c.startsAt > 2 * kTick) {
        const Sample& before = at(samples, c.startsAt - 2 * kTick);
        EXPECT_EQ(before.shown[0], c.entry.wait != EntryWait::Hidden);
        EXPECT_FLOAT_EQ(before.scales[0].y, c.entry.grow.from.y) << "it waits at its start";
    }
    const Sample& mid = at(samples, c.startsAt + 0.05f + kTick);  // started a tick late
    EXPECT_NEAR(mid.scales[0].x, c.midway.x, 0.03f);
    EXPECT_NEAR(mid.scales[0].y, c.midway.y, 0.03f);
    float top = 0;
    for (const Sample& s : samples) top = std::max(top, s.positions[0].y);
    EXPECT_NEAR(top, c.hop, 0.05f * c.hop + 0.01f);
    EXPECT_TRUE(samples.back().shown[0]);
    EXPECT_EQ(samples.back().scales[0], Vec2(1, 1));
    EXPECT_EQ(samples.back().positions[0], Vec2(0, 0));
    EXPECT_EQ(piece->getActionStep(), 1);
}

// The kitchen's own shape: to (2, 0.5) over 0.1 s, then back to 1.
engine::FiniteTimeAction* stretchAndBack(MSSprite*) {
    return engine::Sequence::create(engine::ScaleTo::create(0.1f, 2, 0.5f),
                                    engine::ScaleTo::create(0.1f, 1));
}

INSTANTIATE_TEST_SUITE_P(Rows, PartStartTest,
                         testing::Values(StartCase{"a flattened piece rising",
                                                   {.grow = {.time = 0.1f,
                                                             .ease = Easing::Plain,
                                                             .from = Vec2(0.6f, 0.1f)}},
                                                   0,
                                                   {0.8f, 0.55f},
                                                   0},
                                         StartCase{"the kitchen's motion after a hidden wait",
                                                   {.grow = {.from = Vec2(0.9f, 0.3f)},
                                                    .pace = {.delay = 0.1f},
                                                    .wait = EntryWait::Hidden,
                                                    .motion = stretchAndBack},
                                                   0.1f,
                                                   {1.45f, 0.4f},
                                                   0},
                                         StartCase{"the kitchen's motion with a hop",
                                                   {.grow = {.from = Vec2(0.5f, 1.5f)},
                                                    .jump = {.time = 0.2f, .height = 20},
                                                    .pace = {.delay = 0.05f},
                                                    .motion = stretchAndBack},
                                                   0.05f,
                                                   {1.25f, 1},
                                                   20}));

// A kitchen's motion that makes no action is told in the log; the piece is
// laid at full size all the same.
TEST_F(TapMotionsTest, AMotionMakingNoActionLeavesThePieceLaid) {
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    MSSprite* piece =
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 7, .visible = false});
    engine::clearLogRing();
    enterPart(dish, 7, {.motion = [](MSSprite*) -> engine::FiniteTimeAction* { return nullptr; }});
    EXPECT_TRUE(engine::logContains("made no action"));
    EXPECT_TRUE(piece->isVisible());
    EXPECT_FLOAT_EQ(piece->getScale(), 1);
    EXPECT_EQ(piece->getActionStep(), 1);
}

// A piece sliding onto its place from above: eased, it overshoots below its
// place before it settles; plain, it never passes it. Both end on it.
TEST_F(TapMotionsTest, AnEasedSlideOvershootsItsPlace) {
    for (bool eased : {false, true}) {
        SCOPED_TRACE(eased ? "eased" : "plain");
        MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
        addLayer()->addChild(dish);
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 7, .visible = false});
        enterPart(dish, 7,
                  {.slide = {.from = Vec2(0, 28),
                             .time = 0.2f,
                             .ease = eased ? Easing::BackOut : Easing::Plain}});
        const std::vector<Sample> samples = record(dish, 0.4f);
        float lowest = 28;
        for (const Sample& s : samples) lowest = std::min(lowest, s.positions[0].y);
        if (eased)
            EXPECT_LT(lowest, -0.5f);
        else
            EXPECT_GE(lowest, 0);
        EXPECT_EQ(samples.back().positions[0], Vec2(0, 0));
    }
}

// An entry's shape: a piece laid on its pivot grows from its own width and
// height, eased sine-out, then squashes before it settles; a rising piece
// whose way back from its peak is shorter than its drop stands at full
// size while it still drops; a swinging piece keeps its angle while it waits,
// then stands upright at once and turns through its turns, each wait held;
// a piece told to wait at scale 0 waits shown where it starts, then slides
// in at full size.
TEST_F(TapMotionsTest, AnEntryGrowsSquashesAndSwingsAsItsFieldsSay) {
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    MSSprite* squashed =
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 1, .visible = false});
    cornerLayer(dish, "QorT19_SamosaPlate3.png",
                {.z = 1, .tag = 2, .visible = false});  // the rising piece
    MSSprite* swung =
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 3, .visible = false});
    swung->setRotation(25);
    MSSprite* waiting =
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = 4, .visible = false});

    PartEntry squashes = swellsAndSquashes();
    squashes.place.pivot = Vec2(0.7f, 0.2f);
    enterPart(dish, 1, squashes);
    EXPECT_EQ(squashed->getAnchorPoint(), Vec2(0.7f, 0.2f));
    EXPECT_FLOAT_EQ(squashed->getScaleX(), 0.9f) << "its own starting width";
    EXPECT_FLOAT_EQ(squashed->getScaleY(), 0.3f);
    PartEntry drops = risesIn({.height = 40, .up = 0.1f, .grow = 0.05f, .drop = 0.2f});
    drops.grow.peak = Vec2(1.2f, 1.2f);
    drops.grow.settle = 0.05f;
    enterPart(dish, 2, drops);
    PartEntry swings = growsHopping({.grow = 0.1f, .height = 0});
    swings.pace.delay = 0.05f;
    swings.swing = {{0, 0}, {-20, 0.1f}, {10, 0.1f, 0.05f}};
    enterPart(dish, 3, swings);
    enterPart(dish, 4,
              {.slide = {.from = Vec2(0, 40), .time = 0.1f},
               .pace = {.delay = 0.1f},
               .wait = EntryWait::AtZero});
    EXPECT_TRUE(waiting->isVisible()) << "it waits shown";
    EXPECT_EQ(waiting->getPosition(), Vec2(0, 40)) << "where it starts";

    std::vector<std::pair<float, float>> turns;  // time, the swinging piece's rotation
    std::vector<Sample> samples;
    for (float t = 0; t <= 0.5f; t += kTick) {
        turns.emplace_back(t, swung->getRotation());
        samples.push_back(record(dish, 0).front());
        samples.back().at = t;
    }
    auto rotationAt = [&turns](float t) {
        return std::min_element(turns.begin(), turns.end(),
                                [t](const auto& a, const auto& b) {
                                    return std::fabs(a.first - t) < std::fabs(b.first - t);
                                })
            ->second;
    };
    // Sine-out is 0.707 of the way at half its time (plain 0.5, back-out past 0.9).
    EXPECT_NEAR(at(samples, 0.05f + kTick).scales[0].y, 0.3f + 0.8f * 0.7071f, 0.02f);
    EXPECT_NEAR(at(samples, 0.05f + kTick).scales[0].x, 0.9f, 0.001f);
    const Sample& squashedAt = at(samples, 0.2f + kTick);
    EXPECT_NEAR(squashedAt.scales[0].x, 1.1f, 0.01f) << "squashed after its growth";
    EXPECT_NEAR(squashedAt.scales[0].y, 0.9f, 0.01f);
    const Sample& dropping = at(samples, 0.17f + kTick);
    EXPECT_FLOAT_EQ(dropping.scales[1].x, 1) << "back at full size";
    EXPECT_GT(dropping.positions[1].y, 10) << "while it still drops";
    EXPECT_FLOAT_EQ(rotationAt(0.04f), 25) << "it keeps its angle while it waits";
    EXPECT_NEAR(rotationAt(0.05f + 2 * kTick), 0, 4) << "upright at its start";
    EXPECT_NEAR(rotationAt(0.15f + kTick), -20, 0.5f);
    EXPECT_NEAR(rotationAt(0.18f), -20, 0.01f) << "the wait before the next turn is held";
    EXPECT_NEAR(rotationAt(0.3f + kTick), 10, 0.5f);
    EXPECT_EQ(at(samples, 0.09f).scales[3], Vec2(0, 0)) << "at scale 0 while it waits";
    EXPECT_TRUE(at(samples, 0.09f).shown[3]);
    EXPECT_EQ(at(samples, 0.1f + 2 * kTick).scales[3], Vec2(1, 1)) << "then at full size";
    EXPECT_GT(at(samples, 0.1f + 2 * kTick).positions[3].y, 30) << "from where it starts";
    EXPECT_EQ(samples.back().positions[3], Vec2(0, 0));
    const Sample& end = samples.back();
    EXPECT_EQ(end.scales[0], Vec2(1, 1));
    EXPECT_EQ(end.positions[1], Vec2(0, 0));
    EXPECT_EQ(end.scales[2], Vec2(1, 1));
    EXPECT_FLOAT_EQ(turns.back().second, 10);
}

// A growth's own start and ease, and a second motion beside the first: a
// piece grown from a line keeps its width while only its height grows; eased
// back in and out, a piece dips below nothing before it grows and passes its
// size before it settles; a growth played alongside a slide leaves the slide
// running and counts the piece once; a slide told to wait seen stands at its
// start while it waits.
TEST_F(TapMotionsTest, AnEntryGrowsFromALineEasesBothWaysPlaysAlongsideAndWaitsSeen) {
    MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(dish);
    for (int tag : {1, 2, 3, 4})
        cornerLayer(dish, "QorT19_SamosaPlate3.png", {.z = 1, .tag = tag, .visible = false});
    enterPart(dish, 1, {.grow = {.time = 0.2f, .ease = Easing::Plain, .from = Vec2(1, 0)}});
    enterPart(dish, 2, {.grow = {.time = 0.2f, .ease = Easing::BackInOut}});
    enterPart(dish, 3, {.slide = {.from = Vec2(0, 40), .time = 0.2f}});
    enterPart(dish, 3,
              {.grow = {.time = 0.1f, .ease = Easing::Plain}, .mark = EntryMark::Alongside});
    enterPart(dish, 4,
              {.slide = {.from = Vec2(0, 30), .time = 0.1f},
               .pace = {.delay = 0.1f},
               .wait = EntryWait::Seen});

    const std::vector<Sample> samples = record(dish, 0.4f);
    EXPECT_EQ(samples.front().scales[0], Vec2(1, 0)) << "it starts as a line";
    for (const Sample& s : samples) EXPECT_FLOAT_EQ(s.scales[0].x, 1) << "its width stays";
    EXPECT_NEAR(at(samples, 0.1f).scales[0].y, 0.5f, 0.03f);
    float least = 1, most = 0;
    for (const Sample& s : samples) {
        least = std::min(least, s.scales[1].x);
        most = std::max(most, s.scales[1].x);
    }
    EXPECT_LT(least, -0.05f) << "eased in, it first dips";
    EXPECT_GT(most, 1.05f) << "eased out, it passes its size";
    EXPECT_NEAR(at(samples, 0.05f).scales[2].x, 0.5f, 0.03f) << "the growth beside plays";
    EXPECT_NEAR(at(samples, 0.1f).positions[2].y, 20, 1) << "while the slide goes on";
    for (MSSprite* p : childrenTagged(dish, 3)) EXPECT_EQ(p->getActionStep(), 1) << "counted once";
    EXPECT_TRUE(at(samples, 0.05f).shown[3]) << "it waits seen";
    EXPECT_EQ(at(samples, 0.05f).positions[3], Vec2(0, 30)) << "where it starts";
    EXPECT_NEAR(at(samples, 0.15f).positions[3].y, 15, 1.5f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(samples.back().scales[i], Vec2(1, 1));
        EXPECT_EQ(samples.back().positions[i], Vec2(0, 0));
    }
}

// The squash of a dish at its home scale s: (0.8 s, 1.2 s), (1.2 s, 0.8 s)
// and back to s, 0.1 s each, after its wait (the glasses further back of a
// row squash a little later).
TEST_F(TapMotionsTest, TheSquashKeepsTheDishsHomeScale) {
    for (float wait : {0.0f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "wait " << wait);
        MSSprite* plate = MSSprite::create("QorT19_SamosaPlate1.png");
        addLayer()->addChild(plate);
        plate->setScale(0.9f);
        squash(plate, 0.9f, wait);
        const std::vector<Sample> samples = record(plate, 0.45f);
        for (auto [t, x, y] : {std::tuple{0.1f, 0.72f, 1.08f}, std::tuple{0.2f, 1.08f, 0.72f},
                               std::tuple{0.3f, 0.9f, 0.9f}}) {
            EXPECT_NEAR(at(samples, wait + t).body.x, x, 0.01f) << t;
            EXPECT_NEAR(at(samples, wait + t).body.y, y, 0.01f) << t;
        }
        if (wait > 0) {
            EXPECT_NEAR(at(samples, 0.95f * wait).body.x, 0.9f, 0.01f) << "it waits";
        }
    }
}

// A part landing swings to -a in 0.07 s, back in 0.03 s, to a in 0.02 s,
// rests 0.06 s and stands upright in 0.02 s, from its delay on.
TEST_F(TapMotionsTest, ALandingPartSwingsBothWaysAndStandsUpright) {
    for (float delay : {0.0f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "delay " << delay);
        MSSprite* part = MSSprite::create("QorT19_GreenChutney2.png");
        addLayer()->addChild(part);
        landingSwing(part, 30, delay);
        std::vector<std::pair<float, float>> turns;  // time, rotation
        for (float t = 0; t <= delay + 0.25f; t += kTick) {
            turns.emplace_back(t, part->getRotation());
            engine::Director::getInstance()->tick(kTick);
        }
        auto rotationAt = [&](float t) {
            return std::min_element(turns.begin(), turns.end(),
                                    [t](const auto& a, const auto& b) {
                                        return std::fabs(a.first - t) < std::fabs(b.first - t);
                                    })
                ->second;
        };
        const auto lowest =
            std::min_element(turns.begin(), turns.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
        EXPECT_NEAR(lowest->second, -30, 0.01f);
        EXPECT_NEAR(lowest->first, delay + 0.07f, 0.005f) << "the first turn takes 0.07 s";
        EXPECT_NEAR(rotationAt(delay + 0.1f), 0, 4) << "back upright 0.03 s later";
        EXPECT_NEAR(rotationAt(delay + 0.15f), 30, 0.01f) << "it rests turned the other way";
        EXPECT_NEAR(turns.back().second, 0, 0.01f) << "and stands upright";
        if (delay > 0) {
            EXPECT_FLOAT_EQ(rotationAt(0.9f * delay), 0) << "it waits";
        }
    }
}

// A layer grows from its anchor: with (0.5, 0) its bottom edge and its
// middle stay where they are while it grows, with (0.5, 1) its top edge;
// pivoting a centred layer leaves it where it lies.
TEST_F(TapMotionsTest, ALayerGrowsFromItsAnchor) {
    MSSprite* plate = MSSprite::create("QorT19_SamosaPlate1.png");
    addLayer()->addChild(plate);
    for (Vec2 anchor : {Vec2(0.5f, 0), Vec2(0.5f, 1), Vec2(0.59f, 0.62f)}) {
        SCOPED_TRACE(testing::Message() << anchor.x << ", " << anchor.y);
        for (bool corner : {true, false}) {
            MSSprite* layer =
                corner ? cornerLayer(plate, "QorT19_GreenChutney2.png",
                                     {.at = Vec2(10, 5), .z = 1, .tag = 7, .anchor = anchor})
                       : layerOn(plate, "QorT19_GreenChutney2.png", {.z = 1, .tag = 7});
            const engine::Rect home = layer->getBoundingBox();
            if (!corner) {
                pivotAt(layer, anchor);
                EXPECT_NEAR(layer->getBoundingBox().getMinX(), home.getMinX(), 0.01f) << "it stays";
                EXPECT_NEAR(layer->getBoundingBox().getMinY(), home.getMinY(), 0.01f) << "it stays";
            }
            const Vec2 pivot(home.getMinX() + anchor.x * home.size.width,
                             home.getMinY() + anchor.y * home.size.height);
            layer->setScale(0.5f);
            const engine::Rect grown = layer->getBoundingBox();
            EXPECT_NEAR(grown.getMinX() + anchor.x * grown.size.width, pivot.x, 0.01f);
            EXPECT_NEAR(grown.getMinY() + anchor.y * grown.size.height, pivot.y, 0.01f);
            EXPECT_NEAR(grown.size.width, home.size.width / 2, 0.01f);
        }
    }
}

}  // namespace

// An entry cut short lands: a piece served mid-entry (its dish reset), laid
// again mid-entry or moved by its kitchen mid-entry stands, once the next
// entry has played, where that entry puts it, at full size and upright,
// never where the cut caught it partway up (each time a little higher).
TEST_F(TapMotionsTest, AnEntryCutShortLandsThePieceWhereItRests) {
    enum class Cut { DishReset, LaidAgain, Moved };
    const std::vector<std::pair<const char*, PartEntry>> entries = {
        {"rising", risesIn({.height = 30, .up = 0.05f, .grow = 0.02f, .drop = 0.05f})},
        {"hopping", portionPops()},
        {"sliding and swinging",
         {.slide = {.from = Vec2(0, 40), .time = 0.2f}, .swing = {{20, 0.1f}, {0, 0.1f}}}},
    };
    for (Cut cut : {Cut::DishReset, Cut::LaidAgain, Cut::Moved})
        for (const auto& [what, entry] : entries) {
            SCOPED_TRACE(std::string(what) + (cut == Cut::DishReset   ? ", its dish reset"
                                              : cut == Cut::LaidAgain ? ", laid again"
                                                                      : ", moved"));
            MSSprite* dish = MSSprite::create("QorT19_SamosaPlate1.png");
            addLayer()->addChild(dish);
            MSSprite* piece = cornerLayer(dish, "QorT19_SamosaPlate3.png",
                                          {.at = Vec2(40, 40), .z = 1, .tag = 7, .visible = false});
            StationRegistry stations;
            stations.add({.role = StationRole::Dish, .slots = {dish}});
            Vec2 rest(40, 40);
            for (int round = 0; round < 3; ++round) {
                enterPart(dish, 7, entry);
                record(dish, 0.04f);  // partway
                if (cut == Cut::DishReset) stations.reset(dish, true);
                if (cut == Cut::Moved) {
                    rest += Vec2(0, -10);
                    landEntry(piece);
                    piece->setPosition(rest);
                }
            }
            enterPart(dish, 7, entry);
            record(dish, 0.5f);
            EXPECT_EQ(piece->getPosition(), rest);
            EXPECT_FLOAT_EQ(piece->getScaleX(), 1);
            EXPECT_FLOAT_EQ(piece->getScaleY(), 1);
            EXPECT_FLOAT_EQ(piece->getRotation(), 0);
            EXPECT_TRUE(piece->isVisible());
        }
}
