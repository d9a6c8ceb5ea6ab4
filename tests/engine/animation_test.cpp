/*
 * Plays short frame animations on a sprite with hand-made time steps and checks which frame is
 * showing after each one. The fixture cuts one texture into named frames in the shared frame
 * cache. The helpers look those frames up, build an animation from them and run its action to the
 * end while noting names. The tests then pick out single moments by index, so the step length in
 * the player and the indexes in the tests must change together.
 */
#include "engine/animation.h"

#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "picture_fixture.h"

using namespace engine;

namespace {

class AnimationTest : public picture_test::PictureTest {
protected:
    // The base fixture has to be set up first. Frame i is the 16 x 16 square at x = i * 16, so f0
    // to f3 fill the 64 x 16 sheet exactly.
    void SetUp() override {
        PictureTest::SetUp();
        sheet = Texture2D::create("anim-sheet", 64, 16);
        for (int i = 0; i < 4; ++i)
            SpriteFrameCache::getInstance()->addSpriteFrame(
                SpriteFrame::create(sheet.get(), Rect(float(i * 16), 0, 16, 16)),
                "f" + std::to_string(i));
    }
    static SpriteFrame* frame(int i) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName("f" + std::to_string(i));
    }
    // With count above 4 the lookup would ask for names that SetUp did not register.
    static Animation* framesAnimation(int count, float delay) {
        std::vector<SpriteFrame*> frames;
        for (int i = 0; i < count; ++i) frames.push_back(frame(i));
        return Animation::createWithSpriteFrames(frames, delay);
    }
    // The frame name shown after each 1/20 s step, the first step being at 0.
    static std::vector<std::string> play(Animate* animate, Sprite* sprite) {
        std::vector<std::string> shown;
        animate->startWithTarget(sprite);
        // The cap of 1000 steps ends the loop even if the action never reports that it is done.
        while (!animate->isDone() && shown.size() < 1000) {
            animate->step(0.05f);
            shown.push_back(sprite->getDisplayFrameName());
        }
        animate->stop();
        return shown;
    }
    RefPtr<Texture2D> sheet;
};

// Adding under a name already in use must let go of the earlier animation. The count on the first
// one shows this, as a cache still holding it would make it 3.
TEST_F(AnimationTest, CacheReplacesByName) {
    AnimationCache* cache = AnimationCache::getInstance();
    RefPtr<Animation> first(framesAnimation(2, 0.1f));
    RefPtr<Animation> second(framesAnimation(3, 0.1f));
    cache->addAnimation(first.get(), "ProgressFire");
    cache->addAnimation(second.get(), "ProgressFire");
    EXPECT_EQ(cache->getAnimation("ProgressFire"), second.get());
    EXPECT_EQ(first->getReferenceCount(), 2u);  // ours and the release pool's, not the cache's
    cache->removeAnimation("ProgressFire");
    EXPECT_EQ(cache->getAnimation("ProgressFire"), nullptr);
    EXPECT_EQ(cache->getAnimation("never"), nullptr);
}

TEST_F(AnimationTest, AnimateSwitchesFramesAtTheDelay) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("f3");
    RefPtr<Animate> animate(Animate::create(framesAnimation(3, 0.25f)));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.75f);
    // Index n is the frame shown at n * 0.05 s. Indexes 5 and 10 fall on the switches at 0.25 s
    // and 0.5 s, where float rounding could tip either way, so they are not checked.
    auto shown = play(animate.get(), sprite);
    // Steps at 0, 0.05, ... : frame 1 from 0.25 s, frame 2 from 0.5 s.
    ASSERT_GE(shown.size(), 15u);
    EXPECT_EQ(shown[0], "f0");
    EXPECT_EQ(shown[4], "f0");   // 0.20 s
    EXPECT_EQ(shown[6], "f1");   // 0.30 s
    EXPECT_EQ(shown[9], "f1");   // 0.45 s
    EXPECT_EQ(shown[11], "f2");  // 0.55 s
    EXPECT_EQ(shown.back(), "f2");
    EXPECT_EQ(sprite->getDisplayFrameName(), "f2");  // no restore asked for
}

TEST_F(AnimationTest, DelayUnitsLoopsAndRestore) {
    Animation* anim = Animation::create();
    anim->addSpriteFrame(frame(0), 1);
    anim->addSpriteFrame(frame(1), 2);  // twice as long
    anim->setDelayPerUnit(0.1f);
    anim->setLoops(2);
    anim->setRestoreOriginalFrame(true);
    // One loop is (1 + 2) units of 0.1 s, and the action below covers both loops, 0.6 s.
    EXPECT_FLOAT_EQ(anim->getDuration(), 0.3f);

    Sprite* sprite = Sprite::createWithSpriteFrameName("f3");
    RefPtr<Animate> animate(Animate::create(anim));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    auto shown = play(animate.get(), sprite);
    EXPECT_EQ(shown[1], "f0");  // 0.05 s
    EXPECT_EQ(shown[3], "f1");  // 0.15 s
    EXPECT_EQ(shown[7], "f0");  // 0.35 s: second loop
    EXPECT_EQ(shown[9], "f1");  // 0.45 s
    // The sprite began on f3, and the stop at the end of play() has brought it back.
    EXPECT_EQ(sprite->getDisplayFrameName(), "f3");

    // Reversed, the frames play backwards.
    RefPtr<Animate> back(animate->reverse());
    shown = play(back.get(), sprite);
    // f1 now comes first and lasts 0.2 s, so it is still showing at 0.05 s.
    EXPECT_EQ(shown[1], "f1");
}

}  // namespace
