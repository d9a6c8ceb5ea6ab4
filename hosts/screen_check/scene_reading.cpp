#include "screen_check/scene_reading.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace screen_check {

using namespace engine;

bool isMoving(const Node* n) {
    return Director::getInstance()->getActionManager()->isTargetMoving(n);
}

bool isAncestor(const Node* a, const Node* b) {
    for (const Node* n = b->getParent(); n; n = n->getParent())
        if (n == a) return true;
    return false;
}

namespace {

// Whether `box` overlaps a visible showing of `frame` under `from` other than
// `n`, its ancestors and what it carries.
bool overlapsShowingOf(const Node* n, const Rect& box, const std::string& frame, const Node* from) {
    for (const Node* child : from->getChildren()) {
        if (!child->isVisible() || child == n) continue;
        if (!isAncestor(child, n) && child->getDisplayFrameName() == frame &&
            box.intersectsRect(worldBoundingBox(child)))
            return true;
        if (overlapsShowingOf(n, box, frame, child)) return true;
    }
    return false;
}

// A copy of a picture that an effect lays over it and grows (a map's shop
// celebrated by its own picture swelling and fading away, or about to in its
// sequence): a bare picture, carrying nothing, that an action scales and that
// overlaps another showing of its picture. A finger still presses the picture
// under it, so for the check it is a piece in flight, not a second tap target.
// A panel entering with its buttons is no copy, whatever it looks like.
bool isGrowingCopy(const Node* n) {
    const std::string frame = n->getDisplayFrameName();
    if (frame.empty() || n->getChildrenCount() > 0 ||
        !Director::getInstance()->getActionManager()->isTargetChanging(n, TargetChange::Scale))
        return false;
    const Node* root = n;
    while (root->getParent()) root = root->getParent();
    return overlapsShowingOf(n, worldBoundingBox(n), frame, root);
}

}  // namespace

bool loopsInPlace(const Node* n) {
    Pose rest;
    return Director::getInstance()->getActionManager()->getRestPose(n, rest);
}

bool flies(const Node* n) { return (isMoving(n) && !loopsInPlace(n)) || isGrowingCopy(n); }

// Each node under root that endless loops alone move, stood at the pose its
// loops found it in when they began (ActionManager::getRestPose). That pose,
// not the start of the cycle under way, because a bob, a wiggle and the map
// key's shake come back to it each cycle and wait there between their moves,
// a jitter's little moves stay round it, and it is where the game put the
// piece: the next cycle of a loop that drifts (a piece sailing across for
// ever) starts somewhere else each time, and a check taken then would judge
// the piece at a place that depends on the moment.
void standAtRest(Node* root, std::vector<std::pair<Node*, Pose>>& moved) {
    const ActionManager* actions = Director::getInstance()->getActionManager();
    std::vector<Node*> todo{root};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        Pose rest;
        if (!actions->getRestPose(n, rest)) continue;
        moved.emplace_back(n, n->getPose());
        n->setPose(rest);
    }
}

// Visible nodes in the order they are drawn: children with local z < 0, the
// node, the others; then stably by global z, as the renderer sorts. With
// `skipFlying`, a node in flight is left out with what it carries.
void collectDrawn(Node* node, std::vector<Node*>& out, bool skipFlying) {
    if (!node->isVisible() || (skipFlying && flies(node))) return;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawn(children[i], out, skipFlying);
    out.push_back(node);
    for (; i < children.size(); ++i) collectDrawn(children[i], out, skipFlying);
}

std::vector<Node*> drawnInOrder(Node* root, bool skipFlying) {
    std::vector<Node*> drawn;
    collectDrawn(root, drawn, skipFlying);
    std::stable_sort(drawn.begin(), drawn.end(), [](const Node* a, const Node* b) {
        return a->getGlobalZOrder() < b->getGlobalZOrder();
    });
    return drawn;
}

bool related(const Node* a, const Node* b) { return isAncestor(a, b) || isAncestor(b, a); }

// A picture's name without its last number: "Cream3.png" -> "Cream.png".
std::string familyOf(const std::string& frame) {
    const std::size_t dot = frame.rfind('.');
    std::size_t end = dot == std::string::npos ? frame.size() : dot;
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(frame[start - 1]))) --start;
    return frame.substr(0, start) + frame.substr(end);
}

bool sameFamily(const Node* a, const Node* b) {
    const std::string fa = a->getDisplayFrameName(), fb = b->getDisplayFrameName();
    return !fa.empty() && familyOf(fa) == familyOf(fb);
}

