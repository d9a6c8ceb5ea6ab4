#include "trucks/framework/tap_motions.h"

#include <algorithm>

#include "core/popup_effects.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace {

bool named(const Node* n, const char* name) { return name && n->getName() == name; }

// A storage piece's number: the one its storage gave it (its index), else
// its place in child order, counted from 1.
int pieceNumber(const Node* piece, int childNumber) {
    const auto* sprite = dynamic_cast<const MSSprite*>(piece);
    return sprite && sprite->getIndex() > 0 ? sprite->getIndex() : childNumber;
}

}  // namespace

void swingThrough(Node* node, const std::vector<TurnTo>& turns, float delay) {
    if (!node || turns.empty()) return;
    std::vector<FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(DelayTime::create(delay));
    for (const TurnTo& turn : turns) {
        if (turn.wait > 0) steps.push_back(DelayTime::create(turn.wait));
        steps.push_back(RotateTo::create(turn.time, turn.angle));
    }
    node->runAction(Sequence::create(steps));
}

std::vector<TurnTo> landingTurns(float a) {
    return {{-a, 0.07f}, {0, 0.03f}, {a, 0.02f}, {0, 0.02f, 0.06f}};
}

void landingSwing(Node* part, float a, float delay) { swingThrough(part, landingTurns(a), delay); }

StorageHop restartHop(float stagger, float time, float height) {
    return {.stagger = stagger,
            .time = time,
            .height = height,
            .firstAtOnce = true,
            .stays = "NotJump",
            .restart = true,
            .body = StorageHop::Body::Still};
}

StorageHop squashingHop(float stagger, const char* stays) {
    return {.stagger = stagger,
            .time = 0.2f,
            .height = 20,
            .firstAtOnce = true,
            .stays = stays,
            .body = StorageHop::Body::Still,
            .pieceSquash = true};
}

StorageHop piecesHop(int from, int to, float height, float stagger, float time) {
    return {.stagger = stagger,
            .time = time,
            .height = height,
            .firstAtOnce = true,
            .from = from,
            .to = to,
            .body = StorageHop::Body::Still};
}

void hopStorage(MSSprite* storage, const StorageHop& hop) {
    if (!storage || hop.off) return;
    switch (hop.body) {
        case StorageHop::Body::Swell: {
            FiniteTimeAction* swell =
                Sequence::create(ScaleTo::create(0.1f, 1.05f), ScaleTo::create(0.1f, 1.0f));
            if (hop.bodyWait > 0) swell = Sequence::create(DelayTime::create(hop.bodyWait), swell);
            storage->runAction(swell);
            break;
        }
        case StorageHop::Body::Squash:
            squash(storage);
            break;
        case StorageHop::Body::Pulse:
            storage->runAction(Sequence::create(ScaleTo::create(0.1f, 0.8f),
                                                ScaleTo::create(0.1f, 1.2f),
                                                ScaleTo::create(0.1f, 1.0f)));
            break;
        case StorageHop::Body::Tapped:
            TapEffect(storage);
            break;
        case StorageHop::Body::Still:
            break;
        case StorageHop::Body::Stopped:
            storage->stopAllActions();
            storage->setScale(1);
            break;
    }
    if (!hop.pieces) return;
    float delay = hop.firstAtOnce ? 0 : hop.stagger;
    int number = 0;
    for (Node* piece : RefVector<Node>(storage->getChildren())) {
        ++number;
        const int n = pieceNumber(piece, number);
        if (n < hop.from || (hop.to > 0 && n > hop.to)) continue;
        if (hop.only && !named(piece, hop.only)) {
            const StorageHop::Pulse& pulse = hop.othersPulse;
            if (pulse.time > 0 && piece->getNumberOfRunningActions() == 0)
                piece->runAction(Sequence::create(DelayTime::create(delay),
                                                  ScaleTo::create(pulse.time, pulse.scale),
                                                  ScaleTo::create(pulse.back, 1.0f)));
            continue;
        }
        if (named(piece, hop.stays)) continue;
        if (hop.shownOnly && !piece->isVisible()) continue;
        if (hop.restart) {
            // Home: the parent's corner for a corner layer, else its centre.
            piece->stopAllActions();
            piece->setPosition(piece->isIgnoreAnchorPointForPosition() ? Vec2::ZERO
                                                                       : centreOf(storage));
        } else if (piece->getNumberOfRunningActions() > 0) {
            continue;
        }
        FiniteTimeAction* jump = JumpBy::create(hop.time, Vec2::ZERO, hop.height, 1);
        if (hop.pieceSquash)
            jump = Spawn::create(jump, Sequence::create(ScaleTo::create(0.1f, 0.95f, 1.2f),
                                                        ScaleTo::create(0.05f, 1.1f, 0.95f),
                                                        ScaleTo::create(0.05f, 1.0f, 1.0f)));
        else if (hop.pieceGrow != 1)
            jump = Sequence::create(
                Spawn::create(jump, ScaleTo::create(hop.time, hop.pieceGrow)),
                ScaleTo::create(hop.pieceSettle > 0 ? hop.pieceSettle : hop.time, 1.0f));
        piece->runAction(Sequence::create(DelayTime::create(delay), jump));
        swingThrough(piece, hop.pieceSwing, delay);
        if (hop.restart) TapEffect(piece);
        delay += hop.stagger;
    }
}

