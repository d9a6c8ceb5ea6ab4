#pragma once

// What the motion check reads of a moving node: the picture it draws, the
// box it draws at rest, how it looks now, and what is drawn over it. Shared
// by the motion check's sources only.

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/sprite_frame.h"
#include "screen_check/motion_start.h"
#include "screen_check/screen_check.h"

namespace screen_check {

// The picture a node draws as the table knows it: a sprite's, a skeleton's,
// a bar's or a nine-slice's.
const PictureInfo* pictureOf(const Node* n, const PictureTable& pictures);

// The box a node draws on the screen at its rest size: the node and what
// carries it at scale 1 while an action scales them (a pop-in from nothing,
// the node's or its dial's, is judged at the size it grows to). Empty when a
// node of the chain stands at scale 0 with nothing growing it: put away.
std::optional<Rect> drawnBox(Node* n);

// How a node is drawn, as far as a motion changes it: where and how it is
// turned and scaled on the screen, its opacity, colour and picture, a bar's
// progress, a skeleton's animation and time.
struct Look {
    engine::AffineTransform world;
    uint8_t opacity = 255;
    engine::Color3B colour;
    bool visible = true;
    std::string picture;
    float progress = 0;
    std::string animation;
    float time = 0;
    bool operator==(const Look& o) const;
};
Look lookOf(const Node* n);

// Whether an action, a frame animation or a skeleton animation still
// changes how n looks.
bool stillChanging(const Node* n);

// Whether n's actions or its updates are paused: nothing of its motion plays.
bool paused(const Node* n);

// The share of box (its points on a grid) that opaque pictures drawn above
// n cover, and those covers named, the most covering first ("" for none).
float coveredShare(Node* n, const Rect& box, const PictureTable& pictures, std::string& covers);

// One motion followed on the drawn screen.
struct MotionStartCheck::Watch {
    engine::RefPtr<Node> node;
    std::string picture;  // what it showed as the motion started
    Rect box;             // its box at rest as it started, cut to the screen
    Rect around;          // that box with a margin round it (a hop grows past it), drawn
    Look start;           // its look as the motion started
    engine::RefPtr<engine::SpriteFrame> shown;  // a swap: the frame it showed before
    BoxPixels low, high;       // each pixel's channels, lowest and highest over the box's drawings
    bool drawn = false;        // the box is drawn as the motion started
    bool offScreen = false;    // the box is (still) off the screen
    int age = 0;               // frames since it started
    int changedAt = -1;        // the age its look first changed
    float ran = 0;             // seconds of game time it surely ran: the frames before this one
    float changeDue = 0;       // a frame animation: seconds in, its first new picture; else 0
    float runs = 0;            // a tween that ends: seconds its own run lasts; else 0
    std::size_t nextLook = 0;  // into kLookFrames, then kLongRunShares
    bool done = false;
    engine::MotionStart::Kind kind = engine::MotionStart::Kind::Action;
    engine::MotionStart origin;  // the start it follows (an endless loop is judged again)
    std::size_t again = 0;       // the times that loop was judged before
};

// A motion that cannot be seen yet (MotionStartCheck::seenNow).
struct MotionStartCheck::Waiting {
    engine::MotionStart start;
    std::size_t again = 0;
};

// A loop judged again later: an endless action, due to be judged again; a
// frame loop, looked at for the game stopping it while it shows.
struct MotionStartCheck::Loop {
    engine::MotionStart start;
    float due = 0;         // the check's clock at the next look
    std::size_t step = 0;  // into kAgainAfter
    std::string heldOn;    // a frame loop stopped: the picture it stands on
    bool chosen = false;   // the game showed a picture of its own since the cycle began
};

// A part laid on a dish, as the dish check follows it.
struct MotionStartCheck::Part {
    engine::RefPtr<Node> node;
    engine::RefPtr<Node> dish;
    bool laid = false;     // shown on the dish at the last look
    bool base = false;     // shown as the dish was found: the dish's own, not laid
    bool landing = false;  // laid since, to be judged once it comes to rest
    int waited = 0;        // frames it has shown since it was laid
    // What hiding it changed on the screen at most since it landed, its box's
    // area then, and the picture it showed; -1: not judged seen yet.
    int shows = -1;
    float area = 0;
    std::string picture;
};

// Whether an endless loop (Action::getLoop) runs on n.
bool loopRuns(const Node* n);

// Whether a node and what carries it are shown (at any opacity).
bool shown(const Node* n);

// Whether so little of a box is seen that it counts as off the screen.
bool offTheScreen(const Rect& box, const Rect& seen);
// Whether a box off the screen stands above or below it, within a screen's
// height, and across its width: where a phone of any width never shows it.
bool offAboveOrBelow(const Rect& box, const Rect& view);
// The part of a node's box on the screen a person can see: inside the
// view and the views that clip it.
Rect seenPart(const Node* n, const Rect& box, const Rect& view);

// The screen in front in one frame's scene: the topmost node that takes
// every touch, and where each node is drawn.
struct MotionStartCheck::Front {
    const Node* scene = nullptr;
    const Node* front = nullptr;  // null: none
    std::size_t at = 0;           // its place in the drawing
    std::unordered_map<const Node*, std::size_t> order;
};

}  // namespace screen_check