// Two pictures of one family stacked at one place on one parent: a
// storage's stock (cups on a plate, taken from the top), which a person
// sees and taps as one station.
bool stackedStock(const Node* a, const Node* b) {
    if (a->getParent() != b->getParent()) return false;
    if (a->getDisplayFrameName() == b->getDisplayFrameName() || !sameFamily(a, b)) return false;
    return a->getPosition().distance(b->getPosition()) < 0.5f;
}

std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", double(v));
    return buf;
}

std::string at(const Vec2& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f)", double(p.x), double(p.y));
    return buf;
}

bool hasText(const Node* n) {
    if (std::string(n->getClassName()) != "Label") return false;
    const std::string t = n->getDisplayText();
    return t.find_first_not_of(" \t\n") != std::string::npos;
}

bool inside(const Rect& box, const Rect& screen) {
    return box.getMinX() >= screen.getMinX() - kEdgeSlack &&
           box.getMaxX() <= screen.getMaxX() + kEdgeSlack &&
           box.getMinY() >= screen.getMinY() - kEdgeSlack &&
           box.getMaxY() <= screen.getMaxY() + kEdgeSlack;
}

const PictureInfo* infoOf(const Node* n, const PictureTable& pictures) {
    const std::string cls = n->getClassName();
    if (cls != "Sprite" && cls != "SkeletonAnimation") return nullptr;
    return pictures.find(n->getDisplayFrameName());
}

// The pictures whose look the looks check reads: a nine-slice picture too.
const PictureInfo* lookOf(const Node* n, const PictureTable& pictures) {
    if (std::string(n->getClassName()) == "Scale9Sprite")
        return pictures.find(n->getDisplayFrameName());
    return infoOf(n, pictures);
}

// A popup's full-screen shade, or an overlay's full-screen back (a plain or
// a nine-slice picture): it takes every tap, and what is drawn under it is
// not meant to be used while it shows, even while it fades in.
bool isModal(const Node* n, const PictureTable& pictures) {
    const PictureInfo* info = lookOf(n, pictures);
    if (!info || !info->modal) return false;
    for (const Node* p = n; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

bool isTapTarget(const Node* n, const PictureTable& pictures) {
    // A button that takes no touches (a card in a list) is a picture.
    if (std::string(n->getClassName()) == "Button") {
        const auto* button = static_cast<const Widget*>(n);
        return button->isTouchEnabled() && button->isEnabled();
    }
    const PictureInfo* info = infoOf(n, pictures);
    return info && info->tapTarget;
}
Vec2 inPicture(const Node* n, Vec2 local) {
    const auto* sprite = dynamic_cast<const Sprite*>(n);
    if (!sprite) return local;
    const Size s = n->getContentSize();
    if (sprite->isFlippedX()) local.x = s.width - local.x;
    if (sprite->isFlippedY()) local.y = s.height - local.y;
    return local;
}
Rect pictureToWorld(const Node* n, const PictureInfo& info, const Rect& r) {
    const Size s = n->getContentSize();
    const float kx = info.size.width > 0 ? s.width / info.size.width : 1;
    const float ky = info.size.height > 0 ? s.height / info.size.height : 1;
    // Stored top-down; the node's y runs up. A flipped sprite draws it
    // mirrored within its box.
    const Vec2 a = inPicture(n, Vec2(r.origin.x * kx, s.height - r.origin.y * ky));
    const Vec2 b = inPicture(n, Vec2(r.getMaxX() * kx, s.height - r.getMaxY() * ky));
    const Rect local(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y));
    return n->getNodeToWorldTransform().applyToRect(local);
}

// Whether a view that clips its content (a scroll view) keeps n from
// drawing at world point p: p lies outside the view's own box, or outside
// the stencil's box of a clipping node that draws only inside its stencil.
bool clippedAt(const Node* n, const Vec2& p) {
    for (const Node* a = n->getParent(); a; a = a->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(a);
        if (w && w->clipsChildren() && !worldBoundingBox(a).containsPoint(p)) return true;
        const auto* clip = dynamic_cast<const ClippingNode*>(a);
        if (clip && !clip->isInverted() &&
            !clip->stencilWorldRect(clip->getNodeToWorldTransform()).containsPoint(p))
            return true;
    }
    return false;
}

// The part of r inside keep; an empty box (zero size) when they do not meet.
Rect cutTo(const Rect& r, const Rect& keep) {
    const float x0 = std::max(r.getMinX(), keep.getMinX());
    const float y0 = std::max(r.getMinY(), keep.getMinY());
    const float x1 = std::min(r.getMaxX(), keep.getMaxX());
    const float y1 = std::min(r.getMaxY(), keep.getMaxY());
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

// The part of world box r that n's clipping views (a scroll view, a
// clipping node's stencil) let it draw; an empty box when none.
Rect clipToViews(const Node* n, Rect r) {
    const auto cut = [&r](const Rect& keep) { r = cutTo(r, keep); };
    for (const Node* a = n->getParent(); a; a = a->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(a);
        if (w && w->clipsChildren()) cut(worldBoundingBox(a));
        const auto* clip = dynamic_cast<const ClippingNode*>(a);
        if (clip && !clip->isInverted())
            cut(clip->stencilWorldRect(clip->getNodeToWorldTransform()));
    }
    return r;
}

// Whether n draws an opaque colour over world point p.
bool opaqueAt(const Node* n, const Vec2& p, const PictureTable& pictures) {
    if (n->getDisplayedOpacity() < kOpaqueFrom) return false;
    if (clippedAt(n, p)) return false;
    const std::string cls = n->getClassName();
    const Size s = n->getContentSize();
    const PictureInfo* info = infoOf(n, pictures);
    // A colour layer, and a skeleton without a picture, draw a solid box.
    if (cls == "LayerColor" || (cls == "SkeletonAnimation" && !info))
        return worldBoundingBox(n).containsPoint(p);
    if (!info || s.width <= 0 || s.height <= 0) return false;
    for (const Rect& r : info->opaque)
        if (pictureToWorld(n, *info, r).containsPoint(p)) return true;
    return false;
}

// Whether n lies inside a scroll view's content, which may run past the
// screen's edges while the view clips it.
bool inScrollContent(const Node* n) {
    for (const Node* p = n->getParent(); p; p = p->getParent())
        if (std::string(p->getClassName()) == "ScrollView") return true;
    return false;
}
bool namedOnScreen(const Node* n, const PictureTable& pictures, const Rect& view) {
    if (!isNodeVisible(n)) return false;
    if (hasText(n)) {
        if (inside(worldBoundingBox(n), view)) return true;
    } else if (const PictureInfo* info = infoOf(n, pictures);
               info && !info->shows.empty() && info->caption.size.width > 0 &&
               info->caption.size.height > 0 && n->getContentSize().width > 0 &&
               n->getContentSize().height > 0 &&
               inside(pictureToWorld(n, *info, info->caption), view)) {
        return true;
    }
    for (const Node* c : n->getChildren())
        if (namedOnScreen(c, pictures, view)) return true;
    return false;
}

// Boxes that share more than a sliver: a label's outline may spill a pixel.
// How far two boxes run into each other across and up (negative: the gap).
Size shared(const Rect& a, const Rect& b) {
    return Size(std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()),
                std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()));
}