void answerDish(MSSprite* dish, DishAnswer answer, int pieces, float rest) {
    if (answer == DishAnswer::TapEffect) {
        TapEffect(dish);
        return;
    }
    for (int n = 0; n < pieces; ++n) squash(dish, rest);
}

int piecesShown(const MSSprite* dish) {
    int shown = 0;
    for (Node* child : dish->getChildren()) {
        const auto* piece = dynamic_cast<const MSSprite*>(child);
        if (piece && piece->getActionStep() > 0) ++shown;
    }
    return shown;
}

namespace {

bool entersMoving(const PartEntry& entry) {
    return entry.grow > 0 || entry.snaps || entry.slide > 0 || entry.jumpTime > 0 || entry.motion;
}

// Shows and counts the piece (unless it enters alongside) and puts it in its place.
void placePiece(MSSprite* piece, const PartEntry& entry) {
    if (!entry.alongside) {
        const int step = piece->getActionStep();
        showPart(piece);  // stops what it ran
        if (!entry.counts) piece->setActionStep(step);
    }
    if (entry.pivot) piece->setAnchorPoint(*entry.pivot);
    if (entry.centred)
        piece->setPosition(centredCorner(piece));
    else if (entry.at)
        piece->setPosition(*entry.at);
}

// Sets the scale the piece's growth or own motion starts from.
void atStartScale(MSSprite* piece, const PartEntry& entry) {
    piece->setScale(entry.wideFrom.value_or(entry.grownFrom), entry.grownFrom);
}

// Runs `extra` with the motion so far, or alone where there is none yet.
FiniteTimeAction* together(FiniteTimeAction* motion, FiniteTimeAction* extra) {
    return motion ? static_cast<FiniteTimeAction*>(Spawn::create(motion, extra)) : extra;
}

// The growth to the peak, over no time where it snaps, with its easing.
ActionInterval* easedGrowth(const PartEntry& entry) {
    ActionInterval* grow = ScaleTo::create(entry.snaps ? 0 : entry.grow, entry.peak,
                                           entry.tall > 0 ? entry.tall : entry.peak);
    if (entry.sineEased) return EaseSineOut::create(grow);
    if (entry.easedInOut) return EaseBackInOut::create(grow);
    if (entry.eased) return EaseBackOut::create(grow);
    return grow;
}

// The growth rising `rise` above the piece's place, then dropping onto where it lands
// as it settles to full size.
FiniteTimeAction* riseAndDrop(MSSprite* piece, const PartEntry& entry, ActionInterval* grow) {
    const Vec2 home = piece->getPosition();
    return Sequence::create(
        Spawn::create(MoveTo::create(entry.riseTime, home + Vec2(0, entry.rise)), grow),
        Spawn::create(MoveTo::create(entry.dropTime, entry.lands.value_or(home)),
                      ScaleTo::create(entry.settle > 0 ? entry.settle : entry.dropTime, 1)));
}

// The growth, then its hold at the peak, its squash and its settle to full size.
FiniteTimeAction* peakThenSettle(const PartEntry& entry, ActionInterval* grow) {
    std::vector<FiniteTimeAction*> steps{grow};
    if (entry.hold > 0) steps.push_back(DelayTime::create(entry.hold));
    if (entry.squash)
        steps.push_back(ScaleTo::create(entry.squashTime, entry.squash->x, entry.squash->y));
    // A held peak always settles (over no time where none is given).
    if (entry.settle > 0 || entry.hold > 0) {
        ActionInterval* settle = ScaleTo::create(entry.settle, 1);
        if (entry.sineEased) settle = EaseSineOut::create(settle);
        steps.push_back(settle);
    }
    return Sequence::create(steps);
}

// The piece grows from its start scale; a slide carries no rise of its own.
FiniteTimeAction* growth(MSSprite* piece, const PartEntry& entry) {
    atStartScale(piece, entry);
    ActionInterval* grow = easedGrowth(entry);
    if (entry.riseTime > 0 && entry.slide <= 0) return riseAndDrop(piece, entry, grow);
    if (entry.hold > 0 || entry.squash || entry.settle > 0) return peakThenSettle(entry, grow);
    return grow;
}

// The piece slides home from `from` away, with the motion so far. Shown where it
// starts, not where it waits, when the piece has a wait of its own.
FiniteTimeAction* withSlide(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion,
                            bool ownWait) {
    const Vec2 home = piece->getPosition();
    if (!motion) piece->setScale(1);
    piece->setPosition(home + entry.from);
    ActionInterval* slide = MoveTo::create(entry.slide, home);
    if (entry.easeSlide) slide = EaseBackOut::create(slide);
    motion = together(motion, slide);
    if (ownWait && !entry.waitsAtZero && !entry.waitsShown) {
        piece->setVisible(false);
        motion = Sequence::create(Show::create(), motion);
    }
    return motion;
}

// The hop: onto its dish's centre, onto a point, or up and down in place.
FiniteTimeAction* withHop(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion) {
    FiniteTimeAction* jump =
        entry.jumpsToCentre
            ? static_cast<FiniteTimeAction*>(
                  JumpTo::create(entry.jumpTime, centreOf(piece->getParent()), entry.jumpHeight, 1))
        : entry.jumpTo ? static_cast<FiniteTimeAction*>(
                             JumpTo::create(entry.jumpTime, *entry.jumpTo, entry.jumpHeight, 1))
                       : JumpBy::create(entry.jumpTime, Vec2::ZERO, entry.jumpHeight, 1);
    if (entry.jumpDelay > 0) jump = Sequence::create(DelayTime::create(entry.jumpDelay), jump);
    return together(motion, jump);
}

// How the piece waits out `delay`: at scale 0 or hidden, where the entry asks.
FiniteTimeAction* withWait(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion,
                           float delay) {
    if (entry.waitsAtZero && delay > 0 && (piece->getScaleX() != 0 || piece->getScaleY() != 0)) {
        motion =
            Sequence::create(ScaleTo::create(0, piece->getScaleX(), piece->getScaleY()), motion);
        piece->setScale(0);
    }
    if (entry.waitsHidden) {
        piece->setVisible(false);
        motion = Sequence::create(Show::create(), motion);
    }
    return motion;
}

// Runs the motion after `delay`, with the entry's swing and turn.
void startMotion(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion, float delay) {
    piece->runAction(Sequence::create(DelayTime::create(delay), motion));
    swingThrough(piece, entry.swing, delay);
    if (const PartEntry::Turn& turn = entry.turn; turn.time > 0) {
        piece->setRotation(turn.from);
        piece->runAction(Sequence::create(DelayTime::create(delay + turn.wait),
                                          RotateTo::create(turn.time, turn.to),
                                          RotateTo::create(turn.endTime, turn.end)));
    }
}

// Lays one piece: shown and counted, put in its place, then its motion after
// `delay`. A slide waits hidden where the piece has a wait of its own.
void layPiece(MSSprite* piece, const PartEntry& entry, float delay, bool ownWait) {
    placePiece(piece, entry);
    if (!entersMoving(entry)) return;
    FiniteTimeAction* motion = nullptr;
    if (entry.motion) {
        atStartScale(piece, entry);
        motion = entry.motion(piece);
        if (!motion) {
            log("enterPart: the part's own motion made no action; it stands at full size");
            piece->setScale(1);
            return;
        }
    } else if (entry.grow > 0 || entry.snaps) {
        motion = growth(piece, entry);
    }
    if (entry.slide > 0) motion = withSlide(piece, entry, motion, ownWait);
    if (entry.jumpTime > 0) motion = withHop(piece, entry, motion);
    motion = withWait(piece, entry, motion, delay);
    startMotion(piece, entry, motion, delay);
}

}  // namespace

