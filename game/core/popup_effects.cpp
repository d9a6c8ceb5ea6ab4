/*
 * Builds popup entries, exits and button feedback as action sequences and hands them to the nodes,
 * so each call returns at once and the motion plays afterwards. The number of actions running on a
 * node is the state the effects share: a node with one counts as taken, and even a plain delay is
 * enough. The order of set-up matters, since scales are read before they are zeroed and opacities
 * are zeroed before the fades start. Exits that remove a layer do so in the last step of the
 * sequence they run on the popup.
 */
#include "core/popup_effects.h"

#include "core/popup_frame.h"
#include "core/sound.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "engine/skeleton.h"

using engine::CallFunc;
using engine::DelayTime;
using engine::FadeTo;
using engine::Node;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

namespace {

bool busy(const Node* node) { return node->getNumberOfRunningActions() > 0; }

// The factors apply to the node's own scale: from (1, 1) it goes to (0.85, 1.15), then (1.15,
// 0.85), then back to (1, 1). The last step names the exact start scale, so repeated taps add no
// drift.
engine::FiniteTimeAction* squash(float sx, float sy) {
    return Sequence::create(ScaleTo::create(0.1f, sx * 0.85f, sy * 1.15f),
                            ScaleTo::create(0.1f, sx * 1.15f, sy * 0.85f),
                            ScaleTo::create(0.1f, sx, sy));
}

// What a popup's panel carries: the parts its parent draws over it (a
// title, texts, switches, icons), shown now. They are hidden and returned, so
// that they come with the panel rather than on the bare screen behind it
// while the panel still grows and the backdrop has not faded in.
std::vector<engine::RefPtr<Node>> holdPanelContents(Node* panel) {
    std::vector<engine::RefPtr<Node>> held;
    Node* parent = panel->getParent();
    // Any other picture gives an empty list, and the caller's arrival step then does nothing.
    if (!parent || panel->getDisplayFrameName() != kPanelPicture) return held;
    const int z = panel->getLocalZOrder();
    for (Node* child : parent->getChildren()) {
        // Siblings of equal z are drawn in order of arrival, so one added after the panel lies
        // above it too.
        const bool above = child->getLocalZOrder() > z ||
                           (child->getLocalZOrder() == z &&
                            child->getOrderOfArrival() > panel->getOrderOfArrival());
        // Parts that are hidden already are left out, or the arrival step would show them against
        // their owner's wish.
        if (child == panel || !above || !child->isVisible()) continue;
        child->setVisible(false);
        // The reference keeps the part alive until the arrival step, even if its parent drops it
        // meanwhile.
        held.emplace_back(child);
    }
    return held;
}

// For a scale of 1 the node reaches (1, 1) in 0.1 s, then passes (1, 0.95) and (0.95, 1.05) and
// settles at (1, 1), 0.25 s after the delay. The wobble is a fixed 0.05, not a share of the scale.
// Zeroing the scale first keeps the node unseen during the delay.
void jelly(Node* node, float delay, float sx, float sy) {
    node->setScale(0);
    // A panel's contents show once it has grown to its size.
    auto held = holdPanelContents(node);
    // Nothing else here shows the held parts again, so the node's actions must not be stopped
    // before this step.
    auto* arrive = CallFunc::create([held = std::move(held)] {
        for (const auto& part : held) part->setVisible(true);
    });
    node->runAction(Sequence::create({DelayTime::create(delay), ScaleTo::create(0.1f, sx, sy),
                                      arrive, ScaleTo::create(0.05f, sx, sy - 0.05f),
                                      ScaleTo::create(0.05f, sx - 0.05f, sy + 0.05f),
                                      ScaleTo::create(0.05f, sx, sy)}));
}

// The node then its descendants, depth first, in child order.
template <class Fn>
void forTree(Node* node, const Fn& fn) {
    fn(node);
    // The loop walks a copy of the child list, so fn may change the real one.
    for (Node* child : engine::RefVector<Node>(node->getChildren())) forTree(child, fn);
}

// The reference is taken when the action is built, so the layer outlives the wait. With a null
// layer the step does nothing.
engine::FiniteTimeAction* removeLater(Node* layer) {
    engine::RefPtr<Node> keep(layer);
    return CallFunc::create([keep] {
        if (keep) keep->removeFromParent();
    });
}

}  // namespace

void TapEffect(Node* node) { TapEffect(node, 0); }

void TapEffect(Node* node, float delay) {
    // Starting in the middle of a squash would read a distorted scale and make it the one the node
    // returns to.
    if (!node || busy(node)) return;
    const float sx = node->getScaleX(), sy = node->getScaleY();
    if (delay > 0)
        node->runAction(Sequence::create(DelayTime::create(delay), squash(sx, sy)));
    else
        node->runAction(squash(sx, sy));
}

// Only the x scale decides: (0.05, 0.8) becomes (1, 1), while (0.5, 0.8) is kept.
void PopupJellyEffect(Node* node, float delay) {
    if (!node) return;
    float sx = node->getScaleX(), sy = node->getScaleY();
    // A node not scaled yet (or hidden at 0) pops to full size.
    if (sx < 0.1f) sx = sy = 1.0f;
    jelly(node, delay, sx, sy);
}

void PopupJellyEffect(Node* node, float delay, float scale) {
    if (node) jelly(node, delay, scale, scale);
}

