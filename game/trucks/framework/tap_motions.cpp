/*
 * Builds and runs the actions by which kitchen pieces hop, swing and enter a dish. hopStorage
 * makes a storage and its pieces answer a tap, as a StorageHop describes. enterPart picks the
 * dish's pieces by tag and hands them to layPiece, which places a piece and combines its growth,
 * slide and hop into one delayed action. Entry actions share a tag, so landEntry can bring them to
 * their end before a new entry begins. The functions at the end return ready-made PartEntry
 * descriptions and run nothing themselves.
 */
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

// A null name matches no node, so an unset name in a hop or pick rules nothing in or out by
// itself.
bool named(const Node* n, const char* name) { return name && n->getName() == name; }

// The tag of every action an entry runs on its piece, so that landEntry
// finds them among the piece's other motions.
constexpr int kEntryAction = 0x454e54;

// Runs the entry's action on the piece.
void runEntry(Node* piece, FiniteTimeAction* action) {
    action->setTag(kEntryAction);
    piece->runAction(action);
}

}  // namespace

// A sprite's own index wins if it is above 0; otherwise the number is the piece's place by arrival
// among its siblings, from 1. A node without a parent counts as 1.
int pieceNumber(const Node* piece) {
    if (const auto* sprite = dynamic_cast<const MSSprite*>(piece); sprite && sprite->getIndex() > 0)
        return sprite->getIndex();
    const Node* parent = piece->getParent();
    if (!parent) return 1;
    // The engine keeps children sorted by depth, then by arrival: the place
    // in the order the kitchen added them is the count of those before it.
    int number = 1;
    // Adds 1 for each sibling that arrived earlier. With arrivals 7, 3 and 5, the piece with 5 has
    // one before it and is number 2, wherever its depth puts it in the list.
    for (const Node* sibling : parent->getChildren())
        number += sibling->getOrderOfArrival() < piece->getOrderOfArrival();
    return number;
}

// Searches direct children and returns the first one with that number, or null if there is none.
Node* storagePiece(const Node* storage, int n) {
    if (!storage) return nullptr;
    for (Node* piece : storage->getChildren())
        if (pieceNumber(piece) == n) return piece;
    return nullptr;
}

void piecesAtDepths(Node* storage, const std::vector<PieceDepth>& depths) {
    if (!storage) return;
    // Numbered before any moves: a reorder renews a child's arrival.
    std::vector<std::pair<Node*, int>> pieces;
    for (Node* piece : storage->getChildren()) pieces.emplace_back(piece, pieceNumber(piece));
    for (const auto& [piece, n] : pieces) {
        // A piece not named in the list goes to depth 0. The search does not stop at a match, so
        // the last entry for a number wins.
        int z = 0;
        for (const PieceDepth& d : depths)
            if (d.piece == n) z = d.z;
        piece->setLocalZOrder(z);
    }
}

namespace {

// The angles are absolute, as RotateTo takes them, and a turn's wait comes before its rotation.
// With no turns and no delay the list is empty, so callers check for turns first.
std::vector<FiniteTimeAction*> turnSteps(const std::vector<TurnTo>& turns, float delay) {
    std::vector<FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(DelayTime::create(delay));
    for (const TurnTo& turn : turns) {
        if (turn.wait > 0) steps.push_back(DelayTime::create(turn.wait));
        steps.push_back(RotateTo::create(turn.time, turn.angle));
    }
    return steps;
}

}  // namespace

void swingThrough(Node* node, const std::vector<TurnTo>& turns, float delay) {
    if (node && !turns.empty()) node->runAction(Sequence::create(turnSteps(turns, delay)));
}

// With a = 10 the part turns to -10, back to 0, on to 10, waits 0.06 and returns to 0. The times
// add up to 0.2 seconds, and the part ends upright.
std::vector<TurnTo> landingTurns(float a) {
    return {{-a, 0.07f}, {0, 0.03f}, {a, 0.02f}, {0, 0.02f, 0.06f}};
}

void landingSwing(Node* part, float a, float delay) { swingThrough(part, landingTurns(a), delay); }

// Since restart is set, a second tap stops the pieces and sends them home to jump again, where the
// other hops here pass over a piece still moving.
StorageHop restartHop(float stagger, float time, float height) {
    return {.stagger = stagger,
            .time = time,
            .height = height,
            .firstAtOnce = true,
            .stays = "NotJump",
            .restart = true,
            .body = StorageHop::Body::Still};
}

