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

// CoreTest with the generated placeholder assets on the search path, for the
// shared visual services.
class CoreVisTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The generated placeholder assets, as the desktop host finds them.
        savedSearchPaths_ = engine::FileUtils::getInstance()->getSearchPaths();
#ifdef GAME_ASSET_DIR
        engine::FileUtils::getInstance()->setSearchPaths({GAME_ASSET_DIR});
#endif
    }
    void TearDown() override {
        CoreTest::TearDown();
        engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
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
