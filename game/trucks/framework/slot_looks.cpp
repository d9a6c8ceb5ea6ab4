/*
 * Changes how slots, dishes and storages look by finding their children by tag and setting
 * opacity, scale, visibility and actions on them. A cooking slot usually passes from
 * rawFadesToCooked to one of the turns to burnt, then to burntStartsSmoke, and burntPiece picks
 * what is thrown. No state is kept here: it lives in the nodes, so a look often stops old actions
 * and sets its starting values before it runs new ones. Storages, particle emitters and squashes
 * are built by the later functions.
 */
#include "trucks/framework/slot_looks.h"

#include <algorithm>
#include <vector>

#include "core/item.h"
#include "core/tap_test.h"
#include "core/truck_config.h"
#include "core/truck_resources.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/clipping_node.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_tags.h"

using namespace engine;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

// Both ends are included: from 2 to 4 gives three names, and from above to gives an empty list.
std::vector<std::string> numberedNames(const char* stem, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(numbered(stem, n));
    return names;
}

Action* frameLoop(const char* stem, int from, int to, float delay) {
    std::vector<SpriteFrame*> frames;
    for (int n = from; n <= to; ++n) frames.push_back(getSpriteFrame(numbered(stem, n)));
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, delay)));
}

namespace {

// The slot's burnt pieces, unseen, fade in over the second half of the burn
// time `b`.
void burntFadesIn(MSSprite* slot, int burntTag, float b) {
    // With b = 4 the pieces stay unseen for 2 s, then take 2 s to reach opacity 255.
    forChildren(slot, burntTag, [b](Node* c) {
        c->stopAllActions();
        c->setOpacity(0);
        c->setVisible(true);
        fadeAfter(c, 0.5f * b, 0.5f * b, 255);
    });
}

}  // namespace

void fadeToBurnt(MSSprite* slot, int cookedTag, int burntTag, float b, float cookedHold) {
    // The wait and the fade add up to b, so the cooked pieces are gone just as the burnt ones are
    // full. With b = 4, a hold of 0.5 fades them from 2 s to 4 s and a hold of 0.75 from 3 s to 4
    // s. Their running actions are not stopped here; a caller that wants them still stops them
    // first.
    forChildren(slot, cookedTag, [b, cookedHold](Node* c) {
        c->setOpacity(255);
        c->setVisible(true);
        fadeAfter(c, cookedHold * b, (1 - cookedHold) * b, 0);
    });
    burntFadesIn(slot, burntTag, b);
}

void burntFadesOver(MSSprite* slot, int cookedTag, int burntTag, float b) {
    forChildren(slot, cookedTag, [](Node* c) {
        c->stopAllActions();
        c->setOpacity(255);
        // Stopping a pulse halfway leaves the scale where it was, so it is put back by hand.
        c->setScale(1);
        c->setVisible(true);
    });
    burntFadesIn(slot, burntTag, b);
}

void cookedTurnsBurnt(MSSprite* slot, float burnSeconds, bool burning) {
    // Where the food may not burn, the cooked pieces are left as they are, running actions
    // included.
    if (!burning) return;
    forChildren(slot, slot::kCooked, [](Node* c) { c->stopAllActions(); });
    fadeToBurnt(slot, slot::kCooked, slot::kBurnt, burnSeconds);
}

void rawTurnsBurnt(MSSprite* raw, float burnSeconds) {
    // Opacity and not setVisible(false): the cooked and burnt looks are children of this sprite
    // and must still be drawn.
    raw->setOpacity(0);
    for (int tag : {slot::kCooked, slot::kBurnt})
        forChildren(raw, tag, [](Node* look) {
            look->stopAllActions();
            look->setScale(1);
        });
    fadeToBurnt(raw, slot::kCooked, slot::kBurnt, burnSeconds);
}