bool overlap(const Rect& a, const Rect& b, float slack) {
    const Size s = shared(a, b);
    return s.width > slack && s.height > slack;
}

// A tap target partly past the screen's edge (a station standing on the
// bottom edge) still serves where what shows of it is large enough to press

// Boxes that overlap or touch, with no gap a finger could tell apart.
bool touching(const Rect& a, const Rect& b) {
    const Size s = shared(a, b);
    return s.width >= 0 && s.height >= 0 && (s.width > 0 || s.height > 0);
}

// What a label draws on the screen: its laid-out lines, which a box
// (dimensions) wider or taller than the text does not change.
Rect textBox(const Node* n) {
    const auto* label = dynamic_cast<const Label*>(n);
    if (!label) return worldBoundingBox(n);
    return n->getNodeToWorldTransform().applyToRect(label->getTextBounds());
}

// What a label's letters take, from its highest letter's top to its lowest
// letter's foot.
Rect inkBox(const Node* n) {
    const auto* label = dynamic_cast<const Label*>(n);
    if (!label) return worldBoundingBox(n);
    return n->getNodeToWorldTransform().applyToRect(label->getInkBounds());
}

// Points of a label's box a person reads: its centre and an inner grid.
std::string span(const Rect& box) {
    return fmt(box.getMinX()) + ".." + fmt(box.getMaxX()) + " x " + fmt(box.getMinY()) + ".." +
           fmt(box.getMaxY());
}

