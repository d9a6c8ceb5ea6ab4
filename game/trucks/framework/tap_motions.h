#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"

namespace engine {
class FiniteTimeAction;
}

// The motions a topping tap plays, as values a kitchen's row gives: how the
// storage's pieces hop and how the part's pieces come onto the dish.

// One turn of a swing: to `angle` degrees over `time`, after a pause of `wait`.
struct TurnTo {
    float angle = 0, time = 0, wait = 0;
};
// Swings the node through the turns, one after another, `delay` from now.
void swingThrough(engine::Node* node, const std::vector<TurnTo>& turns, float delay = 0);
// The turns of a part that lands swinging: to -a in 0.07 s, back in 0.03 s,
// to a in 0.02 s, a pause of 0.06 s, upright in 0.02 s.
std::vector<TurnTo> landingTurns(float a);
// Those turns, `delay` from now.
void landingSwing(engine::Node* part, float a, float delay = 0);

// How a storage's pieces hop when a tap takes from it. The default is the
// family's plain hop: the storage swells to 1.05 and back (0.1 s each) while
// each piece not already moving hops once in place, 20 high over 0.1 s, the
// first 0.01 s after the tap and each one 0.01 s after the one before.
struct StorageHop {
    enum class Body {
        Swell,   // to 1.05 and back, 0.1 s each
        Squash,  // to (0.8, 1.2), (1.2, 0.8) and back, 0.1 s each
        Pulse,   // to 0.8, 1.2 and back, 0.1 s each
        Tapped,  // the tap effect's squash
        Still,
        Stopped,  // stops what it runs (the tap's squash too) and stands at scale 1
    };
    float bodyWait = 0;     // before the storage's own move
    float stagger = 0.01f;  // from one piece's hop to the next
    float time = 0.1f;      // one hop
    float height = 20;
    bool firstAtOnce = false;  // the first piece hops at once (else one stagger later)
    // Only the pieces of this name hop (null: any); pieces named `stays` stay put.
    const char* only = nullptr;
    const char* stays = nullptr;
    // Only the pieces numbered from..to, counted from 1 (0: from the first,
    // to the last), as pieceNumber counts them.
    int from = 0, to = 0;
    // Each piece is stopped, put home (a corner layer at the storage's
    // corner, any other at its centre) and given the tap effect as it hops
    // (a moving piece hops again); else a piece already moving is left.
    bool restart = false;
    Body body = Body::Swell;
    // While it hops a piece also squashes: to (0.95, 1.2) in 0.1 s, (1.1,
    // 0.95) in 0.05 s and back in 0.05 s.
    bool pieceSquash = false;
    // While it hops a piece also grows to this scale over the hop and back
    // over `pieceSettle` seconds (0: another hop's time); 1: it keeps its size.
    float pieceGrow = 1;
    float pieceSettle = 0;
    // While it hops a piece also swings through these turns (none: it keeps
    // its angle).
    std::vector<TurnTo> pieceSwing{};
    // Where set, the pieces passed over for not bearing the name `only` pulse
    // instead (those not moving): to `scale` over `time` and back over
    // `back`, at the wait the next hop has, adding no stagger.
    struct Pulse {
        float scale = 1, time = 0, back = 0;
    } othersPulse{};
    bool pieces = true;      // off: only the storage itself moves
    bool off = false;        // nothing moves
    bool shownOnly = false;  // a hidden piece neither hops nor takes a stagger
};

// A feeding storage's usual hop: the plain hop, each piece 0.05 s after the
// one before, the pieces named "NotJump" staying put.
inline const StorageHop kFeedHop{.stagger = 0.05f, .stays = "NotJump"};
// A storage that moves neither itself nor its pieces (it only takes the
// tap's own squash, where the kitchen gives it one).
inline const StorageHop kNoHop{.off = true};

