#include "engine/screen_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_set>

#include "engine/action.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/particle_system.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widget.h"

namespace engine {
namespace {

// A label this close to the edge still reads.
constexpr float kEdgeSlack = 1.0f;
// How much of a written name's height may lie past the top or bottom edge.
constexpr float kCaptionCutShare = 0.25f;
// Pictures this opaque hide what is under them.
constexpr int kOpaqueFrom = 200;
// The least of a tap target, across and up, a finger can press where the
// rest of it lies past the screen's edge.
constexpr float kPressable = 44.0f;

struct Drawn {
    Node* node;
    std::size_t order;
};

bool isMoving(const Node* n) {
    return Director::getInstance()->getActionManager()->isTargetMoving(n);
}

bool isAncestor(const Node* a, const Node* b) {
    for (const Node* n = b->getParent(); n; n = n->getParent())
        if (n == a) return true;
    return false;
}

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

bool flies(const Node* n) { return isMoving(n) || isGrowingCopy(n); }

// Visible nodes in the order they are drawn: children with local z < 0, the
// node, the others; then stably by global z, as the renderer sorts. With
// `skipFlying`, a node in flight is left out with what it carries.
void collectDrawn(Node* node, std::vector<Drawn>& out, bool skipFlying) {
    if (!node->isVisible() || (skipFlying && flies(node))) return;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectDrawn(children[i], out, skipFlying);
    out.push_back({node, out.size()});
    for (; i < children.size(); ++i) collectDrawn(children[i], out, skipFlying);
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

// Two pictures of one family stacked at one place on one parent: a
// storage's stock (cups on a plate, taken from the top), which a person
// sees and taps as one station.
bool stackedStock(const Node* a, const Node* b) {
    if (a->getParent() != b->getParent()) return false;
    const std::string fa = a->getDisplayFrameName(), fb = b->getDisplayFrameName();
    if (fa.empty() || fb.empty() || fa == fb || familyOf(fa) != familyOf(fb)) return false;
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

}  // namespace

Rect pictureToWorld(const Node* n, const PictureInfo& info, const Rect& r) {
    const Size s = n->getContentSize();
    const float kx = info.size.width > 0 ? s.width / info.size.width : 1;
    const float ky = info.size.height > 0 ? s.height / info.size.height : 1;
    // Stored top-down; the node's y runs up.
    const Rect local(r.origin.x * kx, s.height - (r.origin.y + r.size.height) * ky,
                     r.size.width * kx, r.size.height * ky);
    return n->getNodeToWorldTransform().applyToRect(local);
}

namespace {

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

// Whether the letters of a label inside a scroll view are cut by an edge of
// the screen that no scrolling moves them away from: a view that scrolls
// only up and down keeps its content's place across, and one that scrolls
// only sideways its place up and down. What the view clips is not drawn.
bool cutAcrossScroll(const Node* n, Rect text, const Rect& view) {
    const ScrollView* scroll = nullptr;
    for (const Node* p = n->getParent(); p && !scroll; p = p->getParent())
        scroll = dynamic_cast<const ScrollView*>(p);
    if (!scroll) return false;
    const ScrollView::Direction d = scroll->getDirection();
    if (d == ScrollView::Direction::BOTH) return false;
    if (scroll->clipsChildren()) {
        text = cutTo(text, worldBoundingBox(scroll));
        if (text.size.width <= 0 || text.size.height <= 0) return false;
    }
    const bool across = text.getMinX() < view.getMinX() - kEdgeSlack ||
                        text.getMaxX() > view.getMaxX() + kEdgeSlack;
    const bool upDown = text.getMinY() < view.getMinY() - kEdgeSlack ||
                        text.getMaxY() > view.getMaxY() + kEdgeSlack;
    return (across && d != ScrollView::Direction::HORIZONTAL) ||
           (upDown && d != ScrollView::Direction::VERTICAL);
}

// Whether the name a picture writes on itself is cut by the screen's edge;
// `written` is where it is written. One wholly off the screen is parked
// there; a scroll view clips its content.
bool captionCut(const Node* n, const PictureTable& pictures, const Rect& view, Rect& written) {
    const PictureInfo* info = infoOf(n, pictures);
    if (!info || info->shows.empty() || info->caption.size.width <= 0 ||
        info->caption.size.height <= 0 || inScrollContent(n))
        return false;
    const Size s = n->getContentSize();
    if (s.width <= 0 || s.height <= 0) return false;
    written = pictureToWorld(n, *info, info->caption);
    if (!view.intersectsRect(written)) return false;
    // Letters stand side by side: one past a side edge is lost. A line cut
    // at its top or bottom still reads while no more than its descenders and
    // outline (a quarter of its height) are lost.
    const float lose = written.size.height * kCaptionCutShare;
    return written.getMinX() < view.getMinX() - kEdgeSlack ||
           written.getMaxX() > view.getMaxX() + kEdgeSlack ||
           written.getMinY() < view.getMinY() - lose || written.getMaxY() > view.getMaxY() + lose;
}

// Whether the node, or a visible picture or label it carries, writes a name
// that lies wholly on the screen.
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
// and it carries its name there.
bool pressableOnScreen(const Node* n, const Rect& box, const Rect& view,
                       const PictureTable& pictures) {
    const Size shows = shared(box, view);
    return shows.width >= kPressable && shows.height >= kPressable &&
           namedOnScreen(n, pictures, view);
}

// What a finger aims at on a tap target: its picture's opaque parts (a
// button's, a sprite's), not the clear margin round them; else its box.
Rect seenBox(const Node* n, const PictureTable& pictures) {
    const std::string cls = n->getClassName();
    const PictureInfo* info =
        cls == "Scale9Sprite" ? nullptr : pictures.find(n->getDisplayFrameName());
    if (!info || info->opaque.empty()) return worldBoundingBox(n);
    Rect seen = pictureToWorld(n, *info, info->opaque.front());
    for (const Rect& r : info->opaque) seen = seen.unionWithRect(pictureToWorld(n, *info, r));
    return seen;
}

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
std::vector<Vec2> readPoints(const Rect& box) {
    std::vector<Vec2> points;
    for (float fx : {0.2f, 0.5f, 0.8f})
        for (float fy : {0.25f, 0.5f, 0.75f})
            points.emplace_back(box.getMinX() + box.size.width * fx,
                                box.getMinY() + box.size.height * fy);
    return points;
}

// Points of a written name: its letters run along its whole width.
std::vector<Vec2> namePoints(const Rect& box) {
    std::vector<Vec2> points;
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (float fy : {0.25f, 0.5f, 0.75f})
            points.emplace_back(box.getMinX() + box.size.width * fx,
                                box.getMinY() + box.size.height * fy);
    return points;
}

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
    const Vec2 local = n->convertToNodeSpace(p);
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
Color4B colourUnder(const std::vector<Drawn>& drawn, std::size_t below, const Vec2& p,
                    const PictureTable& pictures) {
    float r = 0, g = 0, b = 0;
    for (std::size_t j = 0; j < below; ++j) {
        const Node* n = drawn[j].node;
        if (std::string(n->getClassName()) == "Label" || !isNodeVisible(n)) continue;
        const Color4B c = colourAt(n, p, pictures);
        const float a = c.a / 255.0f;
        r = r * (1 - a) + c.r * a;
        g = g * (1 - a) + c.g * a;
        b = b * (1 - a) + c.b * a;
    }
    return Color4B(uint8_t(r), uint8_t(g), uint8_t(b), 255);
}

// Relative luminance of an sRGB colour, and the contrast ratio of two.
float luminance(const Color4B& c) {
    auto lin = [](uint8_t v) {
        const float x = v / 255.0f;
        return x <= 0.03928f ? x / 12.92f : std::pow((x + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float contrast(const Color4B& a, const Color4B& b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colour a label's glyphs are drawn in: its text colour tinted by the node.
Color4B textColour(const Label* label) {
    const Color4B& t = label->getTextColor();
    const Color3B& tint = label->getDisplayedColor();
    return Color4B(uint8_t(t.r * tint.r / 255), uint8_t(t.g * tint.g / 255),
                   uint8_t(t.b * tint.b / 255), 255);
}

std::string hex(const Color4B& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// A lower copy of the same text that a later label covers: a shadow.
bool isShadow(const std::vector<Drawn>& drawn, std::size_t i, const Rect& text) {
    const Node* n = drawn[i].node;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* above = drawn[j].node;
        if (above != n && hasText(above) && isNodeVisible(above) &&
            above->getDisplayText() == n->getDisplayText() && overlap(text, textBox(above), 2))
            return true;
    }
    return false;
}

// A lower copy of the same text with an outline: a halo. The letters drawn
// over it stand on the halo's edge, whatever picture lies under both.
std::optional<Color4B> haloUnder(const std::vector<Drawn>& drawn, std::size_t i, const Rect& text) {
    const Node* n = drawn[i].node;
    for (std::size_t j = i; j-- > 0;) {
        const auto* below = dynamic_cast<const Label*>(drawn[j].node);
        if (below && below != n && below->getOutlineWidth() > 0 && isNodeVisible(below) &&
            below->getDisplayText() == n->getDisplayText() && overlap(text, textBox(below), 2))
            return below->getOutlineColor();
    }
    return std::nullopt;
}

// The two faults of the looks: a picture in the generator's default look,
// and a label whose text does not stand out from what lies under its centre.
void checkLooks(const std::vector<Drawn>& drawn, std::size_t i, const Rect& view,
                const PictureTable& pictures, const std::string& screen,
                std::vector<std::string>& faults) {
    Node* n = drawn[i].node;
    const Rect box = worldBoundingBox(n);
    if (box.size.width <= 0 || box.size.height <= 0 || !view.intersectsRect(box) ||
        n->getDisplayedOpacity() < kOpaqueFrom)
        return;
    if (const PictureInfo* info = lookOf(n, pictures); info && info->defaultLook) {
        faults.push_back(screen + describeNode(n) +
                         " shows the default look, a box with its name: it has no look of its own");
        return;
    }
    const auto* label = dynamic_cast<const Label*>(n);
    if (!label || !hasText(n)) return;
    const Rect text = textBox(n);
    if (isShadow(drawn, i, text)) return;
    const Vec2 centre = text.center();
    if (clippedAt(n, centre)) return;  // a scroll view's clip keeps it from being drawn
    // A caption greyed with its button reads as a control that is off, as
    // it is meant to; an inactive control needs no contrast.
    const Color3B& tint = label->getDisplayedColor();
    if (!(tint == Color3B(255, 255, 255)) && n->getParent() &&
        n->getParent()->getDisplayedColor() == tint)
        return;
    const Color4B under =
        haloUnder(drawn, i, text).value_or(colourUnder(drawn, i, centre, pictures));
    const Color4B glyphs = textColour(label);
    constexpr float kLeast = 3.0f;
    if (contrast(glyphs, under) >= kLeast) return;
    if (label->getOutlineWidth() > 0 && contrast(label->getOutlineColor(), under) >= kLeast) return;
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, "%.1f", double(contrast(glyphs, under)));
    faults.push_back(screen + describeNode(n) + " is drawn in " + hex(glyphs) + " on " +
                     hex(under) + " at " + at(centre) + ": contrast " + ratio + ":1, below 3:1");
}

// A picture's file as the table names it: a path by its last component.
const PictureInfo* pictureNamed(const std::string& frame, const PictureTable& pictures) {
    const std::size_t slash = frame.rfind('/');
    return pictures.find(slash == std::string::npos ? frame : frame.substr(slash + 1));
}

// One flat colour over most of the screen: a grid of points, each the colour
// the pictures drawn there compose to; the most shown colour, when something
// draws it, may cover at most kFlatShare of them. The fault names what is
// drawn topmost at most of those points.
void checkFlatColour(const std::vector<Drawn>& drawn, const Rect& view,
                     const PictureTable& pictures, const std::string& screen,
                     std::vector<std::string>& faults) {
    constexpr int kAcross = 20, kUp = 12;
    // What draws a colour at all, with its box, in the order it is drawn.
    struct Painter {
        const Node* node;
        Rect box;
        bool picture;  // a picture's colour, not a shade's, a cover's or a layer's
    };
    std::vector<Painter> painters;
    for (const Drawn& d : drawn) {
        const Node* n = d.node;
        const std::string cls = n->getClassName();
        const PictureInfo* info = lookOf(n, pictures);
        if ((cls != "LayerColor" && (!info || info->colours.empty())) || !isNodeVisible(n) ||
            n->getDisplayedOpacity() == 0)
            continue;
        painters.push_back({n, worldBoundingBox(n), info && !info->modal});
    }
    std::map<uint32_t, int> shown;
    std::vector<std::pair<uint32_t, const Node*>> points;  // colour, topmost opaque there
    for (int x = 0; x < kAcross; ++x)
        for (int y = 0; y < kUp; ++y) {
            const Vec2 p(view.getMinX() + view.size.width * (x + 0.5f) / kAcross,
                         view.getMinY() + view.size.height * (y + 0.5f) / kUp);
            const Node* top = nullptr;
            float r = 0, g = 0, b = 0;
            for (const Painter& painter : painters) {
                if (!painter.box.containsPoint(p)) continue;
                const Color4B c = colourAt(painter.node, p, pictures);
                if (c.a == 0) continue;
                const float a = c.a / 255.0f;
                r = r * (1 - a) + c.r * a;
                g = g * (1 - a) + c.g * a;
                b = b * (1 - a) + c.b * a;
                if (c.a >= kOpaqueFrom) top = painter.picture ? painter.node : nullptr;
            }
            // Only a picture counts: where none is opaque on top the screen
            // shows a colour layer (a backdrop), a shade or a cover (meant
            // to be flat), or what it is cleared to.
            if (!top) continue;
            const uint32_t key = uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
            ++shown[key];
            points.emplace_back(key, top);
        }
    const auto most =
        std::max_element(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const int all = kAcross * kUp;
    if (most == shown.end() || float(most->second) <= kFlatShare * float(all)) return;
    std::map<const Node*, int> tops;
    for (const auto& [key, top] : points)
        if (key == most->first) ++tops[top];
    const Node* culprit =
        std::max_element(tops.begin(), tops.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const uint32_t k = most->first;
    faults.push_back(screen + "one flat colour, " +
                     hex(Color4B(uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k), 255)) +
                     ", covers " + std::to_string(most->second * 100 / all) +
                     "% of the screen, drawn there by " + describeNode(culprit));
}

// Each visible match of a selector on the screen writes a name on itself.
void checkNamed(Node* root, const std::vector<std::string>& selectors, const Rect& view,
                const PictureTable& pictures, const std::string& screen,
                std::vector<std::string>& faults) {
    for (const std::string& selector : selectors)
        for (Node* n : findNodes(root, selector, true)) {
            const Rect box = worldBoundingBox(n);
            if (box.size.width <= 0 || box.size.height <= 0 || !view.intersectsRect(box)) continue;
            const PictureInfo* info = pictureNamed(n->getDisplayFrameName(), pictures);
            if (info && !info->shows.empty()) continue;
            faults.push_back(screen + describeNode(n) + " (" + selector +
                             ") writes no name a person could read it by");
        }
}

}  // namespace

std::string describeNode(const Node* n) {
    std::string out = n->getGameClassName().empty() ? n->getClassName() : n->getGameClassName();
    const std::string frame = n->getDisplayFrameName();
    const std::string text = n->getDisplayText();
    if (!frame.empty()) out += " frame=" + frame;
    if (!text.empty()) out += " text=\"" + text + "\"";
    if (!n->getName().empty()) out += " name=" + n->getName();
    if (n->getTag() != -1) out += " tag=" + std::to_string(n->getTag());
    return out;
}

bool isInFlight(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (flies(n)) return true;
    return false;
}

bool PictureTable::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (line.empty()) continue;
        std::vector<std::string> cols;
        std::stringstream split(line);
        for (std::string col; std::getline(split, col, '\t');) cols.push_back(col);
        PictureInfo info;
        float w = 0, h = 0;
        if (cols.size() < 4 || cols.size() > 10 ||
            std::sscanf(cols[2].c_str(), "%f %f", &w, &h) != 2) {
            log("screen check: %s:%d is not 'name, tap, size, opaque rects'", path.c_str(), lineNo);
            continue;
        }
        info.tapTarget = cols[1] == "tap";
        info.modal = cols[1] == "modal";
        info.size = Size(w, h);
        std::stringstream rects(cols[3] == "-" ? std::string() : cols[3]);
        for (std::string r; std::getline(rects, r, ';');) {
            float x = 0, y = 0, rw = 0, rh = 0;
            if (std::sscanf(r.c_str(), "%f %f %f %f", &x, &y, &rw, &rh) == 4)
                info.opaque.emplace_back(x, y, rw, rh);
        }
        info.defaultLook = cols.size() > 4 && cols[4] == "default";
        if (cols.size() > 5) {
            std::stringstream cells(cols[5]);
            for (std::string cell; std::getline(cells, cell, ',');) {
                unsigned v = 0;
                if (cell.size() != 8 || std::sscanf(cell.c_str(), "%8x", &v) != 1) break;
                info.colours.emplace_back(uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8),
                                          uint8_t(v));
            }
            if (info.colours.size() !=
                std::size_t(PictureInfo::kColourGrid * PictureInfo::kColourGrid)) {
                log("screen check: %s:%d: the colour grid is not %d cells", path.c_str(), lineNo,
                    PictureInfo::kColourGrid * PictureInfo::kColourGrid);
                info.colours.clear();
            }
        }
        if (cols.size() > 6 && cols[6] != "-") info.shows = cols[6];
        if (float x = 0, y = 0, cw = 0, ch = 0;
            cols.size() > 7 && std::sscanf(cols[7].c_str(), "%f %f %f %f", &x, &y, &cw, &ch) == 4)
            info.caption = Rect(x, y, cw, ch);
        if (cols.size() > 8) {
            char letters[8] = {}, outline[8] = {};
            unsigned l = 0, o = 0;
            if (std::sscanf(cols[8].c_str(), "%7s %7s", letters, outline) == 2 &&
                std::sscanf(letters, "%6x", &l) == 1) {
                info.ink = Color4B(uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l), 255);
                if (std::sscanf(outline, "%6x", &o) == 1)
                    info.inkOutline = Color4B(uint8_t(o >> 16), uint8_t(o >> 8), uint8_t(o), 255);
            }
        }
        if (float capital = 0; cols.size() > 9 && std::sscanf(cols[9].c_str(), "%f", &capital) == 1)
            info.capital = capital;
        pictures_[cols[0]] = std::move(info);
    }
    return true;
}

const PictureInfo* PictureTable::find(const std::string& name) const {
    const auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

ShownName PictureTable::shownNames() const {
    return [this](const std::string& frame) -> const std::string* {
        const PictureInfo* info = pictureNamed(frame, *this);
        return info && !info->shows.empty() ? &info->shows : nullptr;
    };
}

HeldName PictureTable::heldNames(std::function<std::string(const Node*)> heldPicture) const {
    return [shows = shownNames(), heldPicture = std::move(heldPicture)](const Node* n) {
        const std::string* shown = shows(heldPicture(n));
        return shown ? *shown : std::string();
    };
}

std::string screenName(Node* root) {
    std::string out;
    if (!root) return "no screen";
    for (Node* child : root->getChildren()) {
        const std::string& name = child->getGameClassName();
        if (name.empty()) continue;
        if (!out.empty()) out += "+";
        out += name;
    }
    return out.empty() ? root->getClassName() : out;
}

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
// it is drawn there (its scale and its parents').
float capitalOnScreen(const Node* n, const PictureInfo& info) {
    const Size s = n->getContentSize();
    const float ky = info.size.height > 0 ? s.height / info.size.height : 1;
    const AffineTransform t = n->getNodeToWorldTransform();
    return t.apply(Vec2(0, 0)).distance(t.apply(Vec2(0, info.capital * ky)));
}

// Whether the name a settled picture writes on itself is drawn smaller than
// a person reads it: its capitals under `least` on the screen.
void checkCapitalSize(const Node* n, const PictureTable& pictures, const Rect& view, float least,
                      const std::string& screen, std::vector<std::string>& faults) {
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info || info->capital <= 0 || least <= 0) return;
    const float tall = capitalOnScreen(n, *info);
    if (tall >= least) return;
    char size[48];
    std::snprintf(size, sizeof size, "%.1f px, under %.0f px", double(tall), double(least));
    faults.push_back(screen + describeNode(n) + ": the name it shows, \"" + info->shows +
                     "\", is written with capitals " + size + " tall: too small to read");
}

// Whether a picture carries a dial (a progress timer): a cooking timer
// stands over its station while the station works, name or not.
bool carriesDial(const Node* n) {
    for (const Node* c : n->getChildren())
        if (std::string(c->getClassName()) == "ProgressTimer") return true;
    return false;
}

// Whether the name a picture writes on itself (the box pictures.tsv gives,
// on the screen) is under an opaque picture drawn above it: another station,
// the next machine of a row, a rim or a counter's edge. Its own parts (a
// station's food, drawn on it), what carries it, a cooking dial and pieces
// in flight do not count.
template <typename MayCover>
void checkCaptionCovered(const std::vector<Drawn>& drawn, std::size_t i, const Rect& view,
                         const PictureTable& pictures, const MayCover& mayCover,
                         const std::string& screen, std::vector<std::string>& faults) {
    Node* n = drawn[i].node;
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info) return;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        Node* above = drawn[j].node;
        // A piece in flight (a served dish, a coin on its way) passes over.
        if (related(n, above) || stackedStock(n, above) || !isNodeVisible(above) ||
            mayCover(above) || isInFlight(above))
            continue;
        const PictureInfo* aboveInfo = infoOf(above, pictures);
        if (!aboveInfo || (aboveInfo->shows.empty() && carriesDial(above))) continue;
        for (const Vec2& p : namePoints(written)) {
            if (!view.containsPoint(p) || !opaqueAt(above, p, pictures)) continue;
            faults.push_back(screen + describeNode(n) + ": the name it shows, \"" + info->shows +
                             "\", is covered at " + at(p) + " by " + describeNode(above) +
                             ", an opaque picture drawn above it");
            return;
        }
    }
}

// Whether the name a picture writes on itself still reads through the
// see-through pictures drawn above it (its own food, a glow, a pot's oil):
// at each point of the name its letters and their outline (or, without one,
// the picture under them) are seen through every picture above, and the two
// must keep a 3:1 contrast. Opaque covers are checkCaptionCovered's (one that
// writes a name of its own hides this one); copies of the picture itself
// (a storage's stack), pieces in flight and the tutorial's message pass over.
template <typename MayCover>
void checkCaptionSeeThrough(const std::vector<Drawn>& drawn, std::size_t i, const Rect& view,
                            const PictureTable& pictures, const MayCover& mayCover,
                            const std::string& screen, std::vector<std::string>& faults) {
    Node* n = drawn[i].node;
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info || info->ink.a == 0) return;
    std::vector<const Node*> above;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* a = drawn[j].node;
        // Pictures only: a colour layer over the play is a shade that dims
        // everything alike on purpose (the tutorial's), and labels are text.
        if (!isNodeVisible(a) || mayCover(a) || isInFlight(a)) continue;
        // A copy of the picture, or another of its family, laid over it (a
        // storage's stock) writes the same name again over it.
        // A solid picture (one with opaque parts: a plate, a dial) is no
        // see-through one, whatever its colour grid's cells average to.
        const PictureInfo* aInfo = infoOf(a, pictures);
        if (!aInfo || aInfo->shows == info->shows || !aInfo->opaque.empty()) continue;
        if (!worldBoundingBox(a).intersectsRect(written)) continue;
        above.push_back(a);
    }
    if (above.empty()) return;
    auto over = [](Color4B under, const Color4B& c) {
        const float k = c.a / 255.0f;
        return Color4B(uint8_t(under.r * (1 - k) + c.r * k), uint8_t(under.g * (1 - k) + c.g * k),
                       uint8_t(under.b * (1 - k) + c.b * k), 255);
    };
    constexpr float kLeast = 3.0f;
    // Along the name's middle line: the colour grids are means over cells,
    // so a picture whose edge only brushes the letters' tops is not taken
    // for one laid over them.
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        const Vec2 p(written.getMinX() + written.size.width * fx, written.getMidY());
        if (!view.containsPoint(p)) continue;
        Color4B letters = info->ink;
        Color4B ground = info->inkOutline.a > 0 ? info->inkOutline : colourAt(n, p, pictures);
        ground.a = 255;
        // The picture that hides most of the name there, for the fault line.
        const Node* most = nullptr;
        int mostAlpha = 0;
        for (const Node* a : above) {
            const Color4B c = colourAt(a, p, pictures);
            // An opaque cover is checkCaptionCovered's to judge.
            if (c.a == 0 || c.a >= kOpaqueFrom) continue;
            letters = over(letters, c);
            ground = over(ground, c);
            if (c.a > mostAlpha) most = a, mostAlpha = c.a;
        }
        if (!most || contrast(letters, ground) >= kLeast) continue;
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.1f", double(contrast(letters, ground)));
        faults.push_back(screen + describeNode(n) + ": the name it shows, \"" + info->shows +
                         "\", reads at " + ratio + ":1 at " + at(p) + " through " +
                         describeNode(most) + " and what else is drawn over it, below 3:1");
        return;
    }
}

