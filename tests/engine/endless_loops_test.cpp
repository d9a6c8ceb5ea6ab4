// Endless loops: refused where a container would run them as nothing, and
// started late by a wait that then runs the loop on the node itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "action_fixture.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;
using action_test::ActionTest;

namespace {

// A turn of 10 degrees a second, forever; fresh for every call.
RepeatForever* spin() { return RepeatForever::create(RotateBy::create(1, 10)); }

// One way to bury a loop in a container. The action is built by a function so that it is made
// inside the running test; the parameters themselves are created before any test starts.
struct NestCase {
    const char* what;
    const char* holder;  // the container the log line names
    std::function<Action*()> make;
};

// GoogleTest finds this by argument lookup and prints the case's description instead of its raw
// bytes.
void PrintTo(const NestCase& c, std::ostream* os) { *os << c.what; }

class BuriedLoop : public ActionTest, public ::testing::WithParamInterface<NestCase> {};

TEST_P(BuriedLoop, IsRefusedWithALineNamingTheNodeAndTheHolder) {
    const NestCase& c = GetParam();
    Node* node = addNode();
    node->setName("Box");
    node->setTag(7);
    // The cases log similar lines, so one left by an earlier case could satisfy the checks below.
    clearLogRing();
    node->runAction(c.make());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(logContains("refused on Node tag=7 name=\"Box\"")) << recentLogLines().back();
    EXPECT_TRUE(logContains(std::string("a RepeatForever in a ") + c.holder));
    // Three seconds, longer than the waits in the cases, so a loop that starts late would also
    // show as rotation.
    frames(30, 0.1f);
    EXPECT_EQ(node->getRotation(), 0) << "nothing of the refused action ran";
}

INSTANTIATE_TEST_SUITE_P(
    Nests, BuriedLoop,
    ::testing::Values(
        NestCase{"a delay then a loop", "Sequence",
                 [] { return Sequence::create(DelayTime::create(0.5f), spin()); }},
        NestCase{"a loop beside a move", "Spawn",
                 [] { return Spawn::create(MoveBy::create(1, Vec2(10, 0)), spin()); }},
        NestCase{"a loop repeated", "Repeat", [] { return Repeat::create(spin(), 3); }},
        NestCase{"a loop deep in a sequence in a spawn", "Sequence",
                 [] {
                     // Two containers are nested here, and the log must name the inner one, which
                     // holds the loop directly.
                     return Spawn::create(FadeIn::create(1),
                                          Sequence::create(DelayTime::create(1), spin()));
                 }},
        NestCase{
            "a loop inside a loop's sequence", "Sequence",
            [] { return RepeatForever::create(Sequence::create(DelayTime::create(1), spin())); }},
        NestCase{"a loop right inside a loop", "RepeatForever",
                 [] { return RepeatForever::create(spin()); }},
        NestCase{"an eased loop", "EaseAction", [] { return EaseIn::create(spin(), 2); }},
        NestCase{"a loop played backwards", "ReverseTime",
                 [] { return ReverseTime::create(spin()); }},
        NestCase{"a sped-up sequence holding a loop", "Sequence",
                 [] { return Speed::create(Sequence::create(DelayTime::create(1), spin()), 2); }}));

TEST_F(ActionTest, ALoopOnTheNodeOrUnderASpeedRuns) {
    for (const bool sped : {false, true}) {
        Node* node = addNode();
        clearLogRing();
        // The two branches have different pointer types, so one is cast to Action* to give the
        // conditional a common type.
        node->runAction(sped ? static_cast<Action*>(Speed::create(spin(), 2)) : spin());
        // The first frame steps the action at time 0, so eleven frames make 1.0 s: 10 degrees at
        // normal speed and 20 at double.
        frames(11, 0.1f);
        EXPECT_NEAR(node->getRotation(), sped ? 20 : 10, 1e-3) << sped;
        EXPECT_FALSE(logContains("refused")) << sped;
    }
}

TEST_F(ActionTest, ALoopAfterADelayStartsWhenTheDelayEndsAndRunsOn) {
    Node* node = addNode();
    node->runAction(repeatForeverAfter(
        0.5f, Sequence::create(RotateTo::create(1, 10), RotateTo::create(1, -10))));
    frames(5, 0.1f);  // 0 .. 0.4 s
    EXPECT_EQ(node->getRotation(), 0);
    frame(0.1f);  // 0.5 s: the wait ends and the loop takes its first step
    // The loop's first step is at its own time 0, so nothing has turned yet.
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "the wait gave way to the loop";
    frames(5, 0.1f);  // 0.5 s into the loop's first turn
    // Half of the first one-second turn from 0 to 10.
    EXPECT_NEAR(node->getRotation(), 5, 1e-3);
    std::vector<float> seen;
    // 60 frames are 6 s, three cycles of two one-second turns. The first cycle sets out from 0,
    // the later ones from -10.
    for (int i = 0; i < 60; ++i) {
        frame(0.1f);
        seen.push_back(node->getRotation());
    }
    // Three cycles later it still swings between both ends.
    EXPECT_NEAR(*std::max_element(seen.begin(), seen.end()), 10, 1e-3);
    EXPECT_NEAR(*std::min_element(seen.begin(), seen.end()), -10, 1e-3);
    // 6.5 s is three whole cycles and half of the turn from -10 up to 10, which gives -10 + 20 *
    // 0.5 = 0.
    EXPECT_NEAR(seen.back(), -10 + 20 * 0.5f, 1e-2) << "6.5 s into the loop: half way up";
}

TEST_F(ActionTest, ALoopAfterADelayStoppedEarlyNeverStarts) {
    Node* node = addNode();
    node->runAction(repeatForeverAfter(1, RotateBy::create(1, 10)));
    // Stops 0.4 s into the one-second wait. The 20 frames after the stop run well past the moment
    // the loop would have started.
    frames(5, 0.1f);
    node->stopAllActions();
    frames(20, 0.1f);
    EXPECT_EQ(node->getRotation(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ALoopAfterADelayClonedStartsALoopOnEachNode) {
    Node* a = addNode();
    Node* b = addNode();
    Sequence* wait = repeatForeverAfter(0.2f, RotateBy::create(1, 10));
    a->runAction(wait);
    // The clone must start its loop on the node it runs on itself, not on the node of the wait it
    // was copied from.
    b->runAction(wait->clone());
    // Thirteen frames reach 1.2 s; less the 0.2 s wait, that is one full turn of 10 degrees on
    // both nodes.
    frames(13, 0.1f);  // 1 s into each loop
    EXPECT_NEAR(a->getRotation(), 10, 1e-3);
    EXPECT_NEAR(b->getRotation(), 10, 1e-3);
    // Without an action to repeat there is no wait either: the result is null.
    EXPECT_EQ(repeatForeverAfter(1, nullptr), nullptr);
}

}  // namespace
