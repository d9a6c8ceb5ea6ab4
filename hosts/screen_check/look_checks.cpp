// The checks of how a screen looks: pictures found and drawn in looks of
// their own, no flat colour over the play, and the counters on the screen.

#include <algorithm>
#include <map>

#include "engine/node_query.h"
#include "engine/sprite.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using namespace engine;

// One flat colour over most of the screen: a grid of points, each the colour
// the pictures drawn there compose to; the most shown colour, when something
// draws it, may cover at most kFlatShare of them. The fault names what is
// drawn topmost at most of those points.
void flatColour(const std::vector<Node*>& drawn, const Rect& view, const PictureTable& pictures,
                const std::string& screen, std::vector<std::string>& faults) {
    constexpr int kAcross = 20, kUp = 12;
    // What draws a colour at all, with its box, in the order it is drawn.
    struct Painter {
        const Node* node;
        Rect box;
        bool picture;  // a picture's colour, not a shade's, a cover's or a layer's
    };
    std::vector<Painter> painters;
    for (const Node* n : drawn) {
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

}  // namespace

Faults checkMissingPictures(const ScreenView& v) {
    Faults faults;
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        const auto* sprite = dynamic_cast<const Sprite*>(n);
        if (!sprite || !isNodeVisible(n) || sprite->getMissingPicture().empty() ||
            !v.view().intersectsRect(worldBoundingBox(n)))
            continue;
        faults.push_back(v.screen + describeNode(n) + " shows no picture: " +
                         sprite->getMissingPicture() + " could not be found");
    }
    return faults;
}

Faults checkDefaultLooks(const ScreenView& v) {
    Faults faults;
    for (std::size_t i = v.first; i < v.drawn.size(); ++i) {
        Node* n = v.drawn[i];
        const Rect box = worldBoundingBox(n);
        if (!isNodeVisible(n) || box.size.width <= 0 || box.size.height <= 0 ||
            !v.view().intersectsRect(box) || n->getDisplayedOpacity() < kOpaqueFrom)
            continue;
        if (const PictureInfo* info = lookOf(n, v.pictures); info && info->defaultLook)
            faults.push_back(
                v.screen + describeNode(n) +
                " shows the default look, a box with its name: it has no look of its own");
    }
    return faults;
}

Faults checkFlatColour(const ScreenView& v) {
    Faults faults;
    // The whole screen, what lies under a popup's shade too: a shade lets
    // the colours under it through.
    if (!v.pictures.empty()) flatColour(v.drawn, v.view(), v.pictures, v.screen, faults);
    return faults;
}

Faults checkMustBeOnScreen(const ScreenView& v) {
    Faults faults;
    if (!v.root) return faults;
    for (const std::string& selector : v.options.mustBeOnScreen)
        for (Node* n : findNodes(v.root, selector, true)) {
            const Rect box = worldBoundingBox(n);
            if (inside(box, v.view())) continue;
            faults.push_back(v.screen + describeNode(n) + " (" + selector +
                             ") lies off the screen (" + span(box) + ")");
        }
    return faults;
}

}  // namespace screen_check