namespace {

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
// matches of options.tapTargets, less the matches of options.shownOnly.
class TapTargets {
public:
    TapTargets(Node* root, const PictureTable& pictures, const ScreenCheckOptions& options)
        : pictures_(pictures) {
        for (const std::string& selector : options.tapTargets)
            for (Node* n : findNodes(root, selector, true)) also_.insert(n);
        for (const std::string& selector : options.shownOnly)
            for (Node* n : findNodes(root, selector, true)) shownOnly_.insert(n);
    }
    bool operator()(const Node* n) const {
        if (shownOnly_.count(n)) return false;
        return also_.count(n) > 0 || isTapTarget(n, pictures_);
    }
    bool shownOnly(const Node* n) const { return shownOnly_.count(n) > 0; }

private:
    const PictureTable& pictures_;
    std::unordered_set<const Node*> also_, shownOnly_;
};

// Whether an emitter may start above the station it belongs to: steam, smoke
// or a flame, whose particles leave upwards (within 60 degrees of straight
// up) with nothing pulling them back down, as they rise from the food; or a
// pour, whose particles leave downwards and fall, into the glass below it.
// Bubbles and sparks spring up and fall back where they start.
bool startsAboveItsStation(const ParticleSystem& emitter) {
    constexpr float kUp = 90, kDown = 270, kLean = 60;
    if (emitter.getEmitterMode() != ParticleSystem::EmitterMode::GRAVITY) return false;
    if (emitter.getSpeed() <= 0) return false;
    const float angle = emitter.getAngle(), pull = emitter.getGravity().y;
    return (std::fabs(angle - kUp) <= kLean && pull >= 0) ||
           (std::fabs(angle - kDown) <= kLean && pull <= 0);
}

// Whether what a station cooks stands on its own picture: each picture it
// carries (its food, its oil, a batch in its pan) lies mostly inside the
// station's box, and each emitter it carries starts inside it, or, steam,
// smoke, a flame or a pour, above it. A tap target
// it carries is a station of its own; its own fixed parts (`ownPart`) and its
// face (a skeleton's eyes) are no food; pieces in flight, pictures scaled to
// nothing and pictures that draw nothing are passed over.
template <typename TapTarget, typename Part>
void checkContentsInside(Node* station, const PictureTable& pictures, const TapTarget& tapTarget,
                         const Part& ownPart, const std::string& screen,
                         std::vector<std::string>& faults) {
    constexpr float kLeastInside = 0.5f;
    // A cell of a colour grid this faint shows nearly nothing of the picture.
    constexpr int kShowsFrom = 16;
    // Steam drifts: an emitter a quarter of the station's width beside its
    // top still stands over it.
    constexpr float kSteamSlack = 0.25f;
    // The station as a person sees it: its picture and the fixed parts that
    // draw its body round it (a fryer's frame over its oil).
    Rect box = worldBoundingBox(station);
    std::vector<Node*> todo(station->getChildren().begin(), station->getChildren().end());
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (!n->isVisible() || tapTarget(n)) continue;
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        const PictureInfo* info = infoOf(n, pictures);
        if (ownPart(n) && info && drawsSomething(n, *info))
            box = box.unionWithRect(worldBoundingBox(n));
    }
    const float slack = box.size.width * kSteamSlack;
    todo.assign(station->getChildren().begin(), station->getChildren().end());
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (!n->isVisible() || isMoving(n) || tapTarget(n)) continue;
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        const std::string cls = n->getClassName();
        if (ownPart(n) || cls == "SkeletonAnimation") continue;
        if (cls == "ParticleSystem") {
            const auto& emitter = *static_cast<const ParticleSystem*>(n);
            // One that gives no particle (its data left out) shows nothing.
            if (emitter.getTotalParticles() == 0) continue;
            const Vec2 from = n->getParent()->convertToWorldSpace(n->getPosition());
            const bool above = from.x >= box.getMinX() - slack && from.x <= box.getMaxX() + slack &&
                               from.y >= box.getMinY() &&
                               (from.y <= box.getMaxY() || startsAboveItsStation(emitter));
            if (!above)
                faults.push_back(screen + describeNode(n) + ": an emitter of " +
                                 describeNode(station) + " starts at " + at(from) +
                                 ", outside the station's picture (" + span(box) + ")");
            continue;
        }
        const PictureInfo* info = infoOf(n, pictures);
        if (!info || !drawsSomething(n, *info)) continue;
        // What it draws: its opaque parts, else the cells of its colour grid
        // that show (a ladle's stick in a picture its pot's size, oil or
        // water all over), else its whole box.
        std::vector<Rect> drawnParts;
        for (const Rect& r : info->opaque) drawnParts.push_back(pictureToWorld(n, *info, r));
        const int grid = PictureInfo::kColourGrid;
        const float cw = info->size.width / grid, ch = info->size.height / grid;
        const bool solid = !drawnParts.empty();
        for (std::size_t k = 0; !solid && k < info->colours.size(); ++k)
            if (info->colours[k].a >= kShowsFrom)
                drawnParts.push_back(pictureToWorld(
                    n, *info, Rect(cw * float(k % grid), ch * float(k / grid), cw, ch)));
        if (drawnParts.empty()) drawnParts.push_back(worldBoundingBox(n));
        float area = 0, inside = 0;
        for (const Rect& r : drawnParts) {
            const Size in = shared(r, box);
            area += r.size.width * r.size.height;
            inside += std::max(0.0f, in.width) * std::max(0.0f, in.height);
        }
        if (area <= 0 || inside >= kLeastInside * area) continue;
        faults.push_back(screen + describeNode(n) + ": what " + describeNode(station) +
                         " holds is drawn mostly outside the station's picture (" +
                         span(worldBoundingBox(n)) + " against " + span(box) + ")");
    }
}

}  // namespace