// The hop that stops and restarts every piece but those named "NotJump",
// each with the tap effect, the first at once (the storage itself stays).
StorageHop restartHop(float stagger, float time, float height);
// The hop of a storage whose pieces stay when named `stays` (stayStill):
// each piece not moving, the first at once, hops 20 high over 0.2 s with its
// own squash.
StorageHop squashingHop(float stagger, const char* stays = "NotJump");
// The hop of the pieces numbered from..to (from 1) that are not moving,
// `height` high over `time`, the first at once and each next `stagger`
// later, the storage itself still.
StorageHop piecesHop(int from, int to, float height, float stagger, float time = 0.1f);
void hopStorage(MSSprite* storage, const StorageHop& hop);
// A storage piece's number, from 1: the one its storage gave it (its index),
// else its place in the order the kitchen added the storage's children
// (never the drawing order, which a raised piece changes).
int pieceNumber(const engine::Node* piece);
// The storage's piece of that number, or null.
engine::Node* storagePiece(const engine::Node* storage, int n);
// A piece's number and the local z it stands at.
struct PieceDepth {
    int piece = 0, z = 0;
};
// The storage's pieces given a depth stand at it, the others at 0 (raised
// pieces of a storage that numbered them keep their numbers).
void piecesAtDepths(engine::Node* storage, const std::vector<PieceDepth>& depths);

// How a growth, a settle or a slide is eased.
enum class Easing {
    Plain,
    BackOut,
    SineOut,  // a growth's settle eased sine-out too
    BackInOut,
};

// How a piece waits out its wait before its motion.
enum class EntryWait {
    AsItStarts,  // seen at its start scale; a sliding piece with a wait of its own hidden
    Hidden,      // hidden until its motion starts
    AtZero,      // seen at scale 0, taking its start scale at once when the wait is over
    Seen,        // seen where it starts, a sliding piece too
};

// What laying a piece does to the piece's count.
enum class EntryMark {
    Counts,     // shown, its action step up by one, what it ran stopped
    KeepsStep,  // shown and stopped, its action step as it was (it was counted already)
    Alongside,  // a second motion beside the one it runs: nothing stopped or counted
};

// How a part's pieces come onto a dish: the one way a kitchen lays a part
// on a dish. The default shows them at once, as they stand. Each piece counts
// present as it is laid (its action step up by one), before its motion plays.
struct PartEntry {
    // The piece scales from `from` (width, height) to `peak` over `time`
    // (0: no growth; a piece with nothing else moving is shown at the scale
    // it stands at), holds there, squashes where asked and settles to 1.
    struct Growth {
        float time = 0;
        Easing ease = Easing::BackOut;
        engine::Vec2 from{};
        engine::Vec2 peak{1, 1};
        float hold = 0;  // at its peak this long before it settles
        float settle = 0;
        // The growth takes no time: the piece waits at `from`, then stands
        // at `peak` at once when its wait is over (and settles over `settle`).
        bool snaps = false;
        // Where set, after its growth (and `hold`) the piece squashes to this
        // scale over `squashTime` before it settles back to 1.
        std::optional<engine::Vec2> squash{};
        float squashTime = 0;
    };
    // The piece rises `height` over `time` while it grows, then drops back
    // onto its place (or onto `lands`) over `drop`, back to scale 1 over the
    // same time (or over the growth's `settle` where set).
    struct Rise {
        float height = 0, time = 0, drop = 0;
        std::optional<engine::Vec2> lands{};
    };
    // One hop, `height` high over `time`, `delay` after the piece starts,
    // alongside a growth or slide: in place, or from where it stands onto
    // its dish's centre or onto the point `onto` (so a hop cut short by a
    // reset lands home on the next).
    struct Jump {
        float time = 0, height = 0, delay = 0;
        bool toCentre = false;
        std::optional<engine::Vec2> onto{};
    };
    // The piece starts `from` its place and moves onto it over `time`: at
    // full size, or, with a growth too, growing as it moves (no rise then).
    struct Slide {
        engine::Vec2 from{};
        float time = 0;
        Easing ease = Easing::Plain;
    };
    // A piece that swings as it lands: it starts at `from` degrees and,
    // `wait` after its start, turns to `to` over `time`, then to `end` over
    // `endTime` (time 0: no swing).
    struct Turn {
        float from = 0, wait = 0, to = 0, time = 0, end = 0, endTime = 0;
    };
    // When the pieces start.
    struct Pace {
        float delay = 0;    // before the first piece's motion
        float stagger = 0;  // from one piece's motion to the next
        // Each piece's own delay in child order, where the pieces keep no
        // even stagger (beyond the list: the last one's).
        std::vector<float> delays{};
        // The first piece waits this long at scale 0, then takes full size
        // at once, and takes no stagger (below 0: it comes in like the others).
        float firstAfter = -1;
    };
    // Which of the part's pieces come in: only those of the name `only`
    // (null: any), not those named `skip`, only those not present yet
    // (action step 0) with `newOnly`.
    struct Pick {
        const char* only = nullptr;
        const char* skip = nullptr;
        bool newOnly = false;
    };
    // Where set, each piece is put at `at` before it comes in (else it comes
    // in where it stands) and pivots on `pivot` (its anchor).
    struct Place {
        std::optional<engine::Vec2> at{};
        std::optional<engine::Vec2> pivot{};
    };