// The squash steps in hopStorage take 0.1 + 0.05 + 0.05 seconds, so they end together with this
// jump of 0.2.
StorageHop squashingHop(float stagger, const char* stays) {
    return {.stagger = stagger,
            .time = 0.2f,
            .height = 20,
            .firstAtOnce = true,
            .stays = stays,
            .body = StorageHop::Body::Still,
            .pieceSquash = true};
}

// Both ends of the range are included, and a `to` of 0 leaves it open upwards.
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
            // The wait holds back the body's swell alone; the pieces below keep their own delays.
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
            // Stopping a scale action midway leaves the scale it had reached, so full size is set
            // right after.
            storage->stopAllActions();
            storage->setScale(1);
            break;
    }
    if (!hop.pieces) return;
    // The delay grows only when a piece does jump, so skipped pieces leave no gap. With stagger
    // 0.1, firstAtOnce and piece 2 skipped, piece 1 starts at 0 and piece 3 at 0.1.
    float delay = hop.firstAtOnce ? 0 : hop.stagger;
    for (Node* piece : RefVector<Node>(storage->getChildren())) {
        const int n = pieceNumber(piece);
        if (n < hop.from || (hop.to > 0 && n > hop.to)) continue;
        // Pieces with another name may pulse instead, if idle. They use the delay reached so far
        // without adding to it.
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
            // A piece already running an action is passed over, so a new jump is not laid on top
            // of it. It takes no stagger.
            continue;
        }
        // The zero offset brings the piece back down to where it started.
        FiniteTimeAction* jump = JumpBy::create(hop.time, Vec2::ZERO, hop.height, 1);
        // A squash takes precedence over pieceGrow. Growth lasts as long as the jump and then
        // settles, over the jump's time again if pieceSettle is not set: a 0.2 jump then makes 0.4
        // in total.
        if (hop.pieceSquash)
            jump = Spawn::create(jump, Sequence::create(ScaleTo::create(0.1f, 0.95f, 1.2f),
                                                        ScaleTo::create(0.05f, 1.1f, 0.95f),
                                                        ScaleTo::create(0.05f, 1.0f, 1.0f)));
        else if (hop.pieceGrow != 1)
            jump = Sequence::create(
                Spawn::create(jump, ScaleTo::create(hop.time, hop.pieceGrow)),
                ScaleTo::create(hop.pieceSettle > 0 ? hop.pieceSettle : hop.time, 1.0f));
        piece->runAction(Sequence::create(DelayTime::create(delay), jump));
        // The swing is a separate action beside the jump, so it is given the same delay to start
        // with it.
        swingThrough(piece, hop.pieceSwing, delay);
        if (hop.restart) TapEffect(piece);
        delay += hop.stagger;
    }
}

// For answers other than TapEffect the squash is asked for once per piece, so a count of 0 leaves
// the dish still.
void answerDish(MSSprite* dish, DishAnswer answer, int pieces, float rest) {
    if (answer == DishAnswer::TapEffect) {
        TapEffect(dish);
        return;
    }
    for (int n = 0; n < pieces; ++n) squash(dish, rest);
}

// Counts direct children that are MSSprites with an action step above 0, the count that placePiece
// changes as it shows a piece.
int piecesShown(const MSSprite* dish) {
    int shown = 0;
    for (Node* child : dish->getChildren()) {
        const auto* piece = dynamic_cast<const MSSprite*>(child);
        if (piece && piece->getActionStep() > 0) ++shown;
    }
    return shown;
}