void rawFadesToCooked(MSSprite* slot, float t) {
    forChildren(slot, slot::kRaw, [t](Node* raw) {
        raw->stopAllActions();
        raw->setOpacity(255);
        raw->setScale(1);
        raw->setVisible(true);
        raw->runAction(FadeOut::create(t));
    });
    // Both fades last the same t, so one look takes over from the other without a gap.
    forChildren(slot, slot::kCooked, [t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setScale(1);
    });
}

void cookedFadesToBurnt(MSSprite* slot, float burnSeconds, bool burning) {
    if (burning) fadeToBurnt(slot, slot::kCooked, slot::kBurnt, burnSeconds);
}

void fadeInOver(Node* piece, float t) {
    piece->stopAllActions();
    piece->setOpacity(0);
    piece->setVisible(true);
    piece->runAction(FadeIn::create(t));
}

void cookedFadesIn(Node* slot, int cookedTag, float t) {
    forChildren(slot, cookedTag, [t](Node* cooked) {
        fadeInOver(cooked, t);
        cooked->setScale(1);
    });
}

void burntStartsSmoke(MSSprite* slot) {
    // Either call does nothing on a slot that has no such particles.
    stopParticles(slot, slot::kSteam);
    restartParticles(slot, slot::kSmoke);
}

namespace {

// Of the burnt pieces, every one hidden but the first, shown at full
// opacity; the slot itself when there is none.
MSSprite* firstBurntAlone(MSSprite* slot, const std::vector<Node*>& pieces) {
    MSSprite* first = nullptr;
    for (Node* c : pieces) {
        // Every piece is hidden, also one that is not an MSSprite, but only an MSSprite can be
        // chosen as the first.
        c->setVisible(false);
        if (!first) first = dynamic_cast<MSSprite*>(c);
    }
    if (!first) return slot;
    first->setOpacity(255);
    first->setVisible(true);
    return first;
}

}  // namespace

MSSprite* burntPiece(MSSprite* slot, int burntTag) {
    std::vector<Node*> pieces;
    forChildren(slot, burntTag, [&pieces](Node* c) { pieces.push_back(c); });
    return firstBurntAlone(slot, pieces);
}

MSSprite* burntPieceIn(MSSprite* slot, int carrierTag, int burntTag) {
    std::vector<Node*> pieces;
    // Pieces are gathered carrier by carrier, so the first burnt piece of the first carrier that
    // has one is shown.
    forChildren(slot, carrierTag, [burntTag, &pieces](Node* carrier) {
        forChildren(carrier, burntTag, [&pieces](Node* c) { pieces.push_back(c); });
    });
    return firstBurntAlone(slot, pieces);
}

MSSprite* storageOf(Node* parent, TruckConfig* cfg, const char* stem, int last,
                    const StoragePlace& place) {
    const int first = place.first;
    MSSprite* s = stationSprite(parent, numbered(stem, first),
                                {.at = place.at, .z = place.z, .identity = place.identity});
    s->setIsItemReady(!place.plain);
    const char* stays = place.hop.stays ? place.hop.stays : kFeedHop.stays;
    // Each piece of a ready storage keeps its number (from 1) as its index:
    // a hop takes pieces by it, whatever order a raised piece puts them in.
    for (int n = first + 1; n <= last; ++n) {
        // A ready storage puts its pieces at z 1. In a plain one only the first piece takes firstZ
        // and the rest stand at 0.
        const int z = !place.plain ? 1 : n == first + 1 ? place.firstZ : 0;
        const std::string picture = numbered(stem, n);
        MSSprite* piece = place.byCorner
                              ? cornerLayer(s, picture, {.z = z, .tag = kTagResetShowAgain})
                              : layerOn(s, picture, {.z = z, .tag = kTagResetShowAgain});
        // With first = 3 and last = 5, pictures 4 and 5 get the indexes 1 and 2.
        if (!place.plain) piece->setIndex(n - first);
        if (std::find(place.still.begin(), place.still.end(), n) != place.still.end())
            piece->setName(stays);
    }
    // cfg is read only when there is a lock item; a level below 1 counts as not owned.
    if (place.lockItem >= 0 && cfg->getItemDetails(place.lockItem).level < 1) lockStation(s);
    return s;
}

