#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/motion_watch.h"
#include "screen_check/screen_check.h"

namespace screen_check {

// The screen's pixels inside a box, as drawn: w x h ARGB, row by row from
// the top.
struct BoxPixels {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
};

// Draws boxes of the running scene as the screen shows them, all that is
// drawn over them too. The driver and the kitchen tests give the desktop
// host's drawer (host::ScreenBoxes); the game never draws for the check.
class BoxDrawer {
public:
    virtual ~BoxDrawer() = default;
    // Each box (design coordinates, on the screen) of the scene as it stands
    // now, into `out` in order; false when it cannot draw.
    virtual bool draw(const std::vector<Rect>& boxes, std::vector<BoxPixels>& out) = 0;
};

// How much of a box must change for a person to see it: a pixel changes when
// one of its channels moves by kSeenStep or more, and a box changes when
// kSeenPixels of its pixels do, or a kSeenShare of the node's own box
// where that is fewer (the margin drawn round it not counted).
inline constexpr int kSeenStep = 24;
inline constexpr int kSeenPixels = 150;
inline constexpr float kSeenShare = 0.25f;
// The pixels of `a` that differ from `b` by kSeenStep (boxes of one size).
int pixelsChanged(const BoxPixels& a, const BoxPixels& b);
// Widens the range each pixel's channels took over a box's drawings, `low`
// and `high`, by `now`; the pixels whose range spans kSeenStep in a channel
// (a lamp dimmed and brightened between two looks, neither far from the
// first).
int pixelsSpread(BoxPixels& low, BoxPixels& high, const BoxPixels& now);
// Whether so many changed pixels of a box of `area` pixels are seen.
bool changeSeen(int changed, float area);

// Judges every motion at the frame it starts (engine::motion_watch), while
// it lives: an action that changes how a picture is seen, a frame animation,
// a bar run on a picture, a skeleton animation, a sprite shown another
// picture. A motion whose node is hidden or gone is seen by nobody either way
// and is passed over. It fails
// - "clear": a picture the asset set draws clear (drawnClear), unless the
//   asset list names it drawn clear on purpose (PictureInfo::clearOnPurpose);
// - "small": a picture drawn under 8 x 8 on the screen (at its own scale 1
//   while an action scales it: a pop-in starts at nothing);
// - "frames": a frame animation whose frames all draw the same;
// - "swap": a picture swap that puts up a picture drawing the same as the
//   one it replaces (a state a person cannot see change).
// With a drawer (drawWith), each motion that passes those is judged on the
// drawn screen: the node's box on the screen (at its rest size) is drawn as
// the motion starts (a swap: as the picture before it drew), and again at
// frames after the node's look first changes, a clear picture's once it
// shows (kLookFrames: a tap's hop within a tenth of a second, an endless
// loop within a second of its cycle), and a tween that runs longer at shares of its own run past
// them (kLongRunShares). The motion passes once the box has changed as changeSeen tells; else it
// fails
// - "off screen": the box stays above or below the screen, within a
//   screen's height of it (under kSeenPixels of it on the screen, and under
//   half of it), while the motion runs: the screen's height is the same on
//   every phone, so a person never sees it; its width is not (what stands
//   past a side shows on a wider phone), and a node parked far away is put
//   away;
// - "covered": the node's look changes, and opaque pictures drawn above it
//   cover at least half of its box (the fault names them);
// - "alike": its look changes (a turn, a fade, frames, a swap) but draws as
//   before: a round picture turned, a picture faded in over one that draws
//   the same;
// - "still": nothing of a frame or skeleton animation's look changes while
//   it runs, or within kFollowFrames; or the engine refused an action that
//   holds an endless loop in a Sequence or Spawn (it never runs). A frame
//   animation the game stops before its first new picture is due (a reset
//   in the first frame of a loop's cycle) had nothing to show, and passes.
// A motion that cannot be seen as it starts (its node not yet running, or
// hidden, drawn clear, or past a side of the screen) waits, and is judged by
// all those rules from the frame it shows, while it still runs; one that
// never shows while it runs passes, and so does one whose carrier puts it
// out of sight (hidden, shrunk to nothing) before it is seen: the carrier's
// going is a motion of its own. An endless loop that passes is judged
// again later in its life (kAgainAfter: a cover laid over it since, the
// screen in front gone from over it), and one the game stops while its
// piece still shows, held on a picture of its loop other than the first,
// fails
// - "stopped": a person sees it stand still mid-motion.
// What a person could not miss is not judged there: an action whose values
// change nothing (a tween to the value the node has, a zero-length one) is
// no motion; and a motion drawn under the screen or popup in front (the
// topmost node that takes every touch, frontWith: a popup's shade or panel
// over the map) is on the screen behind, shown under it on purpose.
// With a drawer and the dishes named (dishesWith: a kitchen's plates,
// glasses and bowls), each part laid on a dish (its child pictures of one
// tag shown, or added shown; an untagged child is the dish's own, an
// underlay) is judged the same way on the drawn screen: once
// it comes to rest (kFollowFrames at most), its box is drawn with it and without it, and it must
// change at least kPartStays of what it changes laid alone on the dish (the others laid on it
// hidden), whatever was laid before; one that shows nothing even alone (a drink its machine fades
// in) is that motion's to show. Else it fails
// - "part unseen": laid under what the dish holds already, or under a lid,
//   a person does not see it land;
// and at each check before a touch (judgeDishes) while the dish stands with
// it, one that changes under kPartStays of the most it changed since it
// landed is drawn alone again, and must change kPartStays of that; else
// - "part covered": a later part, a lid or food drawn over it hides most of
//   it.
// A part a piece in flight is drawn over (a served dish passing the next
// plate) is judged at a later look, once it has gone.
// What a dish shows as it is first found (its own layers) is not laid.
// Each fault is kept once, by its rule and picture ("clear Pan.png"); the
// keys an exceptions file lists are left out, and those the pending list
// names for this run are told apart (known()).
class MotionStartCheck {
public:
    // Frames a motion whose look has not changed yet is followed (a delay
    // before it).
    static constexpr int kFollowFrames = 300;
    // Frames after the look first changes that the box is drawn again, the
    // last of them where it fails: a hop is seen within a few, a loop within
    // a second, a bar run down slowly within five.
    static constexpr int kLookFrames[] = {0, 1, 2, 4, 8, 16, 32, 60, 120, 300};
    // A tween that runs longer than those (a patience bar drained over half
    // a minute, a slow drift) is drawn again at these shares of its own run
    // past them: what it changes in a while, a person watching it sees.
    static constexpr float kLongRunShares[] = {0.25f, 0.5f, 0.75f, 1.0f};
    // Seconds after its start past which no share is drawn: a repeat run
    // billions of times is a loop, judged by its early drawings.
    static constexpr float kLongestLook = 120;
    // Seconds after an endless loop passed that it is judged again: sooner
    // in its life, then every few seconds while it runs.
    static constexpr float kAgainAfter[] = {1, 2, 4, 8};
    // Seconds between looks at a motion waiting to show, and at a loop
    // behind the screen in front.
    static constexpr float kWaitLook = 0.1f;
    static constexpr float kBehindLook = 0.5f;
    // Seconds a loop the game stops mid-cycle stands shown before it fails.
    static constexpr float kStoppedFor = 1.0f;
    // Seconds between looks for the scene's dishes (a dish found later
    // stands as it is found: its parts already shown are not laid then).
    static constexpr float kDishLook = 1.0f;
    // The share of what a part changes laid alone on its dish that it must
    // change as it lands and while it stands: most of it uncovered.
    static constexpr float kPartStays = 0.5f;

