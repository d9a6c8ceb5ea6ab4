/*
 * Checks how sprites and nine-slice panels find a picture by name and what they show when it is
 * found nowhere. A name can come from the shared sprite frame cache or from a file on the search
 * paths; the tests prepare these sources, create a sprite and read back its size, frame name or
 * texture. Both sources outlive a single test, so TearDown takes out the added frame and lets the
 * base fixture restore the paths. The later tests cover resets, insets, scaling and placing in a
 * layer.
 */
#include <filesystem>

#include "core/member_avatar.h"
#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;

class SpriteTest : public CoreVisTest {
protected:
    void TearDown() override {
        // A frame left under this name would win over the file of the same name in later tests
        // that load it. The removal also runs after tests that added no frame.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("Splash.png");
        CoreVisTest::TearDown();  // restores the search paths
    }
    // Every asset gone from the search paths.
    void hideAssets() { engine::FileUtils::getInstance()->setSearchPaths({}); }
    // A copy of a generated picture that exists only in the writable folder.
    std::string downloadedPicture() {
        const std::string from =
            engine::FileUtils::getInstance()->fullPathForFilename("Splash.png");
        const std::string name = "QorWorldPackOnly.png";
        // Without options copy_file throws when the target exists, so a test can call this only
        // once per writable folder.
        std::filesystem::copy_file(from, writablePath() + name);
        return name;
    }
};

TEST_F(SpriteTest, SheetFrameWinsOverALooseFileOfTheSameName) {
    auto* texture = engine::Texture2D::create("sheet-key", 64, 32);
    // The frame is 64 x 32 and the file of the same name is 1136 x 640, so the size alone tells
    // which source was used.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), "Splash.png");
    MSSprite* sprite = MSSprite::create("Splash.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 32));
    SC9Sprite* panel = SC9Sprite::create("Splash.png");
    EXPECT_EQ(panel->getContentSize(), engine::Size(64, 32));
}

TEST_F(SpriteTest, LoadingChainEndsInThePlaceholderDot) {
    const std::string downloaded = downloadedPicture();
    struct Case {
        std::string name;
        engine::Size size;
        std::string shown;
    };
    // The rows cover an asset, a file found only in the writable folder, and two names found
    // nowhere. The empty name ends in the same 2 x 2 placeholder as an unknown one.
    const Case cases[] = {
        {"Splash.png", {1136, 640}, "Splash.png"},
        {downloaded, {1136, 640}, downloaded},
        {"NoSuchPicture.png", {2, 2}, "EmptyDot.png"},
        {"", {2, 2}, "EmptyDot.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::clearLogRing();
        MSSprite* sprite = MSSprite::create(c.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getDisplayFrameName(), c.shown);
        // Falling back to the placeholder is silent; a log line is expected only once the
        // placeholder itself can't be found.
        EXPECT_TRUE(engine::recentLogLines().empty());
    }
}

TEST_F(SpriteTest, MissingPlaceholderGivesAnEmptySpriteAndALogLine) {
    // With no search paths even EmptyDot.png is out of reach. The caller still gets a sprite, not
    // null, but one without a texture, so code that reads the texture must allow for null.
    hideAssets();
    MSSprite* sprite = MSSprite::create("NoSuchPicture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_TRUE(engine::logContains("EmptyDot.png"));
}

TEST_F(SpriteTest, MissingNineSliceLogsAndIsEmpty) {
    for (const std::string name : {"NoSuchPanel.png", ""}) {
        SCOPED_TRACE(name);
        engine::clearLogRing();
        // The assets are still reachable here, so the null texture shows that a panel doesn't fall
        // back to the placeholder dot as a sprite does.
        SC9Sprite* panel = SC9Sprite::create(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getTexture(), nullptr);
        EXPECT_TRUE(engine::logContains("Missing Image: " + name));
    }
}

TEST_F(SpriteTest, SetTextureByNameKeepsThePictureWhenTheNameIsNowhere) {
    MSSprite* sprite = MSSprite::create("Splash.png");
    // Unlike create, setTexture with an unknown name leaves the present picture in place. The
    // placeholder appears only when it is asked for by name.
    sprite->setTexture("NoSuchPicture.png");
    EXPECT_EQ(sprite->getDisplayFrameName(), "Splash.png");
    sprite->setTexture("EmptyDot.png");
    EXPECT_EQ(sprite->getDisplayFrameName(), "EmptyDot.png");
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));
}

TEST_F(SpriteTest, SetTextureToThePictureShownKeepsItWholeAndASheetFrameStillWins) {
    MSSprite* sprite = MSSprite::create("Splash.png");
    // Cutting the picture to 10 x 10 leaves its name as it was, so setTexture can't skip its work
    // just because the name is the same.
    sprite->setTextureRect(engine::Rect(0, 0, 10, 10));
    sprite->setTexture("Splash.png");  // after another change: the whole file again
    EXPECT_EQ(sprite->getContentSize(), engine::Size(1136, 640));
    auto* texture = engine::Texture2D::create("sheet-key", 64, 32);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 32)), "Splash.png");
    // The name is unchanged again, but a cached frame now exists for it. The lookup has to run
    // anew to move the sprite from the file to the frame.
    sprite->setTexture("Splash.png");
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 32));
}

