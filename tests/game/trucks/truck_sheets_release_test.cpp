// A truck's sheets are released when its kitchen is left for another truck's
// kitchen, or when the next kitchen is left after it was left for the map
// (whose level select opens it again), kept while a kitchen of the same truck
// follows, and loaded again whole on the way back in: no frame missing, no
// picture drawn without its texture.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/level_numbers.h"
#include "core/ms_sprite.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/truck_resources.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "game/trucks/kitchen_fixture.h"
#include "levelselect/truck_scene_registry.h"
#include "startup/default_configuration.h"

namespace {

// A frame of each truck's own sheet, QorTruck<N>_1.plist.
constexpr const char* kNoodlesFrame = "T2_MainBg.png";
constexpr const char* kSushiFrame = "T3_MainBg1.png";

class TruckSheetsTest : public trucktest::KitchenTest {
protected:
    static engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
    static bool loaded(int t) { return store::getBool(keys::resLoaded(t)); }
    // The noodles kitchen of its last level, everything seen.
    TruckLayer* noodles() {
        loadCommonSheets();  // as the start-up does before any level
        bootTruck(2, 20, {504, 502});
        enterLevel(30, 3);
        return startKitchen(1.0f);
    }
    // What a person would see amiss in the running scene: a visible named
    // picture with no texture, one whose texture the cache no longer knows
    // (a stale sheet's), a name no sheet had (drawn as a placeholder), a
    // loader's complaint.
    std::vector<std::string> faults() const {
        std::vector<std::string> out;
        auto* textures = engine::TextureCache::getInstance();
        std::vector<engine::Node*> nodes{scene()};
        for (std::size_t i = 0; i < nodes.size(); ++i)
            for (engine::Node* child : nodes[i]->getChildren()) nodes.push_back(child);
        for (engine::Node* node : nodes) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!sprite || !engine::isNodeVisible(sprite)) continue;
            engine::Texture2D* texture = sprite->getTexture();
            // A picture with no name and no texture is an empty holder.
            if (sprite->getDisplayFrameName().empty() && !texture) continue;
            const std::string name = "picture '" + sprite->getDisplayFrameName() + "'";
            if (!texture)
                out.push_back(name + " has no texture");
            else if (textures->getTextureForKey(texture->getPath()) != texture)
                out.push_back(name + " draws a texture the cache let go");
        }
        for (const std::string& name : missingPictures()) out.push_back(name + " is missing");
        for (const std::string& line : engine::recentLogLines())
            if (line.find("is in no sheet and no file") != std::string::npos ||
                line.find("can be loaded") != std::string::npos)
                out.push_back(line);
        return out;
    }
};

TEST_F(TruckSheetsTest, LeavingTheKitchenReleasesTheSheetAndComingBackLoadsItWhole) {
    ASSERT_NE(noodles(), nullptr);
    ASSERT_TRUE(frame(kNoodlesFrame));
    const std::string texture = frame(kNoodlesFrame)->getTexture()->getPath();
    EXPECT_TRUE(faults().empty());

    // To the map, which opens the truck's level select again: the sheet stays
    // loaded (so the level select's frame parses nothing), its parse goes.
    runScene(engine::Scene::create());
    EXPECT_TRUE(loaded(2));
    EXPECT_TRUE(frame(kNoodlesFrame));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isPlistCached("QorTruck2_1.plist"));

    // The next kitchen, another truck's, left for the map: the noodles' sheet goes.
    bootTruck(3, 30, {});
    enterLevel(getLevelNumPref(3) + 5, 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    runScene(engine::Scene::create());
    EXPECT_FALSE(loaded(2));
    EXPECT_TRUE(loaded(3));
    EXPECT_EQ(frame(kNoodlesFrame), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(texture), nullptr);

    // The level select loads the sheets again before Play (as OpenTruck does).
    bootTruck(2, 20, {504, 502});
    for (int entry = 2; entry <= 3; ++entry) {
        SCOPED_TRACE(testing::Message() << "entry " << entry);
        engine::clearLogRing();
        clearMissingPictures();
        ASSERT_TRUE(loadTruckResource(2));
        ASSERT_TRUE(frame(kNoodlesFrame));
        enterLevel(30, 3);
        ASSERT_NE(startKitchen(2.0f), nullptr);
        for (const std::string& fault : faults()) ADD_FAILURE() << fault;
        runScene(engine::Scene::create());
        EXPECT_TRUE(loaded(2));
        EXPECT_FALSE(loaded(3));  // the sushi kitchen's, played before
    }
}

