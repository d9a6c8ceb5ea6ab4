// The dish check on the drawn screen: each part laid on a dish is drawn with
// it and without it as it lands, and again before each touch while it
// stands, by the motion check's drawer and its rule of what a person sees.

#include <algorithm>
#include <map>
#include <set>

#include "engine/director.h"
#include "engine/node.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "screen_check/motion_seen.h"
#include "screen_check/motion_start.h"
#include "screen_check/scene_reading.h"

namespace screen_check {
namespace {

// Whether a child of a dish is laid on it: a picture shown, not drawn clear.
bool laidNow(const Node* n, const PictureTable& pictures) {
    if (!n->isVisible() || n->getOpacity() == 0) return false;
    const PictureInfo* info = pictureOf(n, pictures);
    return info && !drawnClear(*info);
}

// Whether a piece in flight is drawn over a part's box (drawn: the scene in
// drawing order): a served dish on its way to its customer passes over the
// next plate, which a person sees again once it has gone; the part is
// judged at a later look.
bool flownOver(const std::vector<Node*>& drawn, const std::vector<MotionStartCheck::Part*>& family,
               const Rect& box) {
    auto first = drawn.end();
    for (const MotionStartCheck::Part* q : family)
        first = std::min(first, std::find(drawn.begin(), drawn.end(), q->node.get()));
    // Where it is drawn now, at the size it has grown or shrunk to in flight.
    return std::any_of(first, drawn.end(), [&box](const Node* m) {
        return m->getDisplayedOpacity() > 0 && isInFlight(m) &&
               engine::worldBoundingBox(m).intersectsRect(box);
    });
}

}  // namespace

void MotionStartCheck::watchDishes() {
    if (!isDish_ || !drawer_) return;
    Node* scene = engine::Director::getInstance()->getRunningScene();
    // The dishes, looked for now and then: a dish found stands as it is
    // found, its parts shown then are not laid.
    std::vector<const Node*> found;
    if (scene != dishScene_ || clock_ >= dishLook_) {
        dishScene_ = scene;
        dishLook_ = clock_ + kDishLook;
        std::vector<engine::RefPtr<Node>> now;
        std::vector<Node*> todo{scene};
        while (!todo.empty()) {
            Node* n = todo.back();
            todo.pop_back();
            if (!n) continue;
            todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
            if (!isDish_(n)) continue;
            if (std::none_of(dishes_.begin(), dishes_.end(),
                             [n](const engine::RefPtr<Node>& d) { return d.get() == n; }))
                found.push_back(n);
            now.emplace_back(n);
        }
        dishes_ = std::move(now);
    }
    // A part gone from its dish, or on a dish gone from the scene, is
    // followed no more (nor kept).
    std::erase_if(parts_, [this](const auto& entry) {
        const Part& p = entry.second;
        return p.node->getParent() != p.dish.get() ||
               std::none_of(dishes_.begin(), dishes_.end(),
                            [&p](const engine::RefPtr<Node>& d) { return d == p.dish; });
    });
    std::vector<Part*> landed;
    for (const engine::RefPtr<Node>& dish : dishes_) {
        const bool first = std::find(found.begin(), found.end(), dish.get()) != found.end();
        for (Node* child : dish->getChildren()) {
            // An untagged child is the dish's own (an underlay shown with its
            // food), no part laid on it.
            if (child->getTag() == -1) continue;
            const bool now = laidNow(child, pictures_);
            auto [at, added] = parts_.try_emplace(child);
            Part& p = at->second;
            if (added) {
                p.node = child;
                p.dish = dish;
                p.laid = p.base = first && now;  // on a dish just found: there already
            }
            if (now && !p.laid) {
                p.landing = true;
                p.waited = 0;
                p.shows = -1;
            } else if (!now) {
                p.landing = p.base = false;
                p.shows = -1;  // taken away: laid again later, it lands again
            }
            p.laid = now;
        }
    }
    // A part is the pieces of one tag on its dish, laid at once or one by
    // one: judged whole once every piece laid since has come to rest.
    std::map<std::pair<const Node*, int>, bool> ready;
    for (auto& [node, p] : parts_) {
        if (!p.landing) continue;
        const bool now = partReady(p, ++p.waited >= kFollowFrames);
        auto [at, added] = ready.try_emplace(familyOf(p), now);
        if (!now) at->second = false;
    }
    for (auto& [node, p] : parts_)
        if (p.landing && ready[familyOf(p)]) landed.push_back(&p);
    if (!landed.empty()) judgeParts(landed, true);
}

std::pair<const Node*, int> MotionStartCheck::familyOf(const Part& p) const {
    return {p.dish.get(), p.node->getTag()};
}
bool MotionStartCheck::partReady(Part& p, bool waited) {
    Node* n = p.node.get();
    if (!n->isRunning() || !shown(n) || n->getDisplayedOpacity() == 0) {
        p.waited = 0;  // a hidden dish: judged once it shows
        return false;
    }
    const std::optional<Rect> box = drawnBox(n);
    if (!box || (view_.size.width > 0 && offTheScreen(*box, seenPart(n, *box, view_))) ||
        behindFront(n))
        return false;
    if (waited) return true;
    if (isInFlight(n)) return false;
    for (const Node* m = n; m; m = m->getParent()) {
        if (stillChanging(m)) return false;
        if (m == p.dish.get()) break;
    }
    return true;
}

void MotionStartCheck::judgeDishes() {
    front_.reset();  // the scene as it stands now
    std::vector<Part*> standing;
    for (auto& [node, p] : parts_)
        if (p.laid && !p.landing && !p.base && p.shows >= 0 && partReady(p, false))
            standing.push_back(&p);
    if (!standing.empty()) judgeParts(standing, false);
}

bool MotionStartCheck::drawHidden(const std::vector<Node*>& hide, const std::vector<Rect>& boxes,
                                  std::vector<BoxPixels>& out) {
    std::vector<Node*> hidden;
    for (Node* n : hide)
        if (n->isVisible()) {
            n->setVisible(false);
            hidden.push_back(n);
        }
    const bool drew = drawer_->draw(boxes, out) && out.size() == boxes.size();
    for (Node* n : hidden) n->setVisible(true);
    return drew;
}

void MotionStartCheck::judgeParts(const std::vector<Part*>& pieces, bool landing) {
    // Each part once, by its first piece given: its pieces laid and their box.
    std::vector<Part*> parts;
    std::vector<std::vector<Part*>> families;
    std::vector<Rect> boxes;
    std::set<std::pair<const Node*, int>> met;
    Node* scene = pieces.front()->node->getScene();
    const std::vector<Node*> drawn = scene ? drawnInOrder(scene, false) : std::vector<Node*>();
    for (Part* p : pieces) {
        const auto key = familyOf(*p);
        if (!met.insert(key).second) continue;
        std::vector<Part*> family;
        Rect box;
        for (auto& [node, q] : parts_) {
            if (!q.laid || q.base || familyOf(q) != key) continue;
            Node* n = q.node.get();
            const Rect b = seenPart(n, drawnBox(n).value_or(Rect()), view_);
            box = family.empty() ? b : box.unionWithRect(b);
            family.push_back(&q);
        }
        if (family.empty() || flownOver(drawn, family, box)) continue;
        // Named by its first piece on the dish, the same in every run.
        const auto& children = p->dish->getChildren();
        const auto place = [&children](const Part* q) {
            return std::find(children.begin(), children.end(), q->node.get()) - children.begin();
        };
        parts.push_back(
            *std::min_element(family.begin(), family.end(),
                              [&](const Part* a, const Part* b) { return place(a) < place(b); }));
        families.push_back(std::move(family));
        boxes.push_back(box);
    }
    if (parts.empty()) return;
    std::vector<BoxPixels> with, without(parts.size());
    if (!drawHidden({}, boxes, with)) return;
    // Parts whose boxes meet are hidden apart, each drawn without the
    // others' change; those apart are hidden together, one drawing for all.
    std::vector<bool> done(parts.size(), false);
    for (std::size_t left = parts.size(); left > 0;) {
        std::vector<std::size_t> group;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (!done[i] && std::none_of(group.begin(), group.end(), [&](std::size_t j) {
                    return boxes[i].intersectsRect(boxes[j]);
                }))
                group.push_back(i);
        std::vector<Node*> hide;
        std::vector<Rect> these;
        for (std::size_t i : group) {
            for (Part* q : families[i]) hide.push_back(q->node.get());
            these.push_back(boxes[i]);
        }
        std::vector<BoxPixels> out;
        if (!drawHidden(hide, these, out)) return;
        for (std::size_t k = 0; k < group.size(); ++k) {
            done[group[k]] = true;
            without[group[k]] = std::move(out[k]);
        }
        left -= group.size();
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& p = *parts[i];
        Node* n = p.node.get();
        const int changed = pixelsChanged(with[i], without[i]);
        const float area = boxes[i].size.width * boxes[i].size.height;
        const std::string picture = n->getDisplayFrameName();
        std::string covers;
        const auto key = familyOf(p);
        for (Part* q : families[i]) q->landing = false;
        // Standing, it passes showing most of what it showed since it landed.
        const bool asBefore = !landing && picture == p.picture && p.area > 0 &&
                              float(changed) >= kPartStays * float(p.shows) * area / p.area;
        if (!asBefore) {
            // What it shows laid alone on its dish: the others laid on it
            // hidden, with it and without it. One that shows nothing even so
            // (a drink its machine fades in) is that motion's to show.
            std::vector<Node*> others;
            for (const auto& [node, q] : parts_)
                if (q.dish == p.dish && q.laid && !q.base && familyOf(q) != key)
                    others.push_back(q.node.get());
            std::vector<BoxPixels> alone, bare;
            if (!drawHidden(others, {boxes[i]}, alone)) return;
            for (Part* q : families[i]) others.push_back(q->node.get());
            if (!drawHidden(others, {boxes[i]}, bare)) return;
            const int shows = pixelsChanged(alone[0], bare[0]);
            if (float(changed) < kPartStays * float(shows)) {
                coveredShare(n, boxes[i], pictures_, covers);
                const std::string how = std::to_string(changed) + " of the " +
                                        std::to_string(shows) + " pixels it shows laid alone";
                const std::string under = covers.empty() ? "" : ", under " + covers;
                if (landing)
                    fault("part unseen", picture, n,
                          "part unseen: laid on " + describeNode(p.dish.get()) + ", its box " +
                              span(boxes[i]) + " changes " + how +
                              ": a person does not see it land" + under,
                          covers);
                else
                    fault("part covered", picture, n,
                          "part covered: standing on " + describeNode(p.dish.get()) + ", its box " +
                              span(boxes[i]) + " shows " + how +
                              ": what is drawn over it hides most of it" + under,
                          covers);
                for (Part* q : families[i]) q->shows = -1;  // told once while it stands
                continue;
            }
        }
        // The most it shows, at the size it stands (a new picture of it: anew).
        if (picture != p.picture || p.area <= 0 || float(changed) * p.area > float(p.shows) * area)
            for (Part* q : families[i]) {
                q->shows = changed;
                q->area = area;
                q->picture = picture;
            }
    }
}

}  // namespace screen_check
