// The generated placeholder assets read back through the engine's own
// loaders, so a format the generator writes and the engine does not accept
// shows up here rather than as empty dots on screen.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/file_utils.h"
#include "engine/image_info.h"
#include "engine/ref.h"
#include "engine/skeleton.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace {

class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({GAME_ASSET_DIR});
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::ReleasePool::drain();  // what a frame end would do
        engine::FileUtils::getInstance()->setSearchPaths(saved_);
    }
    std::vector<std::string> saved_;
};

TEST_F(GeneratedAssets, CommonSheetGivesFramesOfTheCatalogSize) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("QorCommon_UI_2.plist"));
    engine::SpriteFrame* ok = cache->getSpriteFrameByName("Sc9Pop_GreenBTN.png");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getRect().size.width, 187);
    EXPECT_EQ(ok->getRect().size.height, 67);
    EXPECT_FALSE(ok->isRotated());
    // A loose picture is not a frame of any sheet.
    EXPECT_EQ(cache->getSpriteFrameByName("Splash.png"), nullptr);
}

TEST_F(GeneratedAssets, LoosePicturesAndFallbackDotHaveTheirSize) {
    auto* fu = engine::FileUtils::getInstance();
    auto splash = engine::readImageInfoFromFile(fu->fullPathForFilename("Splash.png"));
    ASSERT_TRUE(splash.has_value());
    EXPECT_EQ(splash->width, 1136);
    EXPECT_EQ(splash->height, 640);
    auto dot = engine::readImageInfoFromFile(fu->fullPathForFilename("EmptyDot.png"));
    ASSERT_TRUE(dot.has_value());
    EXPECT_EQ(dot->width, 2);
}

TEST_F(GeneratedAssets, CharacterSkeletonHasTheAnimationsTheLevelPlays) {
    engine::SkeletonData data;
    ASSERT_TRUE(engine::SkeletonData::load("john.skel", data));
    for (const char* anim : {"Idle", "Idle_EB", "Walk", "Sad", "Angry"}) {
        EXPECT_GT(data.animations.count(anim), 0u) << anim;
    }
    EXPECT_FALSE(data.slots.empty());
}

TEST_F(GeneratedAssets, DictionaryTranslatesAndKeepsEnglishFirst) {
    engine::ValueMap dict =
        engine::FileUtils::getInstance()->getValueMapFromFile("MultiLanguage.plist");
    ASSERT_TRUE(dict.count("Play"));
    const engine::ValueVector& play = dict.at("Play").asValueVector();
    ASSERT_EQ(play.size(), 32u);
    EXPECT_EQ(play[0].asString(), "Play");
    EXPECT_EQ(play[1].asString(), "Jouer");
    // Languages without a translation repeat the English text.
    EXPECT_EQ(play[20].asString(), "Play");
}

// A translation keeps its English text's "%d" and "%s" slots: the game puts
// the numbers and names in by them, and one lost drops its number or name.
TEST_F(GeneratedAssets, EveryTranslationKeepsItsTextsSlots) {
    auto slots = [](const std::string& text, const char* slot) {
        int n = 0;
        for (std::size_t at = text.find(slot); at != std::string::npos;
             at = text.find(slot, at + 2))
            ++n;
        return n;
    };
    const engine::ValueMap dict =
        engine::FileUtils::getInstance()->getValueMapFromFile("MultiLanguage.plist");
    ASSERT_FALSE(dict.empty());
    for (const auto& [english, row] : dict) {
        const engine::ValueVector& list = row.asValueVector();
        EXPECT_EQ(list.size(), 32u) << english;
        for (std::size_t language = 0; language < list.size(); ++language)
            for (const char* slot : {"%d", "%s"})
                EXPECT_EQ(slots(list[language].asString(), slot), slots(english, slot))
                    << "\"" << english << "\" in language " << language;
    }
}

TEST_F(GeneratedAssets, ParticleTemplateReadsAsEmitterDictionary) {
    engine::ValueMap p = engine::FileUtils::getInstance()->getValueMapFromFile("CMNBurn.plist");
    ASSERT_TRUE(p.count("maxParticles"));
    EXPECT_GT(p.at("maxParticles").asInt(), 0);
    EXPECT_EQ(p.at("duration").asFloat(), -1.0f);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(p.at("textureFileName").asString()));
}

}  // namespace