void burntUnseen(Node* slot) {
    forChildren(slot, slot::kBurnt, [](Node* burnt) { burnt->setOpacity(0); });
}

namespace {

ParticleSystem* placed(ParticleSystem* p, Node* slot, const EmitterPlace& place) {
    // Null passes straight through, so both emitter overloads return null when the system could
    // not be made.
    if (!p) return nullptr;
    p->setPosition(place.at);
    p->setScale(place.scale);
    slot->addChild(p, place.z, place.tag);
    if (!place.running) p->stopSystem();
    return p;
}

}  // namespace

ParticleSystem* emitter(Node* slot, const ValueMap& data, const EmitterPlace& place) {
    return placed(ParticleSystem::create(data), slot, place);
}

ParticleSystem* kitchenParticles(const char* file) {
    kitchenPlistParsed(file);
    return ParticleSystem::create(file);
}

ParticleSystem* emitter(Node* slot, const char* file, const EmitterPlace& place) {
    return placed(kitchenParticles(file), slot, place);
}

ParticleSystem* particlesTagged(Node* slot, int tag) {
    // A direct child wins over a clipped one. The search goes one level into clipping nodes and no
    // deeper.
    if (auto* p = dynamic_cast<ParticleSystem*>(slot->getChildByTag(tag))) return p;
    for (Node* child : slot->getChildren())
        if (dynamic_cast<ClippingNode*>(child))
            if (auto* p = dynamic_cast<ParticleSystem*>(child->getChildByTag(tag))) return p;
    return nullptr;
}

void restartParticles(Node* slot, int tag) {
    if (ParticleSystem* p = particlesTagged(slot, tag)) p->resetSystem();
}

void stopParticles(Node* slot, int tag) {
    if (ParticleSystem* p = particlesTagged(slot, tag)) p->stopSystem();
}

std::vector<MSSprite*> childrenTagged(Node* parent, int tag) {
    std::vector<MSSprite*> out;
    // Unlike forChildren, this skips tagged children that are not MSSprites.
    for (Node* c : parent->getChildren())
        if (auto* m = dynamic_cast<MSSprite*>(c); m && m->getTag() == tag) out.push_back(m);
    return out;
}

MSSprite* pieceOf(Node* parent, int tag) {
    // Only the first child with the tag is looked at: if it is not an MSSprite the result is null,
    // even when a later one is.
    return dynamic_cast<MSSprite*>(parent->getChildByTag(tag));
}

namespace {

// The squash to (wide s, tall s), then the other way round, and back to s,
// 0.1 s each, `wait` s from now.
void squashAs(Node* n, float s, float wait, float wide, float tall) {
    std::vector<FiniteTimeAction*> steps;
    if (wait > 0) steps.push_back(DelayTime::create(wait));
    // With s = 0.5, wide 1.2 and tall 0.8 the scale goes to (0.6, 0.4), (0.4, 0.6) and back to
    // (0.5, 0.5), 0.3 s in all after the wait.
    steps.push_back(ScaleTo::create(0.1f, wide * s, tall * s));
    steps.push_back(ScaleTo::create(0.1f, tall * s, wide * s));
    steps.push_back(ScaleTo::create(0.1f, s, s));
    n->runAction(Sequence::create(steps));
}

}  // namespace

void squash(Node* n, float s, float wait) { squashAs(n, s, wait, 0.8f, 1.2f); }

void squashFromNow(Node* n) {
    // The scale read here is the one the node ends on, so it should be at rest when this is
    // called. Each axis is kept apart, so an uneven or mirrored scale comes back unchanged.
    const float sx = n->getScaleX(), sy = n->getScaleY();
    n->runAction(Sequence::create(ScaleTo::create(0.1f, 1.15f * sx, 0.85f * sy),
                                  ScaleTo::create(0.1f, 0.85f * sx, 1.15f * sy),
                                  ScaleTo::create(0.1f, sx, sy)));
}

void squashWide(Node* n, float s) { squashAs(n, s, 0, 1.2f, 0.8f); }
