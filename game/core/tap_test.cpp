/*
 * Picks the kitchen item a touch selects and runs the shared effects on stations and their
 * children. The pickers put each item through one test (hit, visible, fully opaque, allowed by the
 * hint) and answer with an index into the caller's vector. Opacity doubles as a lock: HintForItems
 * holds an item at 254 while its highlight plays, and the pickers pass over it until 255 is back.
 * The reset and jump helpers change direct children only, walking a copy of the child list.
 */
#include "core/tap_test.h"

#include <algorithm>

#include "core/globals.h"
#include "core/popup_effects.h"
#include "core/store.h"
#include "core/ui_keys.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"

using engine::Node;
using engine::Vec2;

bool isTapped(Node* space, Node* target, const Vec2& point, bool) {
    if (!space || !target) return false;
    // The point travels through world space into the parent's space, because a node's bounding box
    // is given in its parent's coordinates. A target without a parent is compared in world
    // coordinates.
    const Vec2 world = space->convertToWorldSpace(point);
    const Vec2 local = target->getParent() ? target->getParent()->convertToNodeSpace(world) : world;
    return target->getBoundingBox().containsPoint(local);
}

bool checkForHintTap(int identity) { return !isHintAvailable || identity == HintIdentity; }

namespace {

// Opacity must be exactly 255, so a fading item, or one held at 254, takes no tap. Null entries in
// the vector simply never match.
bool tappable(MSSprite* item, Node* space, const Vec2& touch) {
    return item && isTapped(space, item, touch) && item->isVisible() && item->getOpacity() == 255 &&
           checkForHintTap(item->getIdentity());
}

bool freeReady(const MSSprite* item) {
    return item && item->isVisible() && item->getOpacity() == 255 && !item->getIsBusy() &&
           item->getIsItemReady();
}

// The lowest index wins. With except false, exceptIdentity is ignored and its value is irrelevant.
int firstFreeReady(const std::vector<MSSprite*>& items, int exceptIdentity, bool except) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (freeReady(items[i]) && (!except || items[i]->getIdentity() != exceptIdentity))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// A tapped item of the wanted identity is returned at once, busy or not; readiness is asked only
// of a substitute. With identities 5, 7, 7, a wanted 5 and a tap on index 2, the answer is 1 if
// that item is free and ready, although the finger was on 2.
int IsDirectServeItemTapped(const std::vector<MSSprite*>& items, Node* space, const Vec2& touch,
                            int identity) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!tappable(items[i], space, touch)) continue;
        if (items[i]->getIdentity() == identity) return static_cast<int>(i);
        // A tap on another kind serves the first ready one of a different kind.
        const int other = firstFreeReady(items, identity, true);
        if (other >= 0) return other;
    }
    return -1;
}

int IsDirectServeItemTapped2(const std::vector<MSSprite*>& items, Node* space, const Vec2& touch,
                             const std::vector<int>& identities) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!tappable(items[i], space, touch)) continue;
        // An empty list accepts every kind, and the tap then yields the first free ready item, not
        // necessarily the touched one. With a list, the touched item itself must be in it.
        if (identities.empty()) {
            const int ready = firstFreeReady(items, 0, false);
            if (ready >= 0) return ready;
            continue;
        }
        if (std::find(identities.begin(), identities.end(), items[i]->getIdentity()) !=
            identities.end())
            return static_cast<int>(i);
    }
    return -1;
}

int IsServePlateItemTapped(const std::vector<MSSprite*>& items, Node* space, const Vec2& touch) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (tappable(items[i], space, touch) && !items[i]->getIsBusy()) return static_cast<int>(i);
    return -1;
}

