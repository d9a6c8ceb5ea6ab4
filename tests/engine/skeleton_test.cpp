/*
 * Steps skeleton nodes through time by hand and reads back what they did: track entries, listener
 * calls, drawn pieces and log lines. Data reaches a node either as a struct built in code or as a
 * property list parsed into a value map, and the animations set on numbered tracks then move on
 * with update. The timing tests use figures without parts or motions, while the pose tests share
 * one keyed figure. The log ring and the stderr switch outlive a single test, so the ring is
 * cleared before a line is looked for and stderr logging is turned back on afterwards. The last
 * test leaves the stepping to a scene harness.
 */
#include "engine/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/render.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;

// The durations 1, 0.5 and 0.25 are exact in binary, so sums of steps land cleanly on loop ends.
// Two of the slot names share "arm" and their order matters, because the slot test looks them up
// by that substring and expects them in this order.
SkeletonData chefData() {
    SkeletonData d;
    d.size = {40, 80};
    d.animations = {{"idle", 1.0f}, {"walk", 0.5f}, {"wave", 0.25f}};
    d.slots = {"head", "left_arm", "right_arm", "body"};
    return d;
}

// Records listener calls as "start idle", "complete walk", ...
struct Events {
    std::vector<std::string> seen;
    // The callbacks capture this object's address, so it must not be moved or destroyed while the
    // skeleton is still being stepped. All three append to one list, which lets a test check the
    // order between different kinds of event and not just their counts.
    void attach(SkeletonAnimation* s) {
        s->setStartListener(
            [this](const TrackEntry& e) { seen.push_back("start " + e.animation); });
        s->setCompleteListener(
            [this](const TrackEntry& e) { seen.push_back("complete " + e.animation); });
        s->setEndListener([this](const TrackEntry& e) { seen.push_back("end " + e.animation); });
    }
};

class SkeletonTest : public ::testing::Test {
protected:
    // Listeners are attached before a test sets its first animation, so the first "start" is
    // recorded too. A failed ASSERT here keeps the test body from running with a null skeleton.
    void SetUp() override {
        engine::setLogToStderr(false);
        skeleton = SkeletonAnimation::createWithData(chefData());
        ASSERT_NE(skeleton, nullptr);
        events.attach(skeleton);
    }
    // GoogleTest runs this even after a failed assertion in the body, so the quiet log does not
    // carry over into later tests.
    void TearDown() override { engine::setLogToStderr(true); }

    SkeletonAnimation* skeleton = nullptr;
    Events events;
};

// Covers the handover between two entries of one track: what the queued entry looks like while it
// waits, and where the leftover time goes when the current one ends.
TEST_F(SkeletonTest, QueuedAnimationFollowsTheCurrentOne) {
    skeleton->setAnimation(0, "idle", false);
    skeleton->addAnimation(0, "walk", true);
    TrackEntry* current = skeleton->getCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animation, "idle");
    ASSERT_TRUE(current->hasNext());
    EXPECT_EQ(current->next->animation, "walk");
    EXPECT_TRUE(current->next->loop);
    // No delay was passed to addAnimation, so the queued entry waits for the full length of the
    // one before it: idle's 1 s.
    EXPECT_FLOAT_EQ(current->next->delay, 1.0f);

    skeleton->update(0.5f);
    EXPECT_EQ(skeleton->getCurrent(0)->animation, "idle");
    EXPECT_FLOAT_EQ(skeleton->getCurrent(0)->trackTime, 0.5f);

    // The track reaches 0.5 + 0.75 = 1.25 s. Idle ends at 1 s and the remaining 0.25 s is credited
    // to walk, so a handover in the middle of a frame loses no time.
    skeleton->update(0.75f);
    current = skeleton->getCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->animation, "walk");
    EXPECT_FLOAT_EQ(current->trackTime, 0.25f);
    EXPECT_FALSE(current->hasNext());
    // Walk's start comes after idle's end and not at the time it was queued. The finished
    // animation reports complete first and end second.
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"start idle", "complete idle", "end idle", "start walk"}));
}

