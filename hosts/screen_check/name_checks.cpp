// The checks of the names pictures write on themselves: not cut by the
// screen's edge, not covered, read through what is drawn over them, large
// enough to read, and written where a name is asked for.

#include <cstdio>

#include "engine/node_query.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using namespace engine;

// How much of a written name's height may lie past the top or bottom edge.
constexpr float kCaptionCutShare = 0.25f;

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

// Points of a written name: its letters run along its whole width.
std::vector<Vec2> namePoints(const Rect& box) {
    std::vector<Vec2> points;
    for (float fx : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (float fy : {0.25f, 0.5f, 0.75f})
            points.emplace_back(box.getMinX() + box.size.width * fx,
                                box.getMinY() + box.size.height * fy);
    return points;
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
void checkCaptionCovered(const std::vector<Node*>& drawn, std::size_t i, const Rect& view,
                         const PictureTable& pictures, const MayCover& mayCover,
                         const std::string& screen, std::vector<std::string>& faults) {
    Node* n = drawn[i];
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info) return;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        Node* above = drawn[j];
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
void checkCaptionSeeThrough(const std::vector<Node*>& drawn, std::size_t i, const Rect& view,
                            const PictureTable& pictures, const MayCover& mayCover,
                            const std::string& screen, std::vector<std::string>& faults) {
    Node* n = drawn[i];
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info || info->ink.a == 0) return;
    std::vector<const Node*> above;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* a = drawn[j];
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

// Calls `judge(i)` for each visible node the view draws from its first shade
// up in a part options.uncoveredIn names.
template <typename Judge>
void forEachInUncoveredPart(const ScreenView& v, const Judge& judge) {
    for (std::size_t i = v.first; i < v.drawn.size(); ++i)
        if (isNodeVisible(v.drawn[i]) && v.inUncoveredPart(v.drawn[i])) judge(i);
}

// The faults `judge` finds in the names written on the pictures of the parts
// options.uncoveredIn names, pictures only shown excepted.
template <typename Judge>
Faults judgeNamesInParts(const ScreenView& v, const Judge& judge) {
    Faults faults;
    const auto mayCover = [&v](const Node* n) { return v.mayCover(n); };
    forEachInUncoveredPart(v, [&](std::size_t i) {
        if (!v.shownOnly(v.drawn[i]))
            judge(v.drawn, i, v.view(), v.pictures, mayCover, v.screen, faults);
    });
    return faults;
}

}  // namespace

Faults checkNamesCut(const ScreenView& v) {
    Faults faults;
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        if (!isNodeVisible(n)) continue;
        // A tap target's own box is held to the edges already, unless it
        // stands partly past one.
        if (v.tapTarget(n) && inside(worldBoundingBox(n), v.view())) continue;
        if (Rect written; captionCut(n, v.pictures, v.view(), written))
            faults.push_back(v.screen + describeNode(n) + ": the name it shows, \"" +
                             infoOf(n, v.pictures)->shows + "\", is cut by the screen's edge (" +
                             span(written) + ")");
    }
    return faults;
}

Faults checkNamesCovered(const ScreenView& v) {
    return judgeNamesInParts(v, [](auto&&... args) { checkCaptionCovered(args...); });
}

Faults checkNamesSeeThrough(const ScreenView& v) {
    return judgeNamesInParts(v, [](auto&&... args) { checkCaptionSeeThrough(args...); });
}

Faults checkCapitals(const ScreenView& v) {
    Faults faults;
    const float least = v.options.leastCapital;
    forEachInUncoveredPart(v, [&](std::size_t i) {
        checkCapitalSize(v.drawn[i], v.pictures, v.view(), least, v.screen, faults);
    });
    if (!v.root || v.pictures.empty()) return faults;
    // An order's dish reads once its bubble has grown (or before it shrinks
    // away): a picture still scaling is passed over.
    for (const std::string& selector : v.options.mustShowName)
        for (Node* n : findNodes(v.root, selector, true))
            if (!v.inUncoveredPart(n) && !inMotion(n))
                checkCapitalSize(n, v.pictures, v.view(), least, v.screen, faults);
    return faults;
}

Faults checkNamesShown(const ScreenView& v) {
    Faults faults;
    if (v.root && !v.pictures.empty())
        checkNamed(v.root, v.options.mustShowName, v.view(), v.pictures, v.screen, faults);
    return faults;
}

}  // namespace screen_check
