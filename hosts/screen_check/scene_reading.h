#pragma once

// What the screen check's named checks read of a scene: the order things are
// drawn in, which pictures are opaque where, the colours they draw, where a
// label's letters lie. Shared by the checks' sources only.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "screen_check/screen_check.h"

namespace screen_check {

using engine::Label;

// A label this close to the edge still reads.
inline constexpr float kEdgeSlack = 1.0f;
// Pictures this opaque hide what is under them.
inline constexpr int kOpaqueFrom = 200;

bool isMoving(const Node* n);
bool isAncestor(const Node* a, const Node* b);
bool related(const Node* a, const Node* b);
// Whether endless loops alone move a node (a bob, a jitter): it is judged
// at its rest pose, not as a piece in flight.
bool loopsInPlace(const Node* n);
// A node in flight itself (not through what carries it): see isInFlight.
bool flies(const Node* n);
// Stands each node under root that endless loops alone move at its rest
// pose, noting in `moved` the pose it stood at (which the caller gives back).
void standAtRest(Node* root, std::vector<std::pair<Node*, Pose>>& moved);
// Visible nodes in the order they are drawn: children with local z < 0, the
// node, the others (the caller sorts by global z). With `skipFlying`, a node
// in flight is left out with what it carries.
void collectDrawn(Node* node, std::vector<Node*>& out, bool skipFlying);
// The visible nodes under root in the order the renderer draws them: as
// collectDrawn lists them, then stably by global z.
std::vector<Node*> drawnInOrder(Node* root, bool skipFlying);
// A picture's name without its last number: "Cream3.png" -> "Cream.png".
std::string familyOf(const std::string& frame);
// Two pictures of one family: their names alike but for their last number
// ("Cream3.png", "Cream.png").
bool sameFamily(const Node* a, const Node* b);
// Two pictures of one family stacked at one place on one parent: a
// storage's stock (cups on a plate, taken from the top), which a person
// sees and taps as one station.
bool stackedStock(const Node* a, const Node* b);
std::string fmt(float v);
std::string at(const Vec2& p);
std::string span(const Rect& box);
std::string hex(const Color4B& c);
bool hasText(const Node* n);
bool inside(const Rect& box, const Rect& screen);
// The table's picture of a sprite or a skeleton.
const PictureInfo* infoOf(const Node* n, const PictureTable& pictures);
// The pictures whose look the looks check reads: a nine-slice picture too.
const PictureInfo* lookOf(const Node* n, const PictureTable& pictures);
// A picture's file as the table names it: a path by its last component.
const PictureInfo* pictureNamed(const std::string& frame, const PictureTable& pictures);
// A popup's full-screen shade, or an overlay's full-screen back.
bool isModal(const Node* n, const PictureTable& pictures);
bool isTapTarget(const Node* n, const PictureTable& pictures);
// Whether a view that clips its content keeps n from drawing at world point p.
bool clippedAt(const Node* n, const Vec2& p);
// The part of r inside keep; an empty box (zero size) when they do not meet.
Rect cutTo(const Rect& r, const Rect& keep);
// The part of world box r that n's clipping views let it draw.
Rect clipToViews(const Node* n, Rect r);
// Whether n draws an opaque colour over world point p.
bool opaqueAt(const Node* n, const Vec2& p, const PictureTable& pictures);
// Whether n lies inside a scroll view's content.
bool inScrollContent(const Node* n);
// Whether the node, or a visible picture or label it carries, writes a name
// that lies wholly on the screen.
bool namedOnScreen(const Node* n, const PictureTable& pictures, const Rect& view);
// How far two boxes run into each other across and up (negative: the gap).
Size shared(const Rect& a, const Rect& b);
// Boxes that share more than a sliver: a label's outline may spill a pixel.
bool overlap(const Rect& a, const Rect& b, float slack);
// Boxes that overlap or touch, with no gap a finger could tell apart.
bool touching(const Rect& a, const Rect& b);
// What a label draws on the screen: its laid-out lines.
Rect textBox(const Node* n);
// Where a point of n's own space (its y up) lies in the picture it draws:
// a sprite drawn flipped shows its picture mirrored within its box.
Vec2 inPicture(const Node* n, Vec2 local);
// What a label's letters take, from its highest letter's top to its lowest
// letter's foot.
Rect inkBox(const Node* n);
// The colour n draws at world point p (alpha 0: none).
Color4B colourAt(const Node* n, const Vec2& p, const PictureTable& pictures);
// What the screen shows at p under everything drawn from index `below` on.
Color4B colourUnder(const std::vector<Node*>& drawn, std::size_t below, const Vec2& p,
                    const PictureTable& pictures);
// The contrast ratio of two colours.
float contrast(const Color4B& a, const Color4B& b);
// The name a shown, settled picture writes on itself and where that lies on
// the screen: null when it writes none, or none of it is in view.
const PictureInfo* writtenName(const Node* n, const PictureTable& pictures, const Rect& view,
                               Rect& written);
// Whether a node, or the node that carries it, runs an action.
bool inMotion(const Node* node);
// Whether a picture draws anything a person sees: its colour grid, when the
// table has one, is not wholly clear.
bool drawsSomething(const Node* n, const PictureInfo& info);

}  // namespace screen_check
