#pragma once

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/tap_test.h"
#include "engine/file_utils.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "game/core/core_fixture.h"

namespace coretest {

// CoreTest plus the screen, sound, text and hint globals the shared visual
// services read, back at their launch values for every test.
class CoreVisTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        resetGlobals();
        // The generated placeholder assets, as the desktop host finds them.
        savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
#ifdef GAME_ASSET_DIR
        engine::FileUtils::getInstance()->setSearchPaths({GAME_ASSET_DIR});
#endif
    }
    void TearDown() override {
        resetGlobals();
        CoreTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    }

    static void resetGlobals() {
        IPAD_WIDTH = 1136;
        IPAD_HEIGHT = 640;
        WidthAdjust = HeightAdjust = 0;
        IPAD_ADJUST = 0;
        NotchPixel = 0;
        isAppComeFromBackground = false;
        music = effects = MusicVolume = EffectVolume = 1.0f;
        MusicId = 0;
        LanguageID = 0;
        isHintAvailable = false;
        HintIdentity = -1;
        IsDoubleTap = false;
    }

    std::vector<std::string> savedSearchPaths_;

    // A plain layer in the running scene.
    engine::Layer* addLayer() {
        engine::Layer* layer = engine::Layer::create();
        add(layer);
        return layer;
    }
};

}  // namespace coretest