std::vector<std::string> checkStationContents(Node* root, const PictureTable& pictures,
                                              const ScreenCheckOptions& options) {
    std::vector<std::string> faults;
    if (!root) return faults;
    const TapTargets tapTarget(root, pictures, options);
    std::unordered_set<const Node*> parts;
    for (const std::string& selector : options.stationParts)
        for (Node* n : findNodes(root, selector, true)) parts.insert(n);
    const auto ownPart = [&](const Node* n) { return parts.count(n) > 0; };
    const std::string screen = "screen " + screenName(root) + ": ";
    for (const std::string& selector : options.uncoveredIn)
        for (Node* part : findNodes(root, selector, true)) {
            std::vector<Drawn> drawn;
            collectDrawn(part, drawn, !options.judgeInFlight);
            for (const Drawn& d : drawn)
                if (tapTarget(d.node) && !isInFlight(d.node))
                    checkContentsInside(d.node, pictures, tapTarget, ownPart, screen, faults);
        }
    return faults;
}

std::vector<std::string> checkScreen(Node* root, const PictureTable& pictures,
                                     const ScreenCheckOptions& options) {
    std::vector<std::string> faults;
    if (!root) return faults;
    std::vector<Drawn> drawn;
    collectDrawn(root, drawn, !options.judgeInFlight);
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) {
        return a.node->getGlobalZOrder() < b.node->getGlobalZOrder();
    });
    const std::string screen = "screen " + screenName(root) + ": ";
    const Rect& view = options.screen;
    std::size_t first = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (isModal(drawn[i].node, pictures)) first = i;

    const TapTargets tapTarget(root, pictures, options);
    // Where a tap target must not be covered: in a popup, or in a part named.
    const bool popup = first > 0 || (!drawn.empty() && isModal(drawn[0].node, pictures));
    std::vector<Node*> uncovered;
    for (const std::string& selector : options.uncoveredIn)
        for (Node* n : findNodes(root, selector, true)) uncovered.push_back(n);
    std::vector<Node*> passing;
    for (const std::string& selector : options.mayCover)
        for (Node* n : findNodes(root, selector, true)) passing.push_back(n);
    auto mayCover = [&](const Node* n) {
        for (const Node* p : passing)
            if (p == n || isAncestor(p, n)) return true;
        return false;
    };
    auto inUncoveredPart = [&](const Node* n) {
        for (const Node* part : uncovered)
            if (part == n || isAncestor(part, n)) return true;
        return false;
    };
    auto mustBeUncovered = [&](const Node* n) {
        if (popup) return true;
        for (const Node* part : uncovered)
            if (part == n || isAncestor(part, n)) return true;
        return false;
    };

    std::vector<std::pair<Node*, Rect>> labels, targets;  // what was checked so far
    for (std::size_t i = first; i < drawn.size(); ++i) {
        Node* n = drawn[i].node;
        if (!isNodeVisible(n)) continue;
        const Rect box = worldBoundingBox(n);
        // A picture asked for and not found draws nothing (or a stand-in)
        // where a person looks for it: a button without its face.
        if (const auto* sprite = dynamic_cast<const Sprite*>(n);
            sprite && !sprite->getMissingPicture().empty() && view.intersectsRect(box))
            faults.push_back(screen + describeNode(n) + " shows no picture: " +
                             sprite->getMissingPicture() + " could not be found");
        const Vec2 centre = box.center();
        // Where a finger presses it: the centre of what shows of it.
        const Vec2 pressed = tapPoint(n, view);
        if (tapTarget(n) && view.containsPoint(pressed)) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                Node* above = drawn[j].node;
                if (related(n, above) || stackedStock(n, above) || !tapTarget(above) ||
                    !isNodeVisible(above))
                    continue;
                if (!worldBoundingBox(above).containsPoint(pressed)) continue;
                faults.push_back(screen + describeNode(n) + ": its centre " + at(pressed) +
                                 " is under " + describeNode(above) + ", which takes the tap");
                break;
            }
            // What it draws on itself (its food, its parts) may cover it;
            // a button's picture carries the button's other parts (a lock).
            const Node* owner = n;
            for (const Node* p = n->getParent(); p; p = p->getParent())
                if (std::string(p->getClassName()) == "Button") {
                    owner = p;
                    break;
                }
            for (std::size_t j = i + 1; j < drawn.size() && mustBeUncovered(n); ++j) {
                Node* above = drawn[j].node;
                if (isAncestor(owner, above) || tapTarget(above) || !isNodeVisible(above) ||
                    mayCover(above) || !opaqueAt(above, pressed, pictures))
                    continue;
                faults.push_back(screen + describeNode(n) + ": its centre " + at(pressed) +
                                 " is covered by " + describeNode(above) +
                                 ", an opaque picture drawn above it");
                break;
            }
            if (options.strict) {
                if (!inside(box, view) && !inScrollContent(n) &&
                    !pressableOnScreen(n, box, view, pictures))
                    faults.push_back(screen + describeNode(n) +
                                     ", a tap target, lies partly off the " + "screen (" +
                                     span(box) + ")");
                const Rect seen = seenBox(n, pictures);
                for (const auto& [other, otherSeen] : targets) {
                    if (related(n, other) || stackedStock(n, other) || !touching(seen, otherSeen))
                        continue;
                    faults.push_back(screen + describeNode(n) + " touches " + describeNode(other) +
                                     ": two tap targets a finger cannot tell apart");
                    break;
                }
                targets.emplace_back(n, seen);
            }
        }
        // A tap target's own box is held to the edges already, unless it
        // stands partly past one.
        if (Rect written; options.strict && (!tapTarget(n) || !inside(box, view)) &&
                          captionCut(n, pictures, view, written))
            faults.push_back(screen + describeNode(n) + ": the name it shows, \"" +
                             infoOf(n, pictures)->shows + "\", is cut by the screen's edge (" +
                             span(written) + ")");
        if (options.strict && inUncoveredPart(n) && !tapTarget.shownOnly(n)) {
            checkCaptionCovered(drawn, i, view, pictures, mayCover, screen, faults);
            if (options.looks)
                checkCaptionSeeThrough(drawn, i, view, pictures, mayCover, screen, faults);
        }
        if (options.looks && inUncoveredPart(n))
            checkCapitalSize(n, pictures, view, options.leastCapital, screen, faults);
        if (options.looks) checkLooks(drawn, i, view, pictures, screen, faults);
        // A label wholly off the screen is parked there, the game's way of
        // putting it away; one cut by an edge is a fault. One scaled to
        // nothing (a card that has not popped up yet) draws nothing.
        if (!hasText(n) || box.size.width <= 0 || box.size.height <= 0 || !view.intersectsRect(box))
            continue;
        // What must stay on the screen is the letters, not the label's box.
        const Rect letters = textBox(n);
        if (!inside(letters, view)) {
            if (!inScrollContent(n))
                faults.push_back(screen + describeNode(n) + " lies off the screen (" +
                                 span(letters) + ")");
            else if (cutAcrossScroll(n, letters, view))
                faults.push_back(screen + describeNode(n) + ": its letters are cut by the " +
                                 "screen's edge, which its scroll view never moves them from (" +
                                 span(letters) + ")");
            continue;
        }
        // The strict look reads what is drawn, not the label's box: its text,
        // as far as the views it stands in let it show.
        const Rect text = options.strict ? clipToViews(n, textBox(n)) : box;
        if (text.size.width <= 0 || text.size.height <= 0) continue;
        if (options.strict) {
            // Letters overlap where their ink does: two lines may stand
            // closer than their boxes, which hold room for accents and
            // descenders the texts need not have.
            const Rect ink = clipToViews(n, inkBox(n));
            for (const auto& [other, otherInk] : labels) {
                // A label's shadow is a copy of its text under it.
                if (related(n, other) || other->getDisplayText() == n->getDisplayText()) continue;
                if (!overlap(ink, otherInk, 2)) continue;
                faults.push_back(screen + describeNode(n) + " overlaps " + describeNode(other) +
                                 ", another label");
                break;
            }
            labels.emplace_back(n, ink);
        }
        const std::vector<Vec2> points =
            options.strict ? readPoints(text) : std::vector<Vec2>{centre};
        bool covered = false;
        for (std::size_t j = i + 1; j < drawn.size() && !covered; ++j) {
            Node* above = drawn[j].node;
            if (isAncestor(above, n) || !isNodeVisible(above)) continue;
            for (const Vec2& p : points) {
                if (!opaqueAt(above, p, pictures)) continue;
                faults.push_back(screen + describeNode(n) + " at " + at(p) + " is covered by " +
                                 describeNode(above) + ", an opaque picture drawn above it");
                covered = true;
                break;
            }
            if (covered || !options.strict || related(n, above) || !tapTarget(above)) continue;
            if (!overlap(text, worldBoundingBox(above), 2)) continue;
            faults.push_back(screen + describeNode(n) + " is under " + describeNode(above) +
                             ", a tap target drawn above it");
            covered = true;
        }
    }
    if (options.looks && !pictures.empty()) {
        checkFlatColour(drawn, view, pictures, screen, faults);
        checkNamed(root, options.mustShowName, view, pictures, screen, faults);
        // An order's dish reads once its bubble has grown (or before it
        // shrinks away): a picture still scaling is passed over.
        for (const std::string& selector : options.mustShowName)
            for (Node* n : findNodes(root, selector, true))
                if (!inUncoveredPart(n) && !inMotion(n))
                    checkCapitalSize(n, pictures, view, options.leastCapital, screen, faults);
    }
    if (options.strict && options.stationContents)
        for (std::string& fault : checkStationContents(root, pictures, options))
            faults.push_back(std::move(fault));
    if (options.clearMotion)
        for (std::string& fault : checkClearMotion(root, pictures, view))
            faults.push_back(std::move(fault));
    for (const std::string& selector : options.mustBeOnScreen)
        for (Node* n : findNodes(root, selector, true)) {
            const Rect box = worldBoundingBox(n);
            if (inside(box, view)) continue;
            faults.push_back(screen + describeNode(n) + " (" + selector +
                             ") lies off the screen (" + span(box) + ")");
        }
    return faults;
}

