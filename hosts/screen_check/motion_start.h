#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/motion_watch.h"
#include "screen_check/screen_check.h"

namespace screen_check {

// Judges every motion at the frame it starts (engine::motion_watch), while
// it lives: an action that changes how a picture is seen, a frame animation,
// a bar run on a picture, a skeleton animation, a sprite shown another
// picture. A motion whose node is hidden, gone or wholly off the view is seen
// by nobody either way and is passed over. It fails
// - "clear": a picture the asset set draws clear (drawnClear), unless the
//   asset list names it drawn clear on purpose (PictureInfo::clearOnPurpose);
// - "small": a picture drawn under 8 x 8 on the screen (at its own scale 1
//   while an action scales it: a pop-in starts at nothing);
// - "frames": a frame animation whose frames all draw the same;
// - "swap": a picture swap that puts up a picture drawing the same as the
//   one it replaces (a state a person cannot see change).
// Each fault is kept once, by its rule and picture ("clear Pan.png"); the
// keys an exceptions file lists are left out.
class MotionStartCheck {
public:
    explicit MotionStartCheck(const PictureTable& pictures, Rect view = Rect(0, 0, 1136, 640));
    ~MotionStartCheck();
    MotionStartCheck(const MotionStartCheck&) = delete;
    MotionStartCheck& operator=(const MotionStartCheck&) = delete;

    // Reads "RULE PICTURE TAB reason" lines ("#" comments, blank lines);
    // false when the file cannot be read. A line without a reason is
    // skipped with a log line.
    bool loadExceptions(const std::string& path);
    // The faults found since the last take, one line each.
    Faults take();
    // Every fault's key met so far, listed or not (for a report).
    const std::set<std::string>& keysMet() const { return met_; }
    // The exceptions never met so far: a fixed fault's line to remove.
    std::vector<std::string> exceptionsUnmet() const;

    void judge(const std::vector<engine::MotionStart>& started);

private:
    void fault(const std::string& rule, const std::string& picture, const Node* node,
               const std::string& what);

    const PictureTable& pictures_;
    Rect view_;
    engine::MotionWatcher before_;
    std::unordered_map<std::string, std::string> exceptions_;
    std::set<std::string> met_;
    Faults faults_;
};

// Whether two pictures draw the same to a person: one size, one colour grid
// (known), the same opaque parts and the same name written on them.
bool drawAlike(const PictureInfo& a, const PictureInfo& b);

}  // namespace screen_check
