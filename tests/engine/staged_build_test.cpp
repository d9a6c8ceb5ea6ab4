/*
 * Checks that a long build can be cut into parts and run one at a time without changing its
 * result. The same nested build runs directly, through a StagedBuild stepped by hand, and spread
 * over frames on a host node, and its log has to match one fixed order. The last test joins such a
 * build to a delayed scene switch.
 */
#include "engine/staged_build.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using engine::buildPart;
using engine::Node;
using engine::StagedBuild;
using engine::testing::HarnessTest;

// A build of three parts, the first handing over two parts of its own: the
// order every build must keep, staged or direct.
void buildInParts(std::vector<std::string>& log) {
    // The body itself is the first part of a staged build; the parts it hands over wait for later
    // turns.
    log.push_back("make");
    buildPart([&log] {
        log.push_back("a");
        buildPart([&log] { log.push_back("a1"); });
        buildPart([&log] { log.push_back("a2"); });
    });
    // In a staged run this part is queued before "a" has run, yet "a1" and "a2" have to come
    // first. Parts handed over by a running part therefore go ahead of those already waiting; a
    // plain queue would give make, a, b, a1, a2.
    buildPart([&log] { log.push_back("b"); });
}

const std::vector<std::string> kDirectOrder = {"make", "a", "a1", "a2", "b"};

TEST(StagedBuildTest, PartsRunOneAtATimeInTheOrderADirectBuildRunsThem) {
    std::vector<std::string> direct;
    buildInParts(direct);
    EXPECT_EQ(direct, kDirectOrder);

    std::vector<std::string> staged;
    StagedBuild build([&] { buildInParts(staged); });
    // Creating the build runs nothing, not even its body.
    EXPECT_TRUE(staged.empty());
    for (std::size_t i = 1; i <= kDirectOrder.size(); ++i) {
        ASSERT_TRUE(build.runNext());
        EXPECT_EQ(staged.size(), i);
    }
    EXPECT_TRUE(build.done());
    EXPECT_FALSE(build.runNext());
    EXPECT_EQ(staged, kDirectOrder);
    // Once the build is over, parts run at once again.
    buildPart([&] { staged.push_back("after"); });
    EXPECT_EQ(staged.back(), "after");
}

TEST(StagedBuildTest, EachInPartsHandsOverBatchesInOrder) {
    std::vector<int> seen;
    // Five items in batches of two make three parts: 0 and 1, 2 and 3, then 4 alone.
    StagedBuild build([&] { engine::buildEachInParts(5, 2, [&](int i) { seen.push_back(i); }); });
    ASSERT_TRUE(build.runNext());
    EXPECT_TRUE(seen.empty());
    const std::vector<std::vector<int>> afterEachPart = {{0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4}};
    for (const auto& expected : afterEachPart) {
        ASSERT_TRUE(build.runNext());
        EXPECT_EQ(seen, expected);
    }
    EXPECT_TRUE(build.done());
}

using BuildOverFramesTest = HarnessTest;

TEST_F(BuildOverFramesTest, OnePartAFrameThenReadyAndNothingAfterTheHostIsGone) {
    Node* host = add(Node::create());
    std::vector<std::string> log;
    int ready = 0;
    engine::buildOverFrames(
        host, [&] { buildInParts(log); }, [&] { ++ready; }, "build");
    EXPECT_TRUE(log.empty());
    // Five parts take five frames; the first four must not report ready.
    for (std::size_t i = 1; i < kDirectOrder.size(); ++i) {
        step();
        EXPECT_EQ(log.size(), i);
        EXPECT_EQ(ready, 0);
    }
    step();
    EXPECT_EQ(log, kDirectOrder);
    EXPECT_EQ(ready, 1);
    step(3);
    EXPECT_EQ(ready, 1);

    // A host that leaves the scene drops what is left of its build.
    std::vector<std::string> dropped;
    engine::buildOverFrames(
        host, [&] { buildInParts(dropped); }, [&] { ++ready; }, "build");
    // Two frames run "make" and "a"; removing the host then drops the remaining three parts and
    // the ready call.
    step(2);
    host->removeFromParent();
    step(5);
    EXPECT_EQ(dropped.size(), 2u);
    EXPECT_EQ(ready, 1);
}

using ReplaceSceneWhenBuiltTest = HarnessTest;

// The switch waits for both the delay and the build; a build that makes no
// scene leaves the screen as it is and says so.
TEST_F(ReplaceSceneWhenBuiltTest, SwitchesWhenBothTheDelayAndTheBuildAreOver) {
    struct Case {
        float delay;
        int parts;
        int switchFrame;
    };
    // In the first case two parts are done by frame 2 and the delay decides; in the second nine
    // parts outlast the short delay.
    for (const Case c : {Case{0.1f, 2, 6}, Case{0.05f, 9, 9}, Case{0.6f, 40, 46}}) {
        SCOPED_TRACE(c.parts);
        engine::Scene* start = runScene(engine::Scene::create());
        Node* host = add(Node::create());
        engine::Scene* made = nullptr;
        engine::replaceSceneWhenBuilt(
            host,
            [&] {
                made = engine::Scene::create();
                // Making the scene is already one part, so the loop hands over one fewer.
                for (int i = 1; i < c.parts; ++i) buildPart([] {});
                return made;
            },
            c.delay, [] { ADD_FAILURE() << "a scene was made"; }, "swap");
        int frame = 0;
        // The cap ends the loop if the switch never comes.
        while (scene() == start && frame < 60) {
            step();
            ++frame;
        }
        EXPECT_EQ(scene(), made);
        EXPECT_EQ(frame, c.switchFrame);
    }

    engine::Scene* start = runScene(engine::Scene::create());
    int none = 0;
    engine::replaceSceneWhenBuilt(
        add(Node::create()), [] { return nullptr; }, 0.05f, [&] { ++none; }, "swap");
    step(10);
    EXPECT_EQ(none, 1);
    EXPECT_EQ(scene(), start);
}

}  // namespace