// The parts run side by side: the contents are opaque at 0.21 s, the overlay at 0.25 s, and the
// scale settles at 0.3 s after overshooting.
void NEW_popupEnter(Node* popup, Node* overlay) {
    if (!popup) return;
    PopupIn_SFX();
    popup->runAction(DelayTime::create(0.3f));
    if (overlay) overlay->setOpacity(0);
    popup->setScale(0);
    setChildOpacityZero(popup);
    if (overlay)
        overlay->runAction(Sequence::create(DelayTime::create(0.05f), FadeTo::create(0.2f, 255)));
    popup->runAction(engine::EaseBackOut::create(ScaleTo::create(0.3f, 1.0f)));
    ActionAllChild(popup, 0.21f);
}

// The fades end at 0.3 s and the shrink at 0.4 s, so nothing is visible when the layer goes.
void NEW_popupExit(Node* popup, Node* overlay, Node* layer) {
    if (!popup) return;
    if (overlay) overlay->runAction(FadeTo::create(0.3f, 0));
    ExitPopup(popup, 0.3f);
    popup->runAction(Sequence::create(ScaleTo::create(0.4f, 0.0f), removeLater(layer)));
}

void ActionAllChild(Node* node, float duration) {
    if (!node) return;
    // Each node gets its own FadeTo, since an action runs on one target. The goal is 255 whatever
    // opacity the node had before.
    forTree(node, [duration](Node* n) { n->runAction(FadeTo::create(duration, 255)); });
}

void ExitPopup(Node* node, float duration) {
    if (!node) return;
    forTree(node, [duration](Node* n) { n->runAction(FadeTo::create(duration, 0)); });
}

void setChildOpacityZero(Node* node) {
    if (!node) return;
    forTree(node, [](Node* n) { n->setOpacity(0); });
}

void PopupExitEffectCommon(Node* popup, Node* overlay) {
    if (!popup) return;
    // A leftover entry action would fight the exit over the same scale.
    popup->stopAllActions();
    // The two steps last 0.35 + 0.21 = 0.56 s, the length of the jump, so shrinking and falling
    // end together.
    auto* shrink =
        Sequence::create(ScaleTo::create(0.35f, 0.5f, 0.5f), ScaleTo::create(0.21f, 0.0f, 1.5f));
    auto* fall = engine::JumpBy::create(0.56f, engine::Vec2(0, -500), 500, 1);
    popup->runAction(Sequence::create(Spawn::create(shrink, fall), engine::RemoveSelf::create()));
    if (overlay)
        overlay->runAction(Sequence::create(DelayTime::create(0), engine::FadeOut::create(0.1f)));
}

// Only the node's own opacity is animated; unlike NEW_popupExit, this does not walk the
// descendants.
void PopupExit(Node* node, Node* /*unused*/, Node* layer) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(Sequence::create(FadeTo::create(0.2f, 0), removeLater(layer)));
}

void CHPopupExit(Node* node, Node* unused, Node* layer) { PopupExit(node, unused, layer); }

// One round is seven steps of 0.1 s plus the pause, 1.7 to 2.2 s. It never ends, so TapEffect does
// nothing on this node until its actions are stopped.
void addVideoButtonEffect(Node* node) {
    if (!node || busy(node)) return;
    const float sx = node->getScaleX(), sy = node->getScaleY(), r = node->getRotation();
    // Drawn once, so the buttons of one screen drift out of step.
    const float pause = static_cast<float>(engine::Random::get().uniformReal(1.0, 1.5));
    auto* wiggle = Sequence::create({
        ScaleTo::create(0.1f, sx + 0.15f, sy + 0.15f),
        engine::RotateTo::create(0.1f, r - 5),
        engine::RotateTo::create(0.1f, r + 5),
        engine::RotateTo::create(0.1f, r - 5),
        engine::RotateTo::create(0.1f, r + 5),
        engine::RotateTo::create(0.1f, r),
        ScaleTo::create(0.1f, sx, sy),
        DelayTime::create(pause),
    });
    node->runAction(engine::RepeatForever::create(wiggle));
}

void GhostFlyRandom(Node* parent) {
    if (!parent) return;
    auto* ghost = engine::SkeletonAnimation::createWithFile("Ghost.skel", "Ghost.atlas", 1);
    if (!ghost) return;
    const engine::Vec2 home(134, -300);
    ghost->setPosition(home);
    parent->addChild(ghost, 30);
    ghost->setAnimation(0, "animation", true);
    ghost->setScale(1.2f);
    // A round takes 10 + 4 x 5 + 5 = 35 s. Place jumps back to the start without a visible flight,
    // so the next round begins from the same point.
    auto* drift = Sequence::create({
        DelayTime::create(10),
        engine::MoveTo::create(5, engine::Vec2(252, 484)),
        engine::MoveTo::create(5, engine::Vec2(579.45f, 214.36f)),
        engine::MoveTo::create(5, engine::Vec2(859.77f, 99.97f)),
        engine::MoveTo::create(5, engine::Vec2(1602.99f, 547.25f)),
        engine::Place::create(home),
        DelayTime::create(5),
    });
    ghost->runAction(engine::RepeatForever::create(drift));
}

void applyGlobalZOrderToChildren(Node* node) {
    if (!node) return;
    // The count is read again each round: a child may change the list.
    for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
        Node* child = node->getChildren().at(i);
        // Set before the recursion, which reads the value from the child; that way the root's
        // order reaches the whole subtree.
        child->setGlobalZOrder(node->getGlobalZOrder());
        applyGlobalZOrderToChildren(child);
    }
}

void applyLocalZOrderToChildren(Node* node) {
    if (!node) return;
    for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
        Node* child = node->getChildren().at(i);
        child->setLocalZOrder(node->getLocalZOrder());
        applyLocalZOrderToChildren(child);
    }
}

void AddButtonGlowEffect(Node*, const std::string&) {}
void addCoinGliter(Node*, const std::vector<engine::Vec2>&, float) {}
void addDiamondGliter(Node*, const std::vector<engine::Vec2>&, float) {}
