// The checks of what a finger presses: each tap target reached, uncovered,
// on the screen and apart from the others.

#include "engine/node_query.h"
#include "screen_check/covers_on_purpose.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using engine::isNodeVisible;
using engine::tapPoint;
using engine::worldBoundingBox;

// The least of a tap target, across and up, a finger can press where the
// rest of it lies past the screen's edge.
constexpr float kPressable = 44.0f;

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

// Calls `judge(i, pressed)` for each visible tap target the view draws from
// its first shade up whose pressed point (the centre of what shows of it)
// is on the screen.
template <typename Judge>
void forEachPressable(const ScreenView& v, const Judge& judge) {
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        if (!isNodeVisible(n) || !v.tapTarget(n)) continue;
        const Vec2 pressed = tapPoint(n, v.view());
        if (v.view().containsPoint(pressed)) judge(i, pressed);
    }
}

}  // namespace

Faults checkTapsReached(const ScreenView& v) {
    Faults faults;
    forEachPressable(v, [&](std::size_t i, const Vec2& pressed) {
        Node* n = v.drawn[i];
        for (std::size_t j = i + 1; j < v.drawn.size(); ++j) {
            Node* above = v.drawn[j];
            if (related(n, above) || stackedStock(n, above) || !v.tapTarget(above) ||
                !isNodeVisible(above))
                continue;
            if (!worldBoundingBox(above).containsPoint(pressed)) continue;
            faults.push_back(v.screen + describeNode(n) + ": its centre " + at(pressed) +
                             " is under " + describeNode(above) + ", which takes the tap");
            break;
        }
    });
    return faults;
}

Faults checkTapsUncovered(const ScreenView& v) {
    Faults faults;
    forEachPressable(v, [&](std::size_t i, const Vec2& pressed) {
        Node* n = v.drawn[i];
        if (!v.mustBeUncovered(n)) return;
        // What it draws on itself (its food, its parts) may cover it;
        // a button's picture carries the button's other parts (a lock).
        const Node* owner = n;
        for (const Node* p = n->getParent(); p; p = p->getParent())
            if (std::string(p->getClassName()) == "Button") {
                owner = p;
                break;
            }
        for (std::size_t j = i + 1; j < v.drawn.size(); ++j) {
            Node* above = v.drawn[j];
            if (isAncestor(owner, above) || v.tapTarget(above) || !isNodeVisible(above) ||
                v.mayCover(above) || !opaqueAt(above, pressed, v.pictures) ||
                coversOnPurpose(kitchenCoversOnPurpose(), n->getDisplayFrameName(),
                                above->getDisplayFrameName()))
                continue;
            faults.push_back(v.screen + describeNode(n) + ": its centre " + at(pressed) +
                             " is covered by " + describeNode(above) +
                             ", an opaque picture drawn above it");
            break;
        }
    });
    return faults;
}

Faults checkTapsOnScreen(const ScreenView& v) {
    Faults faults;
    forEachPressable(v, [&](std::size_t i, const Vec2&) {
        Node* n = v.drawn[i];
        const Rect box = worldBoundingBox(n);
        if (!inside(box, v.view()) && !inScrollContent(n) &&
            !pressableOnScreen(n, box, v.view(), v.pictures))
            faults.push_back(v.screen + describeNode(n) + ", a tap target, lies partly off the " +
                             "screen (" + span(box) + ")");
    });
    return faults;
}

Faults checkTapsApart(const ScreenView& v) {
    Faults faults;
    std::vector<std::pair<Node*, Rect>> targets;  // what was checked so far
    forEachPressable(v, [&](std::size_t i, const Vec2&) {
        Node* n = v.drawn[i];
        const Rect seen = seenBox(n, v.pictures);
        for (const auto& [other, otherSeen] : targets) {
            if (related(n, other) || stackedStock(n, other) || !touching(seen, otherSeen)) continue;
            faults.push_back(v.screen + describeNode(n) + " touches " + describeNode(other) +
                             ": two tap targets a finger cannot tell apart");
            break;
        }
        targets.emplace_back(n, seen);
    });
    return faults;
}

}  // namespace screen_check
