#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "screen_check/screen_check.h"

namespace test_support {

// The asset generator's pictures.tsv of the build's assets (empty without them).
inline const screen_check::PictureTable& assetPictures() {
    static const screen_check::PictureTable pictures = [] {
        screen_check::PictureTable table;
#ifdef GAME_ASSET_DIR
        table.loadFile(std::string(GAME_ASSET_DIR) + "/pictures.tsv");
#endif
        return table;
    }();
    return pictures;
}

// Fails the test for each fault the screen check finds on the running scene:
// a person can reach every button and read every text. With `naming`
// (pictures' names), only the faults that name one of them: what a test
// looks at.
inline void expectScreenUsable(const screen_check::ScreenCheckOptions& options = {},
                               const std::vector<std::string>& naming = {}) {
    ASSERT_FALSE(assetPictures().empty()) << "no pictures.tsv among the build's assets";
    for (const std::string& fault : screen_check::checkScreen(
             engine::Director::getInstance()->getRunningScene(), assetPictures(), options))
        if (naming.empty() || std::any_of(naming.begin(), naming.end(), [&](const std::string& n) {
                return fault.find(n) != std::string::npos;
            }))
            ADD_FAILURE() << fault;
}

}  // namespace test_support