    explicit MotionStartCheck(const PictureTable& pictures, Rect view = Rect(0, 0, 1136, 640));
    ~MotionStartCheck();
    MotionStartCheck(const MotionStartCheck&) = delete;
    MotionStartCheck& operator=(const MotionStartCheck&) = delete;

    // Judges on the drawn screen too (see above); the drawer outlives the check.
    void drawWith(BoxDrawer* drawer) { drawer_ = drawer; }
    // Names the nodes that take every touch they are handed (a screen, a
    // popup, an overlay), the topmost of which is the screen in front.
    void frontWith(std::function<bool(const Node*)> takesEveryTouch) {
        takesEveryTouch_ = std::move(takesEveryTouch);
    }
    // Names the dishes of the scene, whose parts are judged as they are laid
    // and while they stand (see above).
    void dishesWith(std::function<bool(const Node*)> isDish) { isDish_ = std::move(isDish); }
    // The check before a touch: each part laid on a dish that stands still
    // shows most of itself.
    void judgeDishes();
    // Reads "RULE PICTURE TAB reason" lines ("#" comments, blank lines);
    // false when the file cannot be read. A line without a reason is
    // skipped with a log line. These are motions put out of sight on purpose.
    bool loadExceptions(const std::string& path);
    // Reads the faults today's code is known to have, to be mended:
    // "WHERE TAB RULE PICTURE TAB screen TAB node TAB what covers it" lines
    // ("#" comments, blank lines), keeping those whose WHERE is `where` (a
    // script's name, a kitchen test's). False when the file cannot be read.
    bool loadPending(const std::string& path, const std::string& where);
    // The faults found since the last take, one line each, less the known ones.
    Faults take();
    // The known faults met since the last take (the pending list's).
    Faults takeKnown();
    // Every fault's key met so far, listed or not (for a report).
    const std::set<std::string>& keysMet() const { return met_; }
    // The exceptions never met so far: a fixed fault's line to remove.
    std::vector<std::string> exceptionsUnmet() const;
    // The pending list's lines for this run never met so far: a mended
    // fault's line to remove.
    std::vector<std::string> pendingUnmet() const;
    // The line each fault found (known or not) takes in the pending list.
    const std::vector<std::string>& pendingLines() const { return lines_; }
    void judge(const std::vector<engine::MotionStart>& started);
    // A fault line of another check (the screen check's, "screen NAME:
    // NODE...", by its rule: "names covered"), kept, listed and told apart
    // as the motion faults are, by "RULE PICTURE" (the picture its node
    // draws, else its text).
    void report(const std::string& rule, const std::string& line);