namespace {

// Rise, swing and turn are not tested because they run beside one of these motions; an entry with
// none of the motions tested here is placed and nothing more.
bool entersMoving(const PartEntry& entry) {
    return entry.grow.time > 0 || entry.grow.snaps || entry.slide.time > 0 || entry.jump.time > 0 ||
           entry.motion;
}

// Shows and counts the piece (as its mark asks) and puts it in its place;
// an entry of the piece still under way lands first, so the new one starts
// from where the piece rests.
void placePiece(MSSprite* piece, const PartEntry& entry) {
    // An entry marked Alongside joins what the piece is doing: it neither lands the earlier entry
    // nor shows or counts the piece again.
    if (entry.mark != EntryMark::Alongside) {
        // Must come before showPart, which would stop the earlier entry midway and leave the piece
        // at a half-grown scale or off its place.
        landEntry(piece);
        // Read before showPart counts the piece, so that KeepsStep can put the old step back.
        const int step = piece->getActionStep();
        showPart(piece);  // stops what it ran
        if (entry.mark == EntryMark::KeepsStep) piece->setActionStep(step);
    }
    // Pivot and place are optional; without them the piece keeps its own.
    if (entry.place.pivot) piece->setAnchorPoint(*entry.place.pivot);
    if (entry.place.at) piece->setPosition(*entry.place.at);
}

// Sets the scale the piece's growth or own motion starts from.
void atStartScale(MSSprite* piece, const PartEntry& entry) {
    piece->setScale(entry.grow.from.x, entry.grow.from.y);
}

// Runs `extra` with the motion so far, or alone where there is none yet.
FiniteTimeAction* together(FiniteTimeAction* motion, FiniteTimeAction* extra) {
    return motion ? static_cast<FiniteTimeAction*>(Spawn::create(motion, extra)) : extra;
}

ActionInterval* eased(ActionInterval* action, Easing ease) {
    switch (ease) {
        case Easing::Plain:
            return action;
        case Easing::BackOut:
            return EaseBackOut::create(action);
        case Easing::SineOut:
            return EaseSineOut::create(action);
        case Easing::BackInOut:
            return EaseBackInOut::create(action);
    }
    return action;
}

// The growth to the peak, over no time where it snaps, with its easing.
ActionInterval* easedGrowth(const PartEntry::Growth& grow) {
    return eased(ScaleTo::create(grow.snaps ? 0 : grow.time, grow.peak.x, grow.peak.y), grow.ease);
}

// The growth rising above the piece's place, then dropping onto where it lands
// as it settles to full size.
FiniteTimeAction* riseAndDrop(MSSprite* piece, const PartEntry& entry, ActionInterval* grow) {
    const Vec2 home = piece->getPosition();
    const PartEntry::Rise& rise = entry.rise;
    return Sequence::create(
        Spawn::create(MoveTo::create(rise.time, home + Vec2(0, rise.height)), grow),
        Spawn::create(MoveTo::create(rise.drop, rise.lands.value_or(home)),
                      ScaleTo::create(entry.grow.settle > 0 ? entry.grow.settle : rise.drop, 1)));
}

// The growth, then its hold at the peak, its squash and its settle to full size.
FiniteTimeAction* peakThenSettle(const PartEntry::Growth& grow, ActionInterval* growing) {
    std::vector<FiniteTimeAction*> steps{growing};
    if (grow.hold > 0) steps.push_back(DelayTime::create(grow.hold));
    if (grow.squash)
        steps.push_back(ScaleTo::create(grow.squashTime, grow.squash->x, grow.squash->y));
    // A held peak always settles (over no time where none is given).
    if (grow.settle > 0 || grow.hold > 0) {
        ActionInterval* settle = ScaleTo::create(grow.settle, 1);
        // SineOut eases the settle as well as the growth; with the other easings the settle runs
        // plain.
        if (grow.ease == Easing::SineOut) settle = EaseSineOut::create(settle);
        steps.push_back(settle);
    }
    return Sequence::create(steps);
}

// The piece grows from its start scale; a slide carries no rise of its own.
FiniteTimeAction* growth(MSSprite* piece, const PartEntry& entry) {
    atStartScale(piece, entry);
    const PartEntry::Growth& grow = entry.grow;
    ActionInterval* growing = easedGrowth(grow);
    // The rise and the slide would both set the position, so a slide turns the rise off. The rise
    // also leaves out the hold and the squash.
    if (entry.rise.time > 0 && entry.slide.time <= 0) return riseAndDrop(piece, entry, growing);
    if (grow.hold > 0 || grow.squash || grow.settle > 0) return peakThenSettle(grow, growing);
    return growing;
}

// The piece slides home from `from` away, with the motion so far. Shown where it
// starts, not where it waits, when the piece has a wait of its own.
FiniteTimeAction* withSlide(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion,
                            bool ownWait) {
    // Home has to be read before the piece is shifted, as the slide ends there. With `from` at (0,
    // 60), the piece starts 60 above home and comes down to it.
    const Vec2 home = piece->getPosition();
    // With no growth or own motion nothing else sets the scale, so the piece is put at full size
    // here.
    if (!motion) piece->setScale(1);
    piece->setPosition(home + entry.slide.from);
    motion = together(motion, eased(MoveTo::create(entry.slide.time, home), entry.slide.ease));
    // AtZero hides the piece by its scale in withWait, and Seen keeps it in view, so neither is
    // hidden here. For the others, Show runs after the delay, as the slide begins.
    if (ownWait && entry.wait != EntryWait::AtZero && entry.wait != EntryWait::Seen) {
        piece->setVisible(false);
        motion = Sequence::create(Show::create(), motion);
    }
    return motion;
}

// The hop: onto its dish's centre, or up and down in place.
FiniteTimeAction* withHop(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion) {
    const PartEntry::Jump& hop = entry.jump;
    // The dish's centre takes precedence over `onto`. With a target the piece jumps to that point
    // and stays there; without one it lands where it took off.
    const std::optional<Vec2> onto = hop.toCentre ? centreOf(piece->getParent()) : hop.onto;
    FiniteTimeAction* jump =
        onto ? static_cast<FiniteTimeAction*>(JumpTo::create(hop.time, *onto, hop.height, 1))
             : JumpBy::create(hop.time, Vec2::ZERO, hop.height, 1);
    // This delay is counted from the start of the motion, so it comes on top of the piece's own.
    if (hop.delay > 0) jump = Sequence::create(DelayTime::create(hop.delay), jump);
    return together(motion, jump);
}

// How the piece waits out `delay`: at scale 0 or hidden, where the entry asks.
FiniteTimeAction* withWait(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion,
                           float delay) {
    // The start scale is stored in a step of no time, which restores it after the wait so that the
    // growth begins from it. This needs the start scale already set, so layPiece calls withWait
    // after building the motion. Without a delay, or at scale 0 already, there is nothing to do.
    if (entry.wait == EntryWait::AtZero && delay > 0 &&
        (piece->getScaleX() != 0 || piece->getScaleY() != 0)) {
        motion =
            Sequence::create(ScaleTo::create(0, piece->getScaleX(), piece->getScaleY()), motion);
        piece->setScale(0);
    }
    // Applies even with a delay of 0: the piece is hidden until its sequence starts and Show runs.
    if (entry.wait == EntryWait::Hidden) {
        piece->setVisible(false);
        motion = Sequence::create(Show::create(), motion);
    }
    return motion;
}

// Runs the motion after `delay`, with the entry's swing and turn.
void startMotion(MSSprite* piece, const PartEntry& entry, FiniteTimeAction* motion, float delay) {
    // Motion, swing and turn are separate actions under the same tag, so one piece may have up to
    // three for landEntry to finish.
    runEntry(piece, Sequence::create(DelayTime::create(delay), motion));
    if (!entry.swing.empty()) runEntry(piece, Sequence::create(turnSteps(entry.swing, delay)));
    if (const PartEntry::Turn& turn = entry.turn; turn.time > 0) {
        // Set at once, not after the delay, so the piece waits already tilted.
        piece->setRotation(turn.from);
        runEntry(piece, Sequence::create(DelayTime::create(delay + turn.wait),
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
        // Set before the callback runs, so a motion that reads the piece's scale finds the start
        // scale. An own motion replaces the growth, while slide and hop can still be added to it.
        atStartScale(piece, entry);
        motion = entry.motion(piece);
        if (!motion) {
            log("enterPart: the part's own motion made no action; it stands at full size");
            // Undoes the start scale set above, which might otherwise leave the piece too small to
            // see.
            piece->setScale(1);
            return;
        }
    } else if (entry.grow.time > 0 || entry.grow.snaps) {
        motion = growth(piece, entry);
    }
    if (entry.slide.time > 0) motion = withSlide(piece, entry, motion, ownWait);
    if (entry.jump.time > 0) motion = withHop(piece, entry, motion);
    // Comes last because it reads the scale the steps before it have set, and its Show or scale
    // step must precede the whole motion.
    motion = withWait(piece, entry, motion, delay);
    startMotion(piece, entry, motion, delay);
}

}  // namespace

// Returns the delay the next piece would have had, so a caller can time what follows. With delay
// 0, stagger 0.1 and three moving pieces, they start at 0, 0.1 and 0.2, and the result is 0.3.
float enterPart(MSSprite* dish, int tag, const PartEntry& entry) {
    const bool moves = entersMoving(entry);
    const PartEntry::Pick& pick = entry.pick;
    std::vector<MSSprite*> pieces;
    for (Node* child : RefVector<Node>(dish->getChildren())) {
        auto* piece = dynamic_cast<MSSprite*>(child);
        if (!piece || piece->getTag() != tag) continue;
        if ((pick.only && !named(piece, pick.only)) || named(piece, pick.skip)) continue;
        // A step other than 0 means the piece was counted before, so it is left as it stands.
        if (pick.newOnly && piece->getActionStep() != 0) continue;
        pieces.push_back(piece);
    }
    const PartEntry::Pace& pace = entry.pace;
    float delay = pace.delay;
    std::size_t order = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        MSSprite* piece = pieces[k];
        // A firstAfter of 0 or more makes the first piece appear at full size after that time. It
        // does not add to the delay, so the second piece still starts at pace.delay.
        if (pace.firstAfter >= 0 && k == 0) {
            // A waiting piece stands where it waits: no growth, slide, hop or motion.
            PartEntry still = entry;
            still.grow.time = still.slide.time = still.jump.time = 0;
            still.grow.snaps = false;
            still.motion = nullptr;
            layPiece(piece, still, 0, false);
            // Set after layPiece, which may set the scale while placing the piece. The zero-time
            // step below brings it to full size and carries the entry tag, so landEntry can finish
            // it early.
            piece->setScale(0);
            runEntry(piece,
                     Sequence::create(DelayTime::create(pace.firstAfter), ScaleTo::create(0, 1)));
            continue;
        }
        // Without motion the delay has no effect: the pieces are placed at once and the result
        // stays at pace.delay.
        if (!moves) {
            layPiece(piece, entry, 0, false);
            continue;
        }
        // Worked out before the list's value is read, so a piece counts as waiting even where its
        // listed delay is 0.
        const bool ownWait = delay > 0 || !pace.delays.empty();
        // The last listed delay serves the pieces beyond the list: with delays 0 and 0.1, four
        // pieces start at 0, 0.1, 0.1 and 0.1. The list replaces the running delay, so the stagger
        // then affects the returned value alone.
        if (!pace.delays.empty()) delay = pace.delays[std::min(order++, pace.delays.size() - 1)];
        layPiece(piece, entry, delay, ownWait);
        delay += pace.stagger;
    }
    return delay;
}

// Lays the one piece given: the entry's pick, stagger, delay list and firstAfter are not read,
// just its starting delay.
void enterPart(MSSprite* piece, const PartEntry& entry) {
    layPiece(piece, entry, entry.pace.delay, entry.pace.delay > 0);
}

void landEntry(Node* piece) {
    if (!piece) return;
    // Played to its end at once: the piece takes the place, scale, angle and
    // showing its entry ends at.
    while (Action* entry = piece->getActionByTag(kEntryAction)) {
        entry->update(1);
        // Stopping the action removes it from the piece, so the next search by tag finds another
        // one or ends the loop.
        piece->stopAction(entry);
    }
}

// Lands the dish's direct children; entries running on pieces further down are not reached.
void landEntries(Node* dish) {
    if (!dish) return;
    for (Node* piece : RefVector<Node>(dish->getChildren())) landEntry(piece);
}

// The growth and settle take 0.24 + 0.06 seconds and the hop 0.15 after a wait of 0.15, so both
// end at 0.3.
PartEntry popsIn(const Pop& pop) {
    return {.grow = {.time = 0.24f, .ease = Easing::Plain, .peak = Vec2(1, 1.2f), .settle = 0.06f},
            .jump = {.time = 0.15f, .height = pop.height, .delay = 0.15f},
            .pace = {.stagger = pop.stagger},
            .place = {.at = Vec2(0, 0)}};
}

// With `lands` unset the piece drops back to where it was placed; springsOn and hopsOn build on
// this entry.
PartEntry risesIn(const Rising& rising) {
    return {.grow = {.time = rising.grow, .ease = Easing::Plain},
            .rise = {.height = rising.height,
                     .time = rising.up,
                     .drop = rising.drop,
                     .lands = rising.lands},
            .pace = {.stagger = rising.stagger}};
}

// Takes its argument by value because it fills in the landing point. The piece starts at (0, 0)
// and, unless another landing is given, comes down there too.
PartEntry springsOn(Rising rising) {
    if (!rising.lands) rising.lands = Vec2(0, 0);
    PartEntry e = risesIn(rising);
    e.place.at = Vec2(0, 0);
    return e;
}

// As springsOn, but enterPart leaves out pieces already counted, so adding to a dish does not
// replay the earlier ones.
PartEntry landsOnce(const Rising& rising) {
    PartEntry e = springsOn(rising);
    e.pick.newOnly = true;
    return e;
}

// The piece grows to the peak as it rises for 0.1 seconds, then drops for 0.1. No landing is
// given, so it comes down where it was placed.
PartEntry hopsOn(const HopOn& hop) {
    PartEntry e = risesIn(
        {.height = hop.height, .up = 0.1f, .grow = 0.1f, .drop = 0.1f, .stagger = hop.stagger});
    e.grow.peak = Vec2(hop.peak, hop.peak);
    e.place.at = hop.at;
    return e;
}

// Growth and hop start together apart from the hop's own delay, and the longer of the two sets the
// length.
PartEntry growsHopping(const GrowHop& hop) {
    return {.grow = {.time = hop.grow, .ease = Easing::Plain},
            .jump = {.time = hop.time, .height = hop.height, .delay = hop.delay}};
}

// The slide ends wherever the piece stood, as no place is set. While waiting for its turn it is
// hidden, unless the caller changes the wait.
PartEntry slidesDown(const SlideDown& slide) {
    return {.slide = {.from = Vec2(0, slide.above), .time = 0.2f, .ease = slide.ease},
            .pace = {.stagger = slide.stagger}};
}

// Seen keeps a waiting piece in view above its place until its turn to drop. Pieces already
// counted are not dropped again.
PartEntry dropsOnto(const DropOnto& drop) {
    return {.slide = {.from = Vec2(0, drop.above), .time = drop.time},
            .pace = {.stagger = drop.stagger},
            .pick = {.newOnly = true},
            .place = {.at = drop.at},
            .wait = EntryWait::Seen};
}

// Starts from growsHopping and replaces the easing, place and wait; the piece stays hidden until
// its delay is over.
PartEntry arrives(Easing ease) {
    PartEntry e = growsHopping({.grow = 0.08f, .height = 20});
    e.grow.ease = ease;
    e.place.at = Vec2(0, 0);
    e.wait = EntryWait::Hidden;
    return e;
}

// The piece reaches its full growth halfway through the 0.2 second jump. The target is its
// parent's centre, so it must already be in a dish.
PartEntry hopsToCentre(float stagger) {
    return {.grow = {.time = 0.1f},
            .jump = {.time = 0.2f, .height = 30, .toCentre = true},
            .pace = {.stagger = stagger}};
}

// The growth ends 0.1 seconds before the hop, which comes down where it began.
PartEntry portionPops(float stagger) {
    return {
        .grow = {.time = 0.2f}, .jump = {.time = 0.3f, .height = 20}, .pace = {.stagger = stagger}};
}

PartEntry snapsIn(float stagger) {
    return {
        .grow = {.ease = Easing::Plain, .peak = Vec2(1.2f, 1.2f), .settle = 0.1f, .snaps = true},
        .pace = {.stagger = stagger}};
}

PartEntry appearsAfter(float wait) {
    // A snap from full size to full size: nothing moves, the wait hides it.
    return {.grow = {.ease = Easing::Plain, .from = Vec2(1, 1), .snaps = true},
            .pace = {.delay = wait},
            .wait = EntryWait::Hidden};
}

// Goes from a flat 0.9 by 0.3 up to 0.9 by 1.1, then to 1.1 by 0.9, then to full size: three steps
// of 0.1 seconds. SineOut eases the first and the last.
PartEntry swellsAndSquashes() {
    return {.grow = {.time = 0.1f,
                     .ease = Easing::SineOut,
                     .from = Vec2(0.9f, 0.3f),
                     .peak = Vec2(0.9f, 1.1f),
                     .settle = 0.1f,
                     .squash = Vec2(1.1f, 0.9f),
                     .squashTime = 0.1f}};
}

// The parts end together at 0.3 seconds: growth 0.2 and settle 0.1, hop 0.2 after a wait of 0.1,
// and a turn from -20 to 20 in 0.2 and upright in 0.1.
PartEntry landsTurning() {
    return {.grow = {.time = 0.2f, .ease = Easing::Plain, .peak = Vec2(1.2f, 1.2f), .settle = 0.1f},
            .jump = {.time = 0.2f, .height = 50, .delay = 0.1f},
            .turn = {.from = -20, .to = 20, .time = 0.2f, .end = 0, .endTime = 0.1f}};
}
