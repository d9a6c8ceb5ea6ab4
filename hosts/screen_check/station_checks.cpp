// The check of what a kitchen's stations hold: their food on their own
// pictures, their emitters where steam, a flame or a pour comes from.

#include <cmath>
#include <unordered_set>

#include "engine/node_query.h"
#include "engine/particle_system.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

using namespace engine;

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
        if (!n->isVisible() || flies(n) || tapTarget(n)) continue;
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

Faults checkStationContents(const ScreenView& v) {
    Faults faults;
    if (!v.root) return faults;
    const auto tapTarget = [&v](const Node* n) { return v.tapTarget(n); };
    std::unordered_set<const Node*> parts;
    for (const std::string& selector : v.options.stationParts)
        for (Node* n : findNodes(v.root, selector, true)) parts.insert(n);
    const auto ownPart = [&](const Node* n) { return parts.count(n) > 0; };
    for (const std::string& selector : v.options.uncoveredIn)
        for (Node* part : findNodes(v.root, selector, true)) {
            std::vector<Node*> drawn;
            collectDrawn(part, drawn, !v.options.judgeInFlight);
            for (Node* n : drawn)
                if (v.tapTarget(n) && !isInFlight(n))
                    checkContentsInside(n, v.pictures, tapTarget, ownPart, v.screen, faults);
        }
    return faults;
}

}  // namespace screen_check