    struct Watch;
    struct Waiting;
    struct Loop;
    struct Part;

private:
    // The rules of the frame a motion is seen to start (judge's body).
    // `again` counts the times an endless loop was judged before.
    void judgeStart(const engine::MotionStart& s, std::size_t again = 0);
    // Whether a motion can be seen now: its node running, shown, not clear
    // and not past a side of the screen (`waited`: half of it in view).
    bool seenNow(Node* n, bool waited) const;
    // Holds a motion that cannot be seen yet until it can (seenNow).
    void wait(const engine::MotionStart& s, std::size_t again);
    // The waiting motions and the loops due, judged or let go.
    void lookAgain();
    // An endless loop passed or put off: judged again `after` seconds on.
    void again(const engine::MotionStart& s, float after, std::size_t step);
    // A frame loop's cycle: the game stopping the loop is watched for.
    void watchForStop(const engine::MotionStart& s);
    void fault(const std::string& rule, const std::string& picture, const Node* node,
               const std::string& what, const std::string& cover = {});
    // Keeps a fault by its key, less those listed as exceptions.
    void keep(const std::string& key, const std::string& screen, const std::string& node,
              const std::string& what, const std::string& cover);
    // Begins following a motion that the scene's rules pass.
    void follow(const engine::MotionStart& s, const Rect& box, std::size_t judgedBefore);
    // Draws the boxes due this frame and ends the watches judged.
    void drawDue();
    void conclude(Watch& w);
    // Whether w's next drawing is due this frame; moving on to the drawing
    // after it, whether none is left.
    static bool lookDue(const Watch& w);
    static bool lastLook(Watch& w);
    // Whether n is drawn under the screen in front, not part of it.
    bool behindFront(Node* n);
    // The dishes' parts looked at this frame: those laid since, judged once
    // they come to rest.
    void watchDishes();
    // Whether a part laid can be judged now: it shows on the screen, in
    // front, nothing moving it or its dish (`waited`: long enough to judge it
    // as it stands).
    bool partReady(Part& p, bool waited);
    // Draws the parts' boxes with them and without them: as they land, or
    // standing (judgeDishes).
    void judgeParts(const std::vector<Part*>& pieces, bool landing);
    // The part a piece laid belongs to: its dish and tag.
    std::pair<const Node*, int> familyOf(const Part& p) const;
    // The boxes drawn with those nodes hidden a moment; false when it cannot.
    bool drawHidden(const std::vector<Node*>& hide, const std::vector<Rect>& boxes,
                    std::vector<BoxPixels>& out);

    const PictureTable& pictures_;
    Rect view_;
    engine::MotionWatcher before_;
    std::unordered_map<std::string, std::string> exceptions_;
    std::unordered_map<std::string, std::string> pending_;  // key -> its line
    std::set<std::string> met_;
    Faults faults_, known_;
    std::vector<std::string> lines_;
    std::string where_;
    BoxDrawer* drawer_ = nullptr;
    std::vector<std::unique_ptr<Watch>> watches_;
    std::vector<Waiting> waiting_;
    // The loops judged again, by node and kind (an endless action, a frame
    // loop watched for its stop).
    std::map<std::pair<const Node*, int>, Loop> loops_;
    float clock_ = 0;     // seconds of game time the check has run
    float waitLook_ = 0;  // the clock at the next look at waiting_
    std::function<bool(const Node*)> takesEveryTouch_;
    std::function<bool(const Node*)> isDish_;
    // The dishes as last found, and their parts by node.
    std::vector<engine::RefPtr<Node>> dishes_;
    std::map<const Node*, Part> parts_;
    const Node* dishScene_ = nullptr;
    float dishLook_ = 0;  // the clock at the next look for dishes
    // The screen in front as this frame's scene draws it (behindFront).
    struct Front;
    std::unique_ptr<Front> front_;
};

// Whether two pictures draw the same to a person: one size, one colour grid
// (known), the same opaque parts and the same name written on them.
bool drawAlike(const PictureInfo& a, const PictureInfo& b);

}  // namespace screen_check