// A retry or the next level builds a kitchen of the same truck before the
// first leaves: the sheets stay, and the new kitchen's pictures with them.
TEST_F(TruckSheetsTest, AKitchenOfTheSameTruckThatFollowsKeepsTheSheets) {
    ASSERT_NE(noodles(), nullptr);
    engine::clearLogRing();
    clearMissingPictures();
    enterLevel(29, 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    EXPECT_TRUE(loaded(2));
    EXPECT_TRUE(frame(kNoodlesFrame));
    for (const std::string& fault : faults()) ADD_FAILURE() << fault;
}

// The particle files a kitchen parsed (the noodles oven's burning loaves) stay
// parsed while a kitchen of its truck follows, and are forgotten once it is
// left for the map, as its sheet's parse is.
TEST_F(TruckSheetsTest, AKitchensParticleParsesGoWithIt) {
    auto* files = engine::FileUtils::getInstance();
    ASSERT_NE(noodles(), nullptr);
    EXPECT_TRUE(files->isPlistCached("T2_Burn.plist"));
    enterLevel(29, 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    EXPECT_TRUE(files->isPlistCached("T2_Burn.plist"));
    runScene(engine::Scene::create());
    EXPECT_FALSE(files->isPlistCached("T2_Burn.plist"));
}

// Into another truck's kitchen: the first truck's sheets go, so do those of
// a truck whose level select was opened but not played; the new one's stay.
TEST_F(TruckSheetsTest, AnotherTrucksKitchenReleasesTheTrucksNotShown) {
    ASSERT_NE(noodles(), nullptr);
    ASSERT_TRUE(loadTruckResource(4));  // a level select looked at, closed
    bootTruck(3, 30, {});
    enterLevel(getLevelNumPref(3) + 5, 1);
    ASSERT_NE(startKitchen(2.0f), nullptr);
    EXPECT_FALSE(loaded(2));
    EXPECT_FALSE(loaded(4));
    EXPECT_EQ(frame(kNoodlesFrame), nullptr);
    EXPECT_TRUE(loaded(3));
    EXPECT_TRUE(frame(kSushiFrame));
    for (const std::string& fault : faults()) ADD_FAILURE() << fault;
}

// The file cache keeps the parsed sheets of the shops the next screen asked
// for, and forgets the other trucks' parses, the truck just left's too (its
// frames stay loaded for the level select the map opens again).
TEST_F(TruckSheetsTest, TheFileCacheKeepsOnlyTheSheetsInView) {
    auto* files = engine::FileUtils::getInstance();
    auto parsed = [files](int t) {
        return files->isPlistCached("QorTruck" + std::to_string(t) + "_1.plist");
    };
    preloadTruckResource(5);  // a shop on a map before the kitchen
    ASSERT_NE(noodles(), nullptr);
    preloadTruckResource(6);  // a shop on the map being built to follow it
    for (int ms = 0; ms < 10000 && (files->isPlistPreloading("QorTruck6_1.plist") ||
                                    files->isPlistPreloading("QorTruck5_1.plist"));
         ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(parsed(5));
    runScene(engine::Scene::create());
    EXPECT_FALSE(parsed(2));
    EXPECT_TRUE(loaded(2));
    EXPECT_TRUE(parsed(6));
    EXPECT_FALSE(parsed(5));
}

}  // namespace