// At 0.2 s the 0.25 s wave is still current; at 0.3 s it is over and its entry is gone. Code that
// asks for the current entry after a one-shot must therefore expect null.
TEST_F(SkeletonTest, TrackIsEmptyAfterANonLoopingAnimationEndsWithNothingQueued) {
    skeleton->setAnimation(0, "wave", false);
    skeleton->update(0.2f);
    EXPECT_FALSE(skeleton->isTrackEmpty(0));
    skeleton->update(0.1f);
    EXPECT_TRUE(skeleton->isTrackEmpty(0));
    EXPECT_EQ(events.seen, (std::vector<std::string>{"start wave", "complete wave", "end wave"}));
}

// Walk lasts 0.5 s, so 2.25 s holds four whole passes and half of a fifth. The last update crosses
// two loop ends, at 1.5 s and 2 s, and each must fire its own complete call.
TEST_F(SkeletonTest, CompleteFiresAtEveryLoopEndAndTheLoopGoesOn) {
    skeleton->setAnimation(0, "walk", true);
    for (int i = 0; i < 5; ++i) skeleton->update(0.25f);  // 1.25 s: two passes
    skeleton->update(1.0f);                               // 2.25 s: two more in one frame
    int completes = 0;
    // The comparison gives a bool that adds 0 or 1, so start events in the list are passed over.
    for (const auto& e : events.seen) completes += e == "complete walk";
    EXPECT_EQ(completes, 4);
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->completedLoops, 4);
}

// One 1/60 s frame holds about 1.7e28 passes of a 1e-30 s loop. Firing a call for each would never
// finish and the loop counter would overflow an int, so both have to be bounded.
TEST_F(SkeletonTest, ALoopFarShorterThanAFrameQueuesABoundedNumberOfEvents) {
    SkeletonData data = chefData();
    // Tiny but still a positive normal float, so it counts as a real duration and not as zero.
    data.animations["blink"] = 1e-30f;
    auto* tiny = SkeletonAnimation::createWithData(data);
    ASSERT_NE(tiny, nullptr);
    int completes = 0;
    tiny->setCompleteListener([&](const TrackEntry&) { ++completes; });
    tiny->setAnimation(0, "blink", true);
    for (int frame = 0; frame < 3; ++frame) tiny->update(1 / 60.0f);
    // At most 16 complete calls are allowed per frame, hence 48 for the three frames. The loop
    // counter is held apart from that limit: it stops at the largest int instead of following the
    // number of calls.
    EXPECT_LE(completes, 3 * 16);
    EXPECT_GT(completes, 0);
    ASSERT_NE(tiny->getCurrent(0), nullptr);
    EXPECT_EQ(tiny->getCurrent(0)->completedLoops, std::numeric_limits<int>::max());
}

// Bad values in a file must not reach the playback arithmetic. A refused duration becomes 0 and a
// refused size becomes the default one, while good neighbours are kept.
TEST(SkeletonDataTest, UnusableDurationsAndSizesAreRefusedWithALogLine) {
    engine::setLogToStderr(false);
    engine::clearLogRing();
    // The value 1e30 fits in a float, so it is refused for its range and not because the
    // conversion overflows.
    engine::ValueMap animations{{"nan", engine::Value(std::nan(""))},
                                {"negative", engine::Value(-2.0)},
                                {"huge", engine::Value(1e30)},
                                {"fine", engine::Value(0.5)}};
    const SkeletonData d = SkeletonData::fromValueMap(
        {{"size", engine::Value("{inf,80}")}, {"animations", engine::Value(animations)}});
    engine::setLogToStderr(true);
    // The lookups with at would throw if a refused animation had been dropped, so these lines also
    // prove that the name stays known with a duration of 0.
    EXPECT_EQ(d.animations.at("nan"), 0.0f);
    EXPECT_EQ(d.animations.at("negative"), 0.0f);
    EXPECT_EQ(d.animations.at("huge"), 0.0f);
    EXPECT_EQ(d.animations.at("fine"), 0.5f);
    // One bad component spoils the whole size: the valid 80 is not kept beside a replaced width.
    EXPECT_EQ(d.size, SkeletonData().size);
    EXPECT_TRUE(engine::logContains("animation 'huge' has an unusable duration"));
    EXPECT_TRUE(engine::logContains("size '{inf,80}' is out of range"));
}