float enterPart(MSSprite* dish, int tag, const PartEntry& entry) {
    const bool moves = entersMoving(entry);
    std::vector<MSSprite*> pieces;
    for (Node* child : RefVector<Node>(dish->getChildren())) {
        auto* piece = dynamic_cast<MSSprite*>(child);
        if (!piece || piece->getTag() != tag) continue;
        if ((entry.only && !named(piece, entry.only)) || named(piece, entry.skip)) continue;
        if (entry.newOnly && piece->getActionStep() != 0) continue;
        pieces.push_back(piece);
    }
    float delay = entry.delay;
    std::size_t order = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        MSSprite* piece = pieces[k];
        const bool waits =
            entry.firstAfter >= 0 && (k == 0 || (entry.lastWaitsToo && k + 1 == pieces.size()));
        if (waits) {
            // A waiting piece stands where it waits: no growth, slide, hop or motion.
            PartEntry still = entry;
            still.grow = still.slide = still.jumpTime = 0;
            still.snaps = false;
            still.motion = nullptr;
            if (entry.jumpTo) still.at = entry.jumpTo;
            layPiece(piece, still, 0, false);
            piece->setScale(0);
            piece->runAction(
                Sequence::create(DelayTime::create(entry.firstAfter), ScaleTo::create(0, 1)));
            continue;
        }
        if (!moves) {
            layPiece(piece, entry, 0, false);
            continue;
        }
        const bool ownWait = delay > 0 || !entry.delays.empty();
        if (!entry.delays.empty()) delay = entry.delays[std::min(order++, entry.delays.size() - 1)];
        layPiece(piece, entry, delay, ownWait);
        delay += entry.stagger;
    }
    return delay;
}

