/*
 * Checks the game's own steps for action sequences: sounds, z-order and tag changes, and skeleton
 * animations, followed by the helpers for skeleton slots and durations. The tests put a step in a
 * sequence on a node in the scene and run frames until it is reached, then look at the node, the
 * sound player or the skeleton. Steps are created well before they run, so several tests are about
 * what a step must hold on to in the meantime.
 */
#include "core/custom_actions.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;
using engine::Vec2;

class CustomActionsTest : public CoreVisTest {
protected:
    engine::Node* node() {
        engine::Node* n = engine::Node::create();
        add(n);
        return n;
    }
    // A made-up skeleton with known durations and slot names, so the tests depend on no asset
    // file.
    engine::SkeletonAnimation* skeleton() {
        engine::SkeletonData data;
        data.animations = {{"Idle", 2.0f}, {"Walk", 1.0f}};
        data.slots = {"arm_left", "arm_right", "head"};
        engine::SkeletonAnimation* s = engine::SkeletonAnimation::createWithData(data);
        add(s);
        return s;
    }
};

TEST_F(CustomActionsTest, SoundLastsExactlyItsStep) {
    // A sound longer than the step, so the step is what ends it.
    sound().setDuration("food burn.mp3", 5);
    struct Case {
        int loop;
        bool looping;
    };
    // Loop counts are not honoured as counts: 0 plays once, and both 1 and 7 loop until the step
    // ends.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{7, true}}) {
        SCOPED_TRACE(c.loop);
        engine::Node* n = node();
        auto* sfx = SoundAction::create("food burn.mp3", 0.5f, c.loop);
        n->runAction(engine::Sequence::create(sfx, engine::MoveBy::create(1, Vec2(100, 0))));
        // The sound starts when the sequence reaches the step, so there is no id to read before a
        // frame has run.
        step();
        const int id = sfx->getID();
        ASSERT_NE(id, 0);
        EXPECT_TRUE(sound().isEffectPlaying(id));
        EXPECT_EQ(sound().isEffectLooping(id), c.looping);
        runFor(0.45f);
        EXPECT_TRUE(sound().isEffectPlaying(id));
        // Passes the 0.5 s mark. The sound is cut off there although it would last 5 s, and the
        // move behind it has begun, which shows that the step took no longer than it was given.
        runFor(0.1f);
        EXPECT_FALSE(sound().isEffectPlaying(id));
        EXPECT_GT(n->getPositionX(), 0);
    }
}

TEST_F(CustomActionsTest, StoppingTheSequenceStopsTheSound) {
    engine::Node* n = node();
    auto* sfx = SoundAction::create("food burn.mp3", 2.0f, 1);
    n->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), sfx));
    // The sound began at 0.1 s and would run until 2.1 s, so at 0.5 s only the stop can end it.
    // Stopping the node's actions has to reach the step inside the sequence.
    runFor(0.5f);
    const int id = sfx->getID();
    ASSERT_TRUE(sound().isEffectPlaying(id));
    n->stopAllActions();
    EXPECT_FALSE(sound().isEffectPlaying(id));
}

TEST_F(CustomActionsTest, InstantStepsChangeTheNodeWhenReached) {
    engine::Node* parent = node();
    engine::Node* n = engine::Node::create();
    parent->addChild(n);
    n->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, Vec2(50, 0)),
                                          ZorderLocalAction::create(5), TagChangeAction::create(9),
                                          ZorderGlobalAction::create(3),
                                          engine::MoveBy::create(0.5f, Vec2(50, 0))));
    runFor(0.45f);
    EXPECT_EQ(n->getLocalZOrder(), 0);
    EXPECT_NE(n->getTag(), 9);
    // Frame by frame: the changes come with the end of the first move.
    while (n->getPositionX() < 50) {
        // The loop runs only while the first move is short of 50, so no change may show yet. The
        // frame that completes the move also runs the three instant steps, which take no time of
        // their own.
        EXPECT_EQ(n->getLocalZOrder(), 0);
        step();
    }
    EXPECT_EQ(n->getLocalZOrder(), 5);
    EXPECT_EQ(n->getTag(), 9);
    EXPECT_EQ(n->getGlobalZOrder(), 3);
}

TEST_F(CustomActionsTest, AnimationStepsKeepTheirOwnCopyOfTheName) {
    engine::SkeletonAnimation* s = skeleton();
    engine::Node* n = node();
    {
        std::string name = "Walk";
        n->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.1f), SetAnimationAction::create(s, name, true),
            AddAnimationAction::create(s, std::string("Idle"), false)));
        // The steps run 0.1 s later, when this string has been overwritten and destroyed. A step
        // that kept a reference or a character pointer would read the wrong name or freed memory.
        name = "garbage";
    }
    runFor(0.2f);
    ASSERT_NE(s->getCurrent(0), nullptr);
    EXPECT_EQ(s->getCurrent(0)->animation, "Walk");
    // Setting replaces the current animation, while adding queues behind it: Walk stays current
    // and Idle waits as its next entry.
    ASSERT_TRUE(s->getCurrent(0)->hasNext());
    EXPECT_EQ(s->getCurrent(0)->next->animation, "Idle");
    // These steps cannot be cloned and answer with null, so code that copies an action must not be
    // given one.
    EXPECT_EQ(AddAnimationAction::create(s, "Idle", false)->clone(), nullptr);
}

// A step must cope with a skeleton that left the scene while the step was still waiting. The
// sequence has to run to its end, leaving no action on the node.
TEST_F(CustomActionsTest, AnimationStepsOutliveASkeletonRemovedBeforeThem) {
    for (bool set : {false, true}) {
        SCOPED_TRACE(set ? "SetAnimationAction" : "AddAnimationAction");
        engine::SkeletonAnimation* s = skeleton();
        engine::Node* n = node();
        // The cast gives both branches a common type, as pointers to the two action classes do not
        // convert to each other.
        engine::FiniteTimeAction* animate = set ? static_cast<engine::FiniteTimeAction*>(
                                                      SetAnimationAction::create(s, "Walk", true))
                                                : AddAnimationAction::create(s, "Walk", true);
        n->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f), animate));
        step();  // the release pool lets go: only the scene holds the skeleton now
        s->removeFromParent();
        runFor(0.2f);  // the step reaches a skeleton no longer in the scene
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CustomActionsTest, SlotsAndDurations) {
    engine::SkeletonAnimation* s = skeleton();
    // Matches part of a name, so both arms are hidden and the head is not. ShowSlot takes the full
    // name and brings back one arm.
    HideSlotSubStr(s, "arm");
    EXPECT_EQ(s->findSlot("arm_left")->color.a, 0);
    EXPECT_EQ(s->findSlot("arm_right")->color.a, 0);
    EXPECT_EQ(s->findSlot("head")->color.a, 1);
    ShowSlot(s, "arm_left");
    EXPECT_EQ(s->findSlot("arm_left")->color.a, 1);
    HideSlot(s, "tail");  // no such slot: logged, nothing changes
    EXPECT_TRUE(engine::logContains("tail"));
    EXPECT_FLOAT_EQ(GetAnimationDuration(s, "Idle"), 2.0f);
    // An unknown animation lasts 0 seconds, so a delay built from it would pass at once.
    EXPECT_FLOAT_EQ(GetAnimationDuration(s, "Run"), 0.0f);
}

}  // namespace