bool drawnClear(const PictureInfo& info) {
    constexpr float kSpeck = 3.0f;
    if (info.size.width < kSpeck && info.size.height < kSpeck) return true;
    if (info.colours.empty()) return false;
    for (const Color4B& c : info.colours)
        if (c.a > 0) return false;
    return true;
}

std::vector<std::string> checkClearMotion(Node* root, const PictureTable& pictures,
                                          const Rect& view) {
    std::vector<std::string> faults;
    if (!root || pictures.empty()) return faults;
    const std::string screen = screenName(root) + ": ";
    ActionManager* actions = Director::getInstance()->getActionManager();
    std::vector<Node*> todo{root};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (!n->isVisible()) continue;
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        if (actions->getNumberOfRunningActionsInTarget(n) == 0) continue;
        // A bar a kitchen runs down (a cake cut away) moves its picture too.
        const PictureInfo* info = std::string(n->getClassName()) == "ProgressTimer"
                                      ? pictures.find(n->getDisplayFrameName())
                                      : infoOf(n, pictures);
        if (!info || !drawnClear(*info)) continue;
        if (view.size.width > 0 && !view.intersectsRect(worldBoundingBox(n))) continue;
        faults.push_back(screen + describeNode(n) +
                         ": an action runs on a picture the asset set draws clear, so a person "
                         "sees nothing of it move");
    }
    return faults;
}

}  // namespace engine