void enterPart(MSSprite* piece, const PartEntry& entry) {
    layPiece(piece, entry, entry.delay, entry.delay > 0);
}

PartEntry popsIn(float stagger, float height) {
    return {.grow = 0.24f,
            .eased = false,
            .settle = 0.06f,
            .tall = 1.2f,
            .jumpTime = 0.15f,
            .jumpHeight = height,
            .jumpDelay = 0.15f,
            .stagger = stagger,
            .at = Vec2(0, 0)};
}

PartEntry risesIn(float rise, float riseTime, float grow, float drop, float stagger) {
    return {.grow = grow,
            .eased = false,
            .rise = rise,
            .riseTime = riseTime,
            .dropTime = drop,
            .stagger = stagger};
}

PartEntry hopsOn(float stagger, float peak, float height, Vec2 at) {
    PartEntry e = risesIn(height, 0.1f, 0.1f, 0.1f, stagger);
    e.peak = peak;
    e.at = at;
    return e;
}

PartEntry springsOn(float stagger, float lift, float up, float grow, float down, Vec2 rest) {
    PartEntry e = risesIn(lift, up, grow, down, stagger);
    e.at = Vec2(0, 0);
    e.lands = rest;
    return e;
}

PartEntry growsHopping(float grow, float height, float jumpTime, float jumpDelay) {
    return {.grow = grow,
            .eased = false,
            .jumpTime = jumpTime,
            .jumpHeight = height,
            .jumpDelay = jumpDelay};
}

PartEntry slidesDown(float above, float stagger, bool eased) {
    return {.from = Vec2(0, above), .slide = 0.2f, .easeSlide = eased, .stagger = stagger};
}

PartEntry dropsOnto(Vec2 at, float above, float time, float stagger) {
    return {.from = Vec2(0, above),
            .slide = time,
            .stagger = stagger,
            .at = at,
            .newOnly = true,
            .waitsShown = true};
}

PartEntry arrives(bool eased) {
    PartEntry e = growsHopping(0.08f, 20);
    e.eased = eased;
    e.at = Vec2(0, 0);
    e.waitsHidden = true;
    return e;
}

PartEntry hopsToCentre(float stagger) {
    return {.grow = 0.1f,
            .jumpTime = 0.2f,
            .jumpHeight = 30,
            .jumpsToCentre = true,
            .stagger = stagger};
}

PartEntry portionPops(float stagger) {
    return {.grow = 0.2f, .jumpTime = 0.3f, .jumpHeight = 20, .stagger = stagger};
}

PartEntry snapsIn(float stagger) {
    return {.eased = false, .peak = 1.2f, .settle = 0.1f, .snaps = true, .stagger = stagger};
}

PartEntry appearsAfter(float wait) {
    // A snap from full size to full size: nothing moves, the wait hides it.
    return {.eased = false, .grownFrom = 1, .snaps = true, .delay = wait, .waitsHidden = true};
}

PartEntry landsTurning() {
    return {.grow = 0.2f,
            .eased = false,
            .peak = 1.2f,
            .settle = 0.1f,
            .jumpTime = 0.2f,
            .jumpHeight = 50,
            .jumpDelay = 0.1f,
            .turn = {.from = -20, .to = 20, .time = 0.2f, .end = 0, .endTime = 0.1f}};
}