    Growth grow{};
    Rise rise{};
    Jump jump{};
    Slide slide{};
    Turn turn{};
    // A piece that swings through these turns from its start, alongside its
    // motion (none: it keeps its angle; a turn of time 0 stands it at that
    // angle at once).
    std::vector<TurnTo> swing{};
    Pace pace{};
    Pick pick{};
    Place place{};
    EntryWait wait = EntryWait::AsItStarts;
    EntryMark mark = EntryMark::Counts;
    // Where set, makes the piece's own action, a kitchen's shape no field
    // says: it plays from the growth's start scale in place of the growth (a
    // slide or a hop joins it, the wait, the pace and the hiding stay the
    // entry's). It may set the piece's own start (an angle, a pivot) as it
    // makes it.
    std::function<engine::FiniteTimeAction*(MSSprite* piece)> motion{};

    // The same entry, its first piece starting `wait` from now.
    PartEntry after(float wait) const {
        PartEntry e = *this;
        e.pace.delay = wait;
        return e;
    }
};

// Lays every piece of the part's tag on the dish as the entry says; gives
// the wait the next piece would have taken (to go on with another part).
float enterPart(MSSprite* dish, int tag, const PartEntry& entry);
// Lays one piece as the entry says, after the entry's delay.
void enterPart(MSSprite* piece, const PartEntry& entry);
// Plays the piece's entry still under way to its end at once: the piece
// stands where, as large and as turned as its entry leaves it. What would
// cut an entry short lands it first (a dish's reset, the piece laid again, a
// kitchen moving the piece), else a piece stopped partway stays up in the
// air, and the next entry, starting where the piece stands, lands it there.
void landEntry(engine::Node* piece);
// Every entry under way among the dish's pieces landed.
void landEntries(engine::Node* dish);

