#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ref.h"
#include "game/trucks/kitchen_fixture.h"
#include "screen_check/motion_start.h"
#include "screen_check/screen_check.h"
#ifdef GAME_SCREEN_BOXES
#include "screen_boxes.h"
#endif

namespace trucktest {

// A kitchen test whose every motion is judged as the player would see it:
// clear, too small, frames or a swap drawn alike as it starts, and on the
// drawn screen (where the host's drawer is linked) covered, alike, still or
// off the screen. Faults the pending list names for this run pass as known.
class KitchenMotionTest : public KitchenTest {
protected:
    // The check on, its pending lines those of `run` and the truck (e.g.
    // "KitchenMotionsShow"); fails fatally where the asset or data files
    // cannot be read.
    void watchMotions(const std::string& run, const std::string& truckName);
    // The faults of the running scene not met before, each once: the
    // motions running now, and those started since the last look, each
    // judged at the frame it started; with wholeCheck, the screen check the
    // driver runs before a touch too (names covered, contrast, capitals,
    // the parts laid on the dishes still seen), its faults kept and listed
    // as the motion faults are.
    void judge(const std::string& when);
    // The run's end: the pending list's lines for this run that no run met
    // any more fail, so the list stays true; GAME_MOTION_FOUND=FILE gets
    // every fault found as a pending line.
    void finish();
    // The kitchen's stations, as the screen check finds its tap targets.
    std::vector<engine::RefPtr<engine::Node>> stations() const;

    screen_check::PictureTable pictures;
#ifdef GAME_SCREEN_BOXES
    host::ScreenBoxes boxes;
#endif
    std::optional<screen_check::MotionStartCheck> motions;
    std::set<std::string> seen;
    bool wholeCheck = false;
};

}  // namespace trucktest