// With nothing to follow, the entry becomes current at once but its clock stands still until the
// delay is used up. After 0.25 + 0.5 = 0.75 s, 0.5 s has gone to the delay and trackTime is 0.25.
// Track 0 stays empty, since tracks do not affect each other's queues.
TEST_F(SkeletonTest, AddOnAnEmptyTrackWaitsItsDelay) {
    skeleton->addAnimation(1, "idle", false, 0.5f);
    ASSERT_NE(skeleton->getCurrent(1), nullptr);
    skeleton->update(0.25f);
    EXPECT_FLOAT_EQ(skeleton->getCurrent(1)->trackTime, 0.0f);
    skeleton->update(0.5f);
    EXPECT_FLOAT_EQ(skeleton->getCurrent(1)->trackTime, 0.25f);
    EXPECT_TRUE(skeleton->isTrackEmpty(0));
}

// Setting drops both the playing loop and whatever was queued behind it; otherwise walk would
// still follow wave.
TEST_F(SkeletonTest, SetAnimationReplacesTheQueue) {
    skeleton->setAnimation(0, "idle", true);
    skeleton->addAnimation(0, "walk", false);
    skeleton->setAnimation(0, "wave", false);
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->animation, "wave");
    EXPECT_FALSE(skeleton->getCurrent(0)->hasNext());
    skeleton->clearTrack(0);
    EXPECT_TRUE(skeleton->isTrackEmpty(0));
}

