// The checks of the names pictures write on themselves: not cut by the
// screen's edge, not covered, read through what is drawn over them, large
// enough to read, and written where a name is asked for.

#include <algorithm>
#include <cstdio>

#include "engine/director.h"
#include "engine/node_query.h"
#include "engine/progress_timer.h"
#include "screen_check/covers_on_purpose.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using namespace engine;

// How much of a written name's height may lie past the top or bottom edge.
constexpr float kCaptionCutShare = 0.25f;
// How much of a name another copy of it must cover to be read in its place.
constexpr float kSameNameShare = 0.8f;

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

// The picture a node draws over what lies under it, for the names: a
// sprite's or a skeleton's, and a cooking dial's (a progress timer's) once it
// has begun, judged whole: it fills to its whole picture as the food cooks.
const PictureInfo* coverOf(const Node* n, const PictureTable& pictures) {
    if (const auto* dial = dynamic_cast<const ProgressTimer*>(n))
        return dial->getPercentage() > 0 ? pictureNamed(n->getDisplayFrameName(), pictures)
                                         : nullptr;
    return infoOf(n, pictures);
}

// Whether the name `named` writes may lie under `cover`: a kitchen lays it
// there on purpose (covers_on_purpose.inc).
bool coveredOnPurpose(const Node* named, const Node* cover) {
    return coversOnPurpose(kitchenCoversOnPurpose(), named->getDisplayFrameName(),
                           cover->getDisplayFrameName());
}

// Whether an action that ends changes a picture's size: a piece still
// growing into its place (a drink rising into its glass from its foot, a
// dial popping up), judged once it stands.
bool growing(const Node* n) {
    return Director::getInstance()->getActionManager()->isTargetChanging(n, TargetChange::Scale) &&
           !loopsInPlace(n);
}

// Whether a piece, or what carries it, is growing into its place.
bool growingIn(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (growing(n)) return true;
    return false;
}

// Whether a picture drawn at n hides world point p: its look's solid parts,
// or, unless `solidOnly`, a cell of it whose pixels are opaque (a ring, a
// food piece, a rim, whatever its look claims).
bool hidesAt(const Node* n, const PictureInfo& info, const Vec2& p, bool solidOnly) {
    const Size s = n->getContentSize();
    if (n->getDisplayedOpacity() < kOpaqueFrom || s.width <= 0 || s.height <= 0 || clippedAt(n, p))
        return false;
    for (const Rect& r : info.opaque)
        if (pictureToWorld(n, info, r).containsPoint(p)) return true;
    if (solidOnly) return false;
    const Vec2 local = inPicture(n, n->convertToNodeSpace(p));
    return info.opaqueCellAt(local.x / s.width * info.size.width,
                             (s.height - local.y) / s.height * info.size.height);
}

// How wide a run of a name the pictures drawn over it may hide, in
// capitals: a ring's thin line or the tip of a rim, not a letter.
constexpr float kHiddenLetter = 0.5f;
// The rows a name is sampled on (shares of its box's height), and how many
// of them a column's letters read without: a thin line slanting across
// them hides a row or two of each column it crosses.
constexpr float kNameRows[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr int kRowsLost = 4;

// Whether the name a picture writes on itself (the box pictures.tsv gives,
// on the screen) is hidden by opaque pictures drawn above it: another
// station, the next machine of a row, a rim, a cooking dial, its own food.
// Across the name, a column is lost where four of its nine points lie
// under one; a run of lost columns as wide as half a capital (a letter's worth)
// is a fault, thin lines across it (a ring's sides) are not. A storage's
// stock stacked on it, pieces in flight or still growing into place and
// matches of options.mayCover do not count.
template <typename MayCover>
void checkCaptionCovered(const std::vector<Node*>& drawn, const std::vector<Rect>& boxes,
                         std::size_t i, const Rect& view, const PictureTable& pictures,
                         const MayCover& mayCover, const std::string& screen,
                         std::vector<std::string>& faults) {
    Node* n = drawn[i];
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info) return;
    struct Cover {
        const Node* node;
        const PictureInfo* info;
        // Another of its family writing the same name (the next burnt
        // piece in a pan, the next of a storage's stock) says it again
        // where it lies: only its solid parts (a machine's body) count.
        bool solidOnly;
    };
    std::vector<Cover> covers;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* above = drawn[j];
        // A piece in flight (a served dish, a coin on its way) passes over.
        if (!boxes[j].intersectsRect(written) || stackedStock(n, above) || !isNodeVisible(above) ||
            mayCover(above) || isInFlight(above) || growing(above) || coveredOnPurpose(n, above))
            continue;
        const PictureInfo* aboveInfo = coverOf(above, pictures);
        if (aboveInfo)
            covers.push_back(
                {above, aboveInfo, aboveInfo->shows == info->shows && sameFamily(n, above)});
    }
    if (covers.empty()) return;
    const float capital = info->capital > 0 ? capitalOnScreen(n, *info) : written.size.height / 2;
    const float step = std::max(0.5f, capital / 4);
    const int columns = std::clamp(int(written.size.width / step), 1, 400);
    const float width = written.size.width / float(columns);
    std::vector<int> hidden(covers.size(), 0);
    // The widest run of lost columns, and where it starts.
    float lost = 0, run = 0;
    Vec2 firstLost, runStart;
    for (int c = 0; c < columns; ++c) {
        const float x = written.getMinX() + width * (float(c) + 0.5f);
        int rowsHidden = 0;
        for (float fy : kNameRows) {
            const Vec2 p(x, written.getMinY() + written.size.height * fy);
            if (!view.containsPoint(p)) continue;
            bool under = false;
            for (std::size_t k = 0; k < covers.size(); ++k)
                if (hidesAt(covers[k].node, *covers[k].info, p, covers[k].solidOnly))
                    ++hidden[k], under = true;
            rowsHidden += under;
        }
        if (rowsHidden < kRowsLost) {
            run = 0;
            continue;
        }
        if (run == 0) runStart = Vec2(x, written.getMidY());
        run += width;
        if (run > lost) lost = run, firstLost = runStart;
    }
    if (lost < capital * kHiddenLetter) return;
    const std::size_t most =
        std::size_t(std::max_element(hidden.begin(), hidden.end()) - hidden.begin());
    faults.push_back(screen + describeNode(n) + ": the name it shows, \"" + info->shows +
                     "\", is covered over " + fmt(lost) + " px of its width from " + at(firstLost) +
                     " by " + describeNode(covers[most].node) +
                     ", an opaque picture drawn above it");
}

