// The checks of what a person reads: each label's letters on the screen,
// apart from the others, uncovered and standing out from what is under them.

#include <cstdio>
#include <optional>

#include "engine/label.h"
#include "engine/node_query.h"
#include "engine/scroll_view.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using namespace engine;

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

// The colour a label's glyphs are drawn in: its text colour tinted by the node.
Color4B textColour(const Label* label) {
    const Color4B& t = label->getTextColor();
    const Color3B& tint = label->getDisplayedColor();
    return Color4B(uint8_t(t.r * tint.r / 255), uint8_t(t.g * tint.g / 255),
                   uint8_t(t.b * tint.b / 255), 255);
}

// A lower copy of the same text that a later label covers: a shadow.
bool isShadow(const std::vector<Node*>& drawn, std::size_t i, const Rect& text) {
    const Node* n = drawn[i];
    for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        const Node* above = drawn[j];
        if (above != n && hasText(above) && isNodeVisible(above) &&
            above->getDisplayText() == n->getDisplayText() && overlap(text, textBox(above), 2))
            return true;
    }
    return false;
}

// A lower copy of the same text with an outline: a halo. The letters drawn
// over it stand on the halo's edge, whatever picture lies under both.
std::optional<Color4B> haloUnder(const std::vector<Node*>& drawn, std::size_t i, const Rect& text) {
    const Node* n = drawn[i];
    for (std::size_t j = i; j-- > 0;) {
        const auto* below = dynamic_cast<const Label*>(drawn[j]);
        if (below && below != n && below->getOutlineWidth() > 0 && isNodeVisible(below) &&
            below->getDisplayText() == n->getDisplayText() && overlap(text, textBox(below), 2))
            return below->getOutlineColor();
    }
    return std::nullopt;
}

// Calls `judge(i, box)` for each visible label with text the view draws from
// its first shade up that shows at all (a size: one scaled to nothing, a card
// that has not popped up yet, draws nothing) and lies at least partly on the
// screen (one wholly off it is parked there, the game's way of putting it
// away).
template <typename Judge>
void forEachShownLabel(const ScreenView& v, const Judge& judge) {
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        if (!isNodeVisible(n) || !hasText(n)) continue;
        const Rect box = worldBoundingBox(n);
        if (box.size.width <= 0 || box.size.height <= 0 || !v.view().intersectsRect(box)) continue;
        judge(i, box);
    }
}

// Calls `judge(i, text)` for each shown label whose letters lie on the
// screen, with what it draws there: with options.strict its text as far as
// the views it stands in let it show, else its box.
template <typename Judge>
void forEachReadLabel(const ScreenView& v, const Judge& judge) {
    forEachShownLabel(v, [&](std::size_t i, const Rect& box) {
        Node* n = v.drawn[i];
        if (!inside(textBox(n), v.view())) return;
        const Rect text = v.options.strict ? clipToViews(n, textBox(n)) : box;
        if (text.size.width > 0 && text.size.height > 0) judge(i, text);
    });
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

}  // namespace

Faults checkLabelsOnScreen(const ScreenView& v) {
    Faults faults;
    forEachShownLabel(v, [&](std::size_t i, const Rect&) {
        Node* n = v.drawn[i];
        // What must stay on the screen is the letters, not the label's box.
        const Rect letters = textBox(n);
        if (inside(letters, v.view())) return;
        if (!inScrollContent(n))
            faults.push_back(v.screen + describeNode(n) + " lies off the screen (" + span(letters) +
                             ")");
        else if (cutAcrossScroll(n, letters, v.view()))
            faults.push_back(v.screen + describeNode(n) + ": its letters are cut by the " +
                             "screen's edge, which its scroll view never moves them from (" +
                             span(letters) + ")");
    });
    return faults;
}

Faults checkLabelsApart(const ScreenView& v) {
    Faults faults;
    std::vector<std::pair<Node*, Rect>> labels;  // what was checked so far
    forEachReadLabel(v, [&](std::size_t i, const Rect&) {
        Node* n = v.drawn[i];
        // Letters overlap where their ink does: two lines may stand closer
        // than their boxes, which hold room for accents and descenders the
        // texts need not have.
        const Rect ink = clipToViews(n, inkBox(n));
        for (const auto& [other, otherInk] : labels) {
            // A label's shadow is a copy of its text under it.
            if (related(n, other) || other->getDisplayText() == n->getDisplayText()) continue;
            if (!overlap(ink, otherInk, 2)) continue;
            faults.push_back(v.screen + describeNode(n) + " overlaps " + describeNode(other) +
                             ", another label");
            break;
        }
        labels.emplace_back(n, ink);
    });
    return faults;
}

Faults checkLabelsUncovered(const ScreenView& v) {
    Faults faults;
    const bool strict = v.options.strict;
    forEachReadLabel(v, [&](std::size_t i, const Rect& text) {
        Node* n = v.drawn[i];
        const std::vector<Vec2> points =
            strict ? readPoints(text) : std::vector<Vec2>{worldBoundingBox(n).center()};
        for (std::size_t j = i + 1; j < v.drawn.size(); ++j) {
            Node* above = v.drawn[j];
            if (isAncestor(above, n) || !isNodeVisible(above)) continue;
            for (const Vec2& p : points) {
                if (!opaqueAt(above, p, v.pictures)) continue;
                faults.push_back(v.screen + describeNode(n) + " at " + at(p) + " is covered by " +
                                 describeNode(above) + ", an opaque picture drawn above it");
                return;
            }
            if (!strict || related(n, above) || !v.tapTarget(above)) continue;
            // A list's row is a tap target only where its view draws it.
            if (!overlap(text, clipToViews(above, worldBoundingBox(above)), 2)) continue;
            faults.push_back(v.screen + describeNode(n) + " is under " + describeNode(above) +
                             ", a tap target drawn above it");
            return;
        }
    });
    return faults;
}

Faults checkLabelContrast(const ScreenView& v) {
    Faults faults;
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        const auto* label = dynamic_cast<const Label*>(n);
        if (!label || !isNodeVisible(n) || !hasText(n) || n->getDisplayedOpacity() < kOpaqueFrom)
            continue;
        const Rect box = worldBoundingBox(n);
        if (box.size.width <= 0 || box.size.height <= 0 || !v.view().intersectsRect(box)) continue;
        const Rect text = textBox(n);
        if (isShadow(v.drawn, i, text)) continue;
        const Vec2 centre = text.center();
        if (clippedAt(n, centre)) continue;  // a scroll view's clip keeps it from being drawn
        // A caption greyed with its button reads as a control that is off, as
        // it is meant to; an inactive control needs no contrast.
        const Color3B& tint = label->getDisplayedColor();
        if (!(tint == Color3B(255, 255, 255)) && n->getParent() &&
            n->getParent()->getDisplayedColor() == tint)
            continue;
        const Color4B under =
            haloUnder(v.drawn, i, text).value_or(colourUnder(v.drawn, i, centre, v.pictures));
        const Color4B glyphs = textColour(label);
        constexpr float kLeast = 3.0f;
        if (contrast(glyphs, under) >= kLeast) continue;
        if (label->getOutlineWidth() > 0 && contrast(label->getOutlineColor(), under) >= kLeast)
            continue;
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%.1f", double(contrast(glyphs, under)));
        faults.push_back(v.screen + describeNode(n) + " is drawn in " + hex(glyphs) + " on " +
                         hex(under) + " at " + at(centre) + ": contrast " + ratio +
                         ":1, below 3:1");
    }
    return faults;
}

}  // namespace screen_check