// The colour n draws at world point p (alpha 0: none), from its picture's
// colour grid or a colour layer's colour, tinted by the node.
Color4B colourAt(const Node* n, const Vec2& p, const PictureTable& pictures) {
    const std::string cls = n->getClassName();
    const Color3B tint = n->getDisplayedColor();
    const int opacity = n->getDisplayedOpacity();
    auto tinted = [&](const Color4B& c) {
        return Color4B(uint8_t(c.r * tint.r / 255), uint8_t(c.g * tint.g / 255),
                       uint8_t(c.b * tint.b / 255), uint8_t(c.a * opacity / 255));
    };
    if (cls == "LayerColor")
        return worldBoundingBox(n).containsPoint(p) ? tinted(Color4B(255, 255, 255, 255))
                                                    : Color4B(0, 0, 0, 0);
    const PictureInfo* info = lookOf(n, pictures);
    const Size s = n->getContentSize();
    constexpr int grid = PictureInfo::kColourGrid;
    if (!info || info->colours.size() != std::size_t(grid * grid) || s.width <= 0 || s.height <= 0)
        return Color4B(0, 0, 0, 0);
    const Vec2 local = inPicture(n, n->convertToNodeSpace(p));
    const float down = s.height - local.y;  // the grid's rows run from the top
    if (local.x < 0 || local.y < 0 || local.x >= s.width || local.y >= s.height)
        return Color4B(0, 0, 0, 0);
    int col = std::min(grid - 1, int(local.x / s.width * grid));
    int row = std::min(grid - 1, int(down / s.height * grid));
    if (cls == "Scale9Sprite") {
        // Stretched between borders that keep the picture's own size: the
        // edge cells at the edges, the middle cell everywhere between.
        const float cw = info->size.width / grid, ch = info->size.height / grid;
        col = local.x < cw ? 0 : local.x >= s.width - cw ? grid - 1 : grid / 2;
        row = down < ch ? 0 : down >= s.height - ch ? grid - 1 : grid / 2;
    }
    return tinted(info->colours[std::size_t(row * grid + col)]);
}

// What the screen shows at p under everything drawn from index `below` on:
// the colours drawn before it laid over the black the screen is cleared to.
Color4B colourUnder(const std::vector<Node*>& drawn, std::size_t below, const Vec2& p,
                    const PictureTable& pictures) {
    float r = 0, g = 0, b = 0;
    for (std::size_t j = 0; j < below; ++j) {
        const Node* n = drawn[j];
        if (std::string(n->getClassName()) == "Label" || !isNodeVisible(n)) continue;
        const Color4B c = colourAt(n, p, pictures);
        const float a = c.a / 255.0f;
        r = r * (1 - a) + c.r * a;
        g = g * (1 - a) + c.g * a;
        b = b * (1 - a) + c.b * a;
    }
    return Color4B(uint8_t(r), uint8_t(g), uint8_t(b), 255);
}

namespace {

// Relative luminance of an sRGB colour, and the contrast ratio of two.
float luminance(const Color4B& c) {
    auto lin = [](uint8_t v) {
        const float x = v / 255.0f;
        return x <= 0.03928f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

}  // namespace

float contrast(const Color4B& a, const Color4B& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::string hex(const Color4B& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

const PictureInfo* pictureNamed(const std::string& frame, const PictureTable& pictures) {
    const std::size_t slash = frame.rfind('/');
    return pictures.find(slash == std::string::npos ? frame : frame.substr(slash + 1));
}

// One flat colour over most of the screen: a grid of points, each the colour
// the pictures drawn there compose to; the most shown colour, when something
// draws it, may cover at most kFlatShare of them. The fault names what is
// The name a shown, settled picture writes on itself and where that lies on
// the screen: null when it writes none, or none of it is in view.
const PictureInfo* writtenName(const Node* n, const PictureTable& pictures, const Rect& view,
                               Rect& written) {
    const PictureInfo* info = infoOf(n, pictures);
    if (!info || info->shows.empty() || info->caption.size.width <= 0 ||
        info->caption.size.height <= 0)
        return nullptr;
    const Size s = n->getContentSize();
    if (s.width <= 0 || s.height <= 0 || n->getDisplayedOpacity() < kOpaqueFrom || isInFlight(n))
        return nullptr;
    written = pictureToWorld(n, *info, info->caption);
    if (written.size.width <= 0 || written.size.height <= 0 || !view.intersectsRect(written))
        return nullptr;
    return info;
}

// Whether a node, or the node that carries it (an order's bubble), runs an
// action (grows, shrinks away, ticks off): what it shows is on its way.
bool inMotion(const Node* node) {
    const Node* parent = node->getParent();
    return node->getNumberOfRunningActions() > 0 ||
           (parent && parent->getNumberOfRunningActions() > 0);
}

// How tall a capital of the name a picture writes stands on the screen, as

// Whether a picture draws anything a person sees: its colour grid, when the
// table has one, is not wholly clear.
bool drawsSomething(const Node* n, const PictureInfo& info) {
    if (n->getDisplayedOpacity() == 0) return false;
    if (info.colours.empty()) return true;
    for (const Color4B& c : info.colours)
        if (c.a > 0) return true;
    return false;
}

// Which nodes take taps: the pictures the table marks, Buttons and the

}  // namespace screen_check