void resetNode(MSSprite* node, bool resetPosition, bool stopActions) {
    if (!node) return;
    // A copy: the children stay alive while they are changed.
    const engine::RefVector<Node> children(node->getChildren());
    for (Node* child : children) {
        if (auto* sprite = dynamic_cast<MSSprite*>(child);
            sprite && sprite->getTag() != kTagResetNever) {
            // A keep-shown child is neither hidden nor stopped, but its action step, scale and, if
            // asked, position are still reset below.
            if (sprite->getTag() != kTagResetKeepShown) {
                if (stopActions) sprite->stopAllActions();
                sprite->setVisible(false);
            }
            if (resetPosition) sprite->setPosition(Vec2::ZERO);
            sprite->setActionStep(0);
            sprite->setScale(1.0f);
            if (sprite->getTag() == kTagResetShowAgain) {
                sprite->setVisible(true);
                sprite->setScale(1.0f);
            }
        }
        // Tags are read on MSSprite children only, so a particle child is stopped whatever its
        // tag.
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child)) particles->stopSystem();
    }
}

void JumpAllChild(MSSprite* node, float step) {
    if (!node) return;
    using namespace engine;
    node->runAction(Sequence::create(DelayTime::create(0), ScaleTo::create(0.1f, 1.05f),
                                     ScaleTo::create(0.1f, 1.0f)));
    float delay = 0;
    for (Node* child : RefVector<Node>(node->getChildren())) {
        // Busy children are skipped before the delay grows, so they leave no gap: with step 0.1
        // and the second of three busy, the others hop at 0.1 and 0.2 s.
        if (child->getNumberOfRunningActions() > 0) continue;
        delay += step;
        child->runAction(
            Sequence::create(DelayTime::create(delay), JumpBy::create(0.1f, Vec2::ZERO, 20, 1)));
    }
}

void JumpAllChildWithEffect(MSSprite* node, float step, float duration, int height) {
    if (!node) return;
    using namespace engine;
    float delay = 0;
    for (Node* child : RefVector<Node>(node->getChildren())) {
        if (child->getName() == "NotJump") continue;
        child->stopAllActions();
        // Stopping a jump midway leaves the child off its place, so it returns to the origin
        // before the new jump starts.
        child->setPosition(Vec2::ZERO);
        child->runAction(
            Sequence::create(DelayTime::create(delay),
                             JumpBy::create(duration, Vec2::ZERO, static_cast<float>(height), 1)));
        TapEffect(child);
        delay += step;
    }
}

void HintForItems(Node* layer, MSSprite* item, int truck) {
    if (!layer || !item) return;
    const std::string key = keys::hintForItems(truck, item->getIdentity());
    if (store::getBool(key)) return;
    // Stored before the effect starts, so the highlight counts as shown even if the sequence is
    // cut short.
    store::setBool(key, true);
    using namespace engine;
    const Vec2 world = item->getParent()
                           ? item->getParent()->convertToWorldSpace(item->getPosition())
                           : item->getPosition();
    const Vec2 at = layer->convertToNodeSpace(world);
    ParticleSystem* first = ParticleSystem::create("UnlockEffectPA.plist");
    ParticleSystem* second = ParticleSystem::create("UnlockEffectPA1.plist");
    for (ParticleSystem* effect : {first, second}) {
        if (!effect) continue;
        effect->setPosition(at);
        effect->setAnchorPoint(item->getAnchorPoint());
        layer->addChild(effect, 100);
        // Both effects wait stopped on the layer until the sequence restarts them, the first after
        // 0.6 s and the second after 1.1 s.
        effect->stopSystem();
    }
    const float scale = item->getScale();
    // The callbacks hold these references, so the effects outlive a removal from the layer while
    // the sequence is pending.
    RefPtr<ParticleSystem> keepFirst(first), keepSecond(second);
    // Locks the item against taps for the 2.0 s of the sequence, whose last step restores 255.
    item->setOpacity(254);
    item->runAction(Sequence::create({
        DelayTime::create(0.2f),
        ScaleTo::create(0.4f, scale + 0.2f),
        CallFunc::create([keepFirst] {
            if (keepFirst) keepFirst->resetSystem();
        }),
        DelayTime::create(0.5f),
        CallFunc::create([keepSecond] {
            if (keepSecond) keepSecond->resetSystem();
        }),
        DelayTime::create(0.5f),
        ScaleTo::create(0.4f, scale),
        CallFuncN::create([](Node* n) { n->setOpacity(255); }),
    }));
}

void showNoSpace(Node*, int, const Vec2&) {}
void hideAllNoSpace(Node*) {}