// A wrong name returns null and must leave the running animation and its queue alone, so a typo in
// a caller does not stop the figure.
TEST_F(SkeletonTest, UnknownAnimationLogsAndLeavesTheTrack) {
    skeleton->setAnimation(0, "idle", true);
    // Cleared after the valid call, so a match for "dance" can only come from the two calls below.
    engine::clearLogRing();
    EXPECT_EQ(skeleton->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(skeleton->addAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(engine::logContains("dance"));
    ASSERT_NE(skeleton->getCurrent(0), nullptr);
    EXPECT_EQ(skeleton->getCurrent(0)->animation, "idle");
    EXPECT_FALSE(skeleton->getCurrent(0)->hasNext());
}

// The scale multiplies the step before it reaches the track: 0.25 s at scale 2 gives 0.5 s of
// track time.
TEST_F(SkeletonTest, TimeScaleSpeedsTheTracks) {
    skeleton->setTimeScale(2);
    skeleton->setAnimation(0, "idle", true);
    skeleton->update(0.25f);
    EXPECT_FLOAT_EQ(skeleton->getCurrent(0)->trackTime, 0.5f);
}

// An unknown or empty name gives 0 and not an error, so callers that wait for the returned length
// do not wait at all.
TEST_F(SkeletonTest, AnimationDurationByName) {
    const struct {
        const char* name;
        float seconds;
    } cases[] = {{"idle", 1.0f}, {"walk", 0.5f}, {"wave", 0.25f}, {"missing", 0.0f}, {"", 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(skeleton->getAnimationDuration(c.name), c.seconds) << c.name;
}

// findSlotsContaining matches part of a name and keeps the slot order, while findSlot needs the
// whole name, which is why "arm" finds nothing there.
TEST_F(SkeletonTest, SlotsBySubstringAndSetupPose) {
    auto arms = skeleton->findSlotsContaining("arm");
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_EQ(arms[0]->name, "left_arm");
    EXPECT_EQ(arms[1]->name, "right_arm");
    // The returned pointers lead to the node's own slots and not to copies: the alpha written here
    // is seen through findSlot below, until setToSetupPose puts it back.
    for (auto* s : arms) s->color.a = 0;
    EXPECT_FLOAT_EQ(skeleton->findSlot("head")->color.a, 1.0f);
    EXPECT_FLOAT_EQ(skeleton->findSlot("left_arm")->color.a, 0.0f);
    EXPECT_EQ(skeleton->findSlot("arm"), nullptr);
    skeleton->setToSetupPose();
    EXPECT_FLOAT_EQ(skeleton->findSlot("left_arm")->color.a, 1.0f);
}

// Data without parts still draws something: a single untextured box. Moved by (10, 20), the 40 by
// 80 box has its far corner at (50, 100).
TEST_F(SkeletonTest, DrawsAFlatBoxOfItsSize) {
    engine::Renderer renderer;
    renderer.beginFrame();
    skeleton->draw(renderer, engine::AffineTransform::translation(10, 20));
    renderer.endFrame();
    ASSERT_EQ(renderer.size(), 1u);
    const auto& mesh = renderer.commands()[0].mesh;
    EXPECT_TRUE(mesh.texture.empty());
    float maxX = 0, maxY = 0;
    for (const auto& v : mesh.vertices) {
        maxX = std::max(maxX, v.pos.x);
        maxY = std::max(maxY, v.pos.y);
    }
    EXPECT_FLOAT_EQ(maxX, 50.0f);
    EXPECT_FLOAT_EQ(maxY, 100.0f);
}

// A figure of two parts: a body box and an arm that turns about its
// shoulder; "wave" lifts the arm over its one second, "hop" moves the whole
// figure up, "frown" shows a face kept unseen at rest.
constexpr const char* kPosedFigure = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>size</key><string>{40,80}</string>
  <key>animations</key><dict>
    <key>wave</key><real>1</real><key>hop</key><real>0.5</real><key>frown</key><real>1</real>
  </dict>
  <key>slots</key><array><string>body</string><string>arm</string><string>sad face</string></array>
  <key>parts</key><dict>
    <key>body</key><dict><key>picture</key><string>body.png</string>
      <key>box</key><string>{10,0,20,60}</string></dict>
    <key>arm</key><dict><key>picture</key><string>arm.png</string>
      <key>box</key><string>{30,30,10,30}</string><key>pivot</key><string>{30,60}</string></dict>
    <key>sad face</key><dict><key>picture</key><string>face.png</string>
      <key>box</key><string>{15,50,10,10}</string><key>color</key><string>{1,1,1,0}</string>
      <key>parent</key><string>arm</string></dict>
  </dict>
  <key>motions</key><dict>
    <key>wave</key><array>
      <dict><key>slot</key><string>arm</string><key>time</key><real>0</real></dict>
      <dict><key>slot</key><string>arm</string><key>time</key><real>1</real>
        <key>rotation</key><real>-90</real></dict>
    </array>
    <key>hop</key><array>
      <dict><key>time</key><real>0</real></dict>
      <dict><key>time</key><real>0.5</real><key>y</key><real>20</real>
        <key>color</key><string>{1,0.5,0.5,1}</string></dict>
    </array>
    <key>frown</key><array>
      <dict><key>slot</key><string>sad face</string><key>time</key><real>0</real>
        <key>color</key><string>{0.5,0.5,1,1}</string></dict>
    </array>
  </dict>
</dict></plist>)";

// Goes through the property-list parser and fromValueMap, so the pose tests cover reading the
// format as well as playing it.
SkeletonData posedFigure() {
    return SkeletonData::fromValueMap(
        engine::FileUtils::getInstance()->getValueMapFromData(kPosedFigure));
}

// Slots are numbered in the order of the data: 0 is the body, 1 the arm, 2 the sad face. Null
// means the slot is not drawn at the moment. The pointer leads into the list the node hands out,
// so ask again after a step or a colour change instead of keeping it.
const engine::SkeletonPiece* pieceOf(SkeletonAnimation* s, int slot) {
    for (const engine::SkeletonPiece& p : s->getDrawnPieces())
        if (p.slot == slot) return &p;
    return nullptr;
}

// Posed corners come out of sines and cosines, so they are compared within a thousandth of a unit;
// the text tells which check failed.
void expectNear(const engine::Vec2& got, const engine::Vec2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// Runs one figure through layered tracks without resetting it in between, so each block builds on
// the times and tracks left by the one before. Corners are numbered bottom left, bottom right, top
// left, top right.
TEST(SkeletonPose, PartsFollowTheTrackTimeEasedBetweenKeys) {
    engine::setLogToStderr(false);
    auto* s = SkeletonAnimation::createWithData(posedFigure());
    engine::setLogToStderr(true);
    ASSERT_NE(s, nullptr);
    // At rest the arm hangs in its box; the frowning face is not drawn.
    ASSERT_NE(pieceOf(s, 1), nullptr);
    expectNear(pieceOf(s, 1)->corners[0], {30, 30}, "arm at rest");
    EXPECT_EQ(pieceOf(s, 2), nullptr);

    s->setAnimation(0, "wave", true);
    // Between keys the turn follows a cosine ease. Halfway it gives exactly half of 90 degrees; a
    // quarter of the way it gives (1 - cos 45°) / 2 = 0.1464, or 13.18 degrees, where a straight
    // line would give 22.5.
    const struct {
        float dt;
        float degrees;  // the arm's lift after the step (eased in and out)
    } steps[] = {{0.5f, 45}, {0.5f, 0} /* a loop wraps to its start */, {0.25f, 13.18f}};
    for (const auto& step : steps) {
        s->update(step.dt);
        // The arm's outer bottom corner swings about the shoulder (30,60), up
        // and outwards.
        const float r = engine::degreesToRadians(step.degrees);
        // At rest this corner is (40, 30), which is (10, -30) from the shoulder; the formula turns
        // that offset counterclockwise by r. The key says -90 and yet the arm goes up, so rotation
        // in the data counts clockwise as positive.
        const engine::Vec2 want(30 + 10 * std::cos(r) + 30 * std::sin(r),
                                60 - 30 * std::cos(r) + 10 * std::sin(r));
        expectNear(pieceOf(s, 1)->corners[1], want, "arm's outer corner");
        expectNear(pieceOf(s, 0)->corners[0], {10, 0}, "body stays");
    }

    // A later track's keys pose the whole figure over the first's.
    s->setAnimation(1, "hop", false);
    // One second is past the hop's 0.5 s, and its last key still applies: the body's corner goes
    // from (10, 0) to (10, 20) and its green stays at one half.
    s->update(1.0f);  // the hop holds its end
    const engine::SkeletonPiece* body = pieceOf(s, 0);
    expectNear(body->corners[0], {10, 20}, "body lifted");
    EXPECT_NEAR(body->color.g, 0.5f, 1e-3f);
    EXPECT_NEAR(body->color.r, 1.0f, 1e-3f);

    // A shown slot drawn by its key's colour under the figure's; a hidden one
    // is never drawn.
    s->setAnimation(2, "frown", true);
    s->update(0.1f);
    ASSERT_NE(pieceOf(s, 2), nullptr);
    // Slot and figure colours multiply: the key's (0.5, 0.5, 1) times the hop's held (1, 0.5, 0.5)
    // gives (0.5, 0.25, 0.5).
    EXPECT_NEAR(pieceOf(s, 2)->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(pieceOf(s, 2)->color.g, 0.25f, 1e-3f);
    EXPECT_NEAR(pieceOf(s, 2)->color.b, 0.5f, 1e-3f);
    // It is carried by the arm it follows: the map that takes the arm's rest
    // corners to where they are now takes the face's too.
    const engine::Vec2* arm = pieceOf(s, 1)->corners;
    // Dividing the arm's current edges by its rest width of 10 and height of 30 gives the steps
    // for one unit across and one unit up, with turn and lift already in them.
    const engine::Vec2 across = (arm[1] - arm[0]) * (1 / 10.0f),
                       up = (arm[2] - arm[0]) * (1 / 30.0f);
    // Takes a point of the rest figure, measures it from the arm's rest corner (30, 30) and lays
    // that offset along the arm's current axes. The face's corner (15, 50) is thus 15 units back
    // and 20 up from the arm's corner.
    auto carried = [&](engine::Vec2 rest) {
        rest = rest - engine::Vec2(30, 30);
        return arm[0] + across * rest.x + up * rest.y;
    };
    expectNear(pieceOf(s, 2)->corners[0], carried({15, 50}), "face carried by the arm");
    expectNear(pieceOf(s, 2)->corners[3], carried({25, 60}), "face's far corner");
    // Hiding a slot by its alpha shows in the piece list at once, with no update in between.
    s->findSlot("arm")->color.a = 0;
    EXPECT_EQ(pieceOf(s, 1), nullptr);
    engine::Renderer renderer;
    renderer.beginFrame();
    s->draw(renderer, engine::AffineTransform::IDENTITY);
    renderer.endFrame();
    // Each drawn piece makes one render command, so a hidden slot costs none.
    EXPECT_EQ(renderer.size(), s->getDrawnPieces().size());
    // The arm needs both calls to return to rest: its slot's alpha has to be restored, and the
    // tracks must stop turning and lifting it.
    s->setToSetupPose();
    s->clearTracks();
    ASSERT_NE(pieceOf(s, 1), nullptr);
    expectNear(pieceOf(s, 1)->corners[0], {30, 30}, "arm back at rest");
}

// With the parts gone but the motions kept, the figure is one box marked by slot -1. Halfway
// through the hop the ease gives half of 20, so the lift is 10, and scale 2 doubles it to 20. The
// top right corner is then (40 × 2, 80 × 2 + 20) = (80, 180).
TEST(SkeletonPose, AFigureWithoutPartsMovesAsAWhole) {
    SkeletonData d = posedFigure();
    d.parts.clear();
    auto* s = SkeletonAnimation::createWithData(d, 2);
    ASSERT_NE(s, nullptr);
    s->setAnimation(0, "hop", false);
    s->update(0.25f);
    ASSERT_EQ(s->getDrawnPieces().size(), 1u);
    const engine::SkeletonPiece& whole = s->getDrawnPieces()[0];
    EXPECT_EQ(whole.slot, -1);
    expectNear(whole.corners[0], {0, 20}, "half the hop, at scale 2");
    expectNear(whole.corners[3], {80, 180}, "top right");
}

// Each case puts one broken key in front of wave's two good ones and expects a log line, the good
// keys unharmed and a figure that still plays. A key without a time is reported just like one
// whose time lies outside the animation.
TEST(SkeletonPose, BadKeysAreLoggedAndSkipped) {
    const struct {
        const char* key;
        const char* logged;
    } cases[] = {
        {"<key>slot</key><string>tail</string><key>time</key><real>0.5</real>",
         "unknown slot 'tail'"},
        {"<key>slot</key><string>arm</string><key>time</key><real>3</real>", "outside its 1 s"},
        {"<key>slot</key><string>arm</string><key>time</key><real>-1</real>", "outside its 1 s"},
        {"<key>slot</key><string>arm</string>", "outside its 1 s"},
        {"<key>slot</key><string>arm</string><key>time</key><real>0.5</real>"
         "<key>rotation</key><real>nan</real>",
         "no usable number"},
        {"<key>time</key><real>nan</real>", "no usable number"},
        {"<key>slot</key><string>arm</string><key>time</key><real>0.5</real>"
         "<key>color</key><string>{1,2}</string>",
         "bad colour"},
    };
    for (const auto& c : cases) {
        std::string text = kPosedFigure;
        const std::string at = "<key>wave</key><array>";
        // Inserted right behind the opening of the array, so the broken key is read first and
        // skipping it must not end the reading of the rest.
        text.insert(text.find(at) + at.size(), std::string("<dict>") + c.key + "</dict>");
        engine::setLogToStderr(false);
        engine::clearLogRing();
        const SkeletonData d =
            SkeletonData::fromValueMap(engine::FileUtils::getInstance()->getValueMapFromData(text));
        engine::setLogToStderr(true);
        EXPECT_TRUE(engine::logContains(c.logged)) << c.key;
        // The good keys stay: the arm still goes from rest to its lift.
        ASSERT_EQ(d.motions.at("wave").size(), 1u) << c.key;
        // A single entry in the motion list shows that the broken key left no entry of its own,
        // not even when it named another slot or none.
        const auto& keys = d.motions.at("wave")[0].keys;
        ASSERT_EQ(keys.size(), 2u) << c.key;
        EXPECT_EQ(keys[1].pose.rotation, -90) << c.key;
        engine::setLogToStderr(false);
        auto* s = SkeletonAnimation::createWithData(d);
        engine::setLogToStderr(true);
        s->setAnimation(0, "wave", true);
        s->update(0.5f);
        // Body and arm are drawn and the face stays hidden, which makes two pieces.
        EXPECT_EQ(s->getDrawnPieces().size(), 2u) << c.key;
    }
    // A motion for an animation the figure lacks is dropped as a whole.
    std::string text = kPosedFigure;
    // The search includes the array tag because the same key also stands in the list of durations,
    // where it must stay. Only the 16 characters of the key itself are replaced, so the array
    // behind it is left whole.
    text.replace(text.find("<key>frown</key><array>"), 16, "<key>dance</key>");
    engine::setLogToStderr(false);
    engine::clearLogRing();
    const SkeletonData d =
        SkeletonData::fromValueMap(engine::FileUtils::getInstance()->getValueMapFromData(text));
    engine::setLogToStderr(true);
    EXPECT_TRUE(engine::logContains("unknown animation 'dance'"));
    EXPECT_EQ(d.motions.count("dance"), 0u);
}

// Writes a file and loads it back. The scale of 0.5 halves the size from 40 by 80 to 20 by 40 but
// leaves durations alone, and the slots keep the order of the file.
TEST(SkeletonFile, LoadsTheProjectFormatAtAScale) {
    test_support::TempDir dir;
    const std::string path = dir.file("chef_test.skel");
    engine::ValueMap animations{{"idle", engine::Value(1.5)}};
    engine::ValueVector slots{engine::Value("hat"), engine::Value("face")};
    engine::ValueMap root{{"size", engine::Value("{40,80}")},
                          {"animations", engine::Value(animations)},
                          {"slots", engine::Value(slots)}};
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(root, path));

    auto* s = SkeletonAnimation::createWithFile(path, "chef.atlas", 0.5f);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), engine::Size(20, 40));
    EXPECT_FLOAT_EQ(s->getAnimationDuration("idle"), 1.5f);
    ASSERT_EQ(s->getSlots().size(), 2u);
    EXPECT_EQ(s->getSlots()[0].name, "hat");
    EXPECT_EQ(s->getAtlasFile(), "chef.atlas");
}

// A failed load is logged and still yields a node, so callers need no null check. Such a node
// knows no animations: setting one returns null, and update has nothing to move.
TEST(SkeletonFile, MissingFileGivesANodeWithoutAnimations) {
    engine::setLogToStderr(false);
    engine::clearLogRing();
    auto* s = SkeletonAnimation::createWithFile("no such ghost.skel", "no such ghost.atlas", 1);
    engine::setLogToStderr(true);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(engine::logContains("no such ghost.skel"));
    EXPECT_EQ(s->setAnimation(0, "animation", true), nullptr);
    EXPECT_TRUE(s->isTrackEmpty(0));
    s->update(1);
}

}  // namespace

namespace {

using SceneSkeletonTest = engine::testing::HarnessTest;

// Here the node's time comes from the scene's frames and the test never calls update itself. Walk
// ends at 0.5 s and 1 s within the 1.1 s run, so exactly two completes mean that time reaches the
// node once per frame; doubled updates would give four.
TEST_F(SceneSkeletonTest, PlaysOnceInTheScene) {
    auto* s = SkeletonAnimation::createWithData(chefData());
    Events events;
    events.attach(s);
    add(s);
    s->setAnimation(1, "walk", true);
    runFor(1.1f);
    EXPECT_EQ(std::count(events.seen.begin(), events.seen.end(), "complete walk"), 2);
}

}  // namespace