// A part popping onto its dish's origin: from scale 0 it grows tall to
// (1, 1.2) in 0.24 s and settles in 0.06 s, hopping `height` once in place
// 0.15 s in; each piece `stagger` after the one before.
struct Pop {
    float stagger = 0, height = 30;
};
PartEntry popsIn(const Pop& pop = {});
// A piece that rises `height` over `up` while it grows in (plain) over
// `grow`, then drops back onto its place (or onto `lands`) over `drop`; each
// piece `stagger` after the one before.
struct Rising {
    float height = 0, up = 0, grow = 0, drop = 0, stagger = 0;
    std::optional<engine::Vec2> lands{};
};
PartEntry risesIn(const Rising& rising);
// The same from the dish's origin, dropping onto `lands` (else the origin).
PartEntry springsOn(Rising rising);
// The pieces not placed yet (action step 0) springing on as `springsOn`
// has it, each counted as placed.
PartEntry landsOnce(const Rising& rising);
// A part hopping onto its dish: from scale 0 at `at` it rises `height` over
// 0.1 s while it grows to `peak`, then settles back over 0.1 s.
struct HopOn {
    float stagger = 0, peak = 1, height = 30;
    engine::Vec2 at{};
};
PartEntry hopsOn(const HopOn& hop = {});
// A piece growing in (plain) over `grow` while it hops `height` once in
// place over `time`, `delay` after it starts.
struct GrowHop {
    float grow = 0, height = 0, time = 0.2f, delay = 0;
};
PartEntry growsHopping(const GrowHop& hop);
// A part sliding down from `above` onto its place over 0.2 s, each piece
// `stagger` after the one before.
struct SlideDown {
    float above = 0, stagger = 0;
    Easing ease = Easing::Plain;
};
PartEntry slidesDown(const SlideDown& slide);
// A part hopping from where it stands onto its dish's centre: from scale 0
// it grows (eased) to full size over 0.1 s while it jumps there, 30 high
// over 0.2 s; each piece `stagger` after the one before.
PartEntry hopsToCentre(float stagger = 0);
// A portion popping onto its dish: from scale 0 it grows (eased) to full
// size over 0.2 s while it hops 20 high in place over 0.3 s; each piece
// `stagger` after the one before.
PartEntry portionPops(float stagger = 0);
// A part snapping onto its dish: at scale 0 until its wait is over, then at
// 1.2 at once, settling back in 0.1 s; each piece `stagger` after the one
// before.
PartEntry snapsIn(float stagger = 0);
// A part appearing whole on its dish: hidden until `wait` is over, then
// shown at full size at once.
PartEntry appearsAfter(float wait);
// The pieces not present yet dropping from `above` their place `at` onto
// it over `time`, each `stagger` after the one before, waiting seen where
// they start.
struct DropOnto {
    engine::Vec2 at{};
    float above = 0, time = 0, stagger = 0;
};
PartEntry dropsOnto(const DropOnto& drop);
// A part arriving at its dish's origin: hidden at scale 0 until its wait is
// over, then up to scale 1 in 0.08 s (eased as asked) with one hop of 20.
PartEntry arrives(Easing ease = Easing::BackOut);
// A fill swelling from (0.9, 0.3) to (0.9, 1.1), squashing to (1.1, 0.9)
// and settling, 0.1 s each, sine-eased.
PartEntry swellsAndSquashes();
// A part landing with a turn: it grows (plain) to 1.2 in 0.2 s and settles in
// 0.1 s while it turns from -20 to 20 in 0.2 s and upright in 0.1 s, hopping
// 50 high over 0.2 s from 0.1 s on.
PartEntry landsTurning();

// How a dish answers a part laid on it.
enum class DishAnswer {
    TapEffect,  // the tap effect's squash (none while the dish already moves)
    // To (0.8 s, 1.2 s), (1.2 s, 0.8 s) and back to its rest scale s, 0.1 s
    // each, once for each piece the part showed.
    EachPiece,
};
// Plays the answer on a dish that took `pieces` pieces of a part; `rest` is
// its rest scale.
void answerDish(MSSprite* dish, DishAnswer answer, int pieces, float rest);
// The dish's pieces shown so far (children whose action step is above 0).
int piecesShown(const MSSprite* dish);

// What a topping tap plays: the storage's hop and the part's entry, or the
// kitchen's own look of the part where it draws one (which then also marks
// the part present).
struct ToppingMotion {
    StorageHop hop{};
    PartEntry entry{};
    DishAnswer dish = DishAnswer::TapEffect;
    std::function<void(MSSprite* dish)> look{};
    // Further groups of the storage's pieces that hop together with the
    // first, each with its own waits.
    std::vector<StorageHop> moreHops{};
};

// A layer put on a dish from its storage: each piece grows in (eased) over
// 0.2 s while it hops 20 high in place over 0.3 s, 0.05 s after the one
// before; the storage's pieces not named "NoJump" bounce 0.03 s apart with
// their own squash.
inline const ToppingMotion kHoppingLayerMotion{.hop = squashingHop(0.03f, "NoJump"),
                                               .entry = portionPops(0.05f)};