TEST_F(SpriteTest, TreeShowsTheGameClasses) {
    add(MSSprite::create("Splash.png"));
    add(SC9Sprite::create("Sc9Pop_BG.png"));
    EXPECT_NE(find("class=MSSprite"), nullptr);
    EXPECT_NE(find("class=SC9Sprite"), nullptr);
}

TEST_F(SpriteTest, ResetAllKeepsIdentityAndIndex) {
    MSSprite* sprite = MSSprite::create();
    // The first two values are the index and the identity. resetAll has no parameters for them,
    // which is why 3 and 42 survive it.
    sprite->setAll(3, 42, true, true, true, 2, 505);
    sprite->resetAll(false, false, false, 0, 0);
    EXPECT_EQ(sprite->getIndex(), 3);
    EXPECT_EQ(sprite->getIdentity(), 42);
    EXPECT_FALSE(sprite->getIsBusy() || sprite->getIsBurned() || sprite->getIsItemReady());
    EXPECT_EQ(sprite->getReceipe(), 0);
}

TEST_F(SpriteTest, PreferredSizeChangesOnlyPositiveInsets) {
    SC9Sprite* panel = SC9Sprite::create("Sc9Pop_BG.png");
    const float right = panel->getInsetRight(), bottom = panel->getInsetBottom();
    // The size is applied, but an inset only when it is above 0: 10 becomes the top and 20 the
    // left, while 0 and -5 leave the right and bottom insets as they were.
    panel->setScale9PrefSize(engine::Size(474, 358), 10, 0, -5, 20);
    EXPECT_EQ(panel->getPreferredSize(), engine::Size(474, 358));
    EXPECT_EQ(panel->getInsetTop(), 10);
    EXPECT_EQ(panel->getInsetLeft(), 20);
    EXPECT_EQ(panel->getInsetRight(), right);
    EXPECT_EQ(panel->getInsetBottom(), bottom);
}

TEST_F(SpriteTest, AdjustScaleFitsTheLongerSide) {
    // With a box of 100, scale is 100 / 200 = 0.5 for the wide size, (100 - 15) / 200 = 0.425 for
    // the tall one and 85 / 50 = 1.7 for the square. The fitScale values match box / height capped
    // at 1: 100 / 100, 100 / 200, and 100 / 50 = 2 cut to 1.
    struct Case {
        engine::Size size;
        float box, scale, fitScale;
    };
    // clang-format off
    const Case cases[] = {
        {{200, 100}, 100, 0.5f,   1.0f},   // wide: by width
        {{100, 200}, 100, 0.425f, 0.5f},   // tall: by height less 15
        {{50, 50},   100, 1.7f,   1.0f},   // square counts as tall; fit never above 1
    };
    // clang-format on
    for (const auto& c : cases) {
        MSSprite* sprite = MSSprite::create();
        sprite->setContentSize(c.size);
        EXPECT_FLOAT_EQ(getAdjustScale1(sprite, c.box), c.fitScale);
        AdjustScale1(sprite, c.box);
        EXPECT_FLOAT_EQ(sprite->getScale(), c.scale);
    }
}

TEST_F(SpriteTest, FactoriesPlaceAndOrder) {
    engine::Layer* layer = addLayer();
    MSSprite* sprite = createTPSprite(layer, "Splash.png", engine::Vec2(10, 20), 7);
    SC9Sprite* panel = createSC9Sprite(layer, "Sc9Pop_BG.png", engine::Vec2(30, 40), 8);
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(10, 20));
    EXPECT_EQ(sprite->getLocalZOrder(), 7);
    EXPECT_EQ(panel->getLocalZOrder(), 8);
    // An unknown name yields the placeholder's frame, so the result can be used here without a
    // null check.
    EXPECT_EQ(getSpriteFrame("NoSuchPicture.png")->getName(), "EmptyDot.png");
}

// A member's picture is drawn size x size and its frame takes the picture's
// own scale, so the frame goes round the picture (a tenth wider) in every list.
TEST_F(SpriteTest, MemberAvatarFrameTakesThePicturesScale) {
    engine::Layer* layer = addLayer();
    const FieldRecord record{{enum_LBUserDetail[8], "3"}, {enum_LBUserDetail[9], "2"}};
    for (float size : {70.0f, 45.0f}) {
        SCOPED_TRACE(size);
        const MemberAvatar a = addMemberAvatar(layer, "p.one", &record, {100, 100}, 1, size);
        ASSERT_NE(a.picture, nullptr);
        ASSERT_NE(a.frame, nullptr);
        EXPECT_NEAR(a.picture->getContentSize().width * a.picture->getScaleX(), size, 0.01f);
        EXPECT_FLOAT_EQ(a.frame->getScaleX(), a.picture->getScaleX());
        EXPECT_FLOAT_EQ(a.frame->getScaleY(), a.picture->getScaleY());
        // The frame has the picture's scale, so its drawn width depends on its own pixel width. It
        // must lie between 70 and 87.5 for size 70, and between 45 and 56.25 for size 45.
        const float frameWidth = a.frame->getContentSize().width * a.frame->getScaleX();
        EXPECT_GT(frameWidth, size) << "the frame goes round the picture";
        EXPECT_LT(frameWidth, 1.25f * size) << "and not far beyond it";
    }
}

}  // namespace