// Whether a settled picture drawn above drawn[i] writes the same name over
// most of where it writes its own (a burnt piece's next frame, on a carrier
// of its own): a person reads that copy, which is judged on its own.
bool writtenAgainAbove(const std::vector<Node*>& drawn, std::size_t i, const Rect& written,
                       const PictureTable& pictures, const Rect& view) {
    const std::string& shows = infoOf(drawn[i], pictures)->shows;
    const float area = written.size.width * written.size.height;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        Rect again;
        const PictureInfo* info =
            isNodeVisible(drawn[j]) ? writtenName(drawn[j], pictures, view, again) : nullptr;
        if (!info || info->shows != shows) continue;
        const Size s = shared(written, again);
        if (s.width > 0 && s.height > 0 && s.width * s.height >= kSameNameShare * area) return true;
    }
    return false;
}

// Whether the name a picture writes on itself still reads through the
// see-through pictures drawn above it (its own food, a glow, a pot's oil):
// at each point of the name its letters and their outline (or, without one,
// the picture under them) are seen through every picture above, and the two
// must keep a 3:1 contrast. Opaque covers are checkCaptionCovered's (one that
// writes a name of its own hides this one); copies of the picture itself
// (a storage's stack), pieces in flight and the tutorial's message pass over.
template <typename MayCover>
void checkCaptionSeeThrough(const std::vector<Node*>& drawn, const std::vector<Rect>& boxes,
                            std::size_t i, const Rect& view, const PictureTable& pictures,
                            const MayCover& mayCover, const std::string& screen,
                            std::vector<std::string>& faults) {
    Node* n = drawn[i];
    Rect written;
    const PictureInfo* info = writtenName(n, pictures, view, written);
    if (!info || info->ink.a == 0 || writtenAgainAbove(drawn, i, written, pictures, view)) return;
    std::vector<const Node*> above;
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* a = drawn[j];
        if (!boxes[j].intersectsRect(written)) continue;
        // Pictures only: a colour layer over the play is a shade that dims
        // everything alike on purpose (the tutorial's), and labels are text.
        if (!isNodeVisible(a) || mayCover(a) || isInFlight(a)) continue;
        // A copy of the picture, or another of its family, laid over it (a
        // storage's stock) writes the same name again over it.
        // A solid picture (one with opaque parts: a plate, a dial) is no
        // see-through one, whatever its colour grid's cells average to.
        const PictureInfo* aInfo = infoOf(a, pictures);
        if (!aInfo || aInfo->shows == info->shows || !aInfo->opaque.empty()) continue;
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
            judge(v.drawn, v.boxes, i, v.view(), v.pictures, mayCover, v.screen, faults);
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
        // Before a touch a piece growing into its place is passed over, as
        // one in flight is: it is judged once it stands.
        if (!v.options.judgeInFlight && growingIn(v.drawn[i])) return;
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
