#pragma once

#include <string>
#include <vector>

#include "engine/file_utils.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "engine/widget.h"
#include "picture_fixture.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace widget_test {

// The booted engine plus an asset folder holding "button.png" (100 x 40) and
// "field.png" (60 x 30); pictures and frames are dropped afterwards.
class WidgetTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        files = engine::FileUtils::getInstance();
        oldSearch = files->getSearchPaths();
        files->setSearchPaths({assets.path()});
        picture_test::writeBytes(assets.file("button.png"), picture_test::pngHeader(100, 40));
        picture_test::writeBytes(assets.file("field.png"), picture_test::pngHeader(60, 30));
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
        files->setSearchPaths(oldSearch);
        HarnessTest::TearDown();
    }

    test_support::TempDir assets;
    engine::FileUtils* files = nullptr;
    std::vector<std::string> oldSearch;
};

// The touch events a widget reported, as "BEGAN", "MOVED", ...; repeated
// MOVED events are kept once so sequences read the same for any step count.
struct TouchLog {
    std::vector<std::string> events;
    void listen(engine::Widget* w) {
        w->addTouchEventListener([this](engine::Ref*, engine::TouchEventType type) {
            static const char* names[] = {"BEGAN", "MOVED", "ENDED", "CANCELED"};
            const std::string name = names[static_cast<int>(type)];
            if (name == "MOVED" && !events.empty() && events.back() == name) return;
            events.push_back(name);
        });
    }
};

}  // namespace widget_test
