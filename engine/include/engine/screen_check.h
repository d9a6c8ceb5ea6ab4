#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/geometry.h"
#include "engine/node_query.h"

namespace engine {

class Node;

// What the screen check knows of a picture: whether the game takes taps on
// it, and where it is opaque (rectangles in the picture's pixels, top-left
// origin, as an image is stored).
struct PictureInfo {
    bool tapTarget = false;
    // A popup's full-screen shade: nothing drawn under it is checked.
    bool modal = false;
    Size size{};
    std::vector<Rect> opaque{};
    // Drawn in the asset generator's default look: a box with its name,
    // a picture nobody chose a look for.
    bool defaultLook = false;
    // The picture's mean colour in a kColourGrid x kColourGrid grid of
    // cells, row by row from the top (empty: unknown, seen as clear).
    std::vector<Color4B> colours{};
    static constexpr int kColourGrid = 5;
    // The name written on it, as a person reads it (empty: none), and the
    // box it is written in, in the picture's pixels, top-left origin (empty:
    // unknown).
    std::string shows{};
    Rect caption{};
    // The colours that name is written in: its letters and their outline
    // (alpha 0: none; both 0: unknown).
    Color4B ink{0, 0, 0, 0};
    Color4B inkOutline{0, 0, 0, 0};
    // The height of a capital of that name, in the picture's pixels (its
    // smallest line's; 0: unknown).
    float capital = 0;
};

// The pictures of an asset set by name (file or sheet-frame name).
class PictureTable {
public:
    // Reads "name TAB tap|modal|- TAB w h TAB x y w h;x y w h|-" lines, with
    // optionally "TAB default|-" (the default look), "TAB rrggbbaa,..." (the
    // colour grid), "TAB NAME|-" (the name it shows) and "TAB x y w h|-" (the
    // box the name is written in) after them (the asset generator's
    // pictures.tsv), and "TAB rrggbb rrggbb|-" (the colours of that name's
    // letters and of their outline, "-" for none) and "TAB H|-" (the height of
    // that name's capitals). False when the file cannot be read; a bad
    // line is skipped with a log line.
    bool loadFile(const std::string& path);
    void add(const std::string& name, PictureInfo info) { pictures_[name] = std::move(info); }
    const PictureInfo* find(const std::string& name) const;
    bool empty() const { return pictures_.empty(); }
    // What each picture shows, for "shows=" selectors (node_query.h); the
    // table must outlive it.
    ShownName shownNames() const;
    // What each node holds, for "holds=" selectors: the name shown on the
    // picture `heldPicture` gives for it (a plate's dish as its order bubble
    // draws it); the table must outlive it.
    HeldName heldNames(std::function<std::string(const Node*)> heldPicture) const;

private:
    std::unordered_map<std::string, PictureInfo> pictures_;
};

// The name a game gives a node that shows a tapped picture without taking
// taps itself (ScreenCheckOptions::shownOnly).
inline constexpr const char* kShownOnlyName = "ShownOnly";

struct ScreenCheckOptions {
    Rect screen{0, 0, 1136, 640};
    // Selectors whose visible matches must lie wholly on the screen.
    std::vector<std::string> mustBeOnScreen;
    // Selectors whose visible matches are tap targets too: a picture the
    // game taps on one screen and only shows on others (the table cannot say).
    std::vector<std::string> tapTargets;
    // Selectors of pictures the game only shows, though the same picture is a
    // tap target elsewhere (the glass a jug pours into, beside the row of
    // glasses that take taps): no tap target, and its name is not held to
    // what is drawn over it. A game names such a node kShownOnlyName.
    std::vector<std::string> shownOnly{std::string("name=") + kShownOnlyName};
    // The closer look (below); off, only centres are checked.
    bool strict = true;
    // Pictures in the generator's default look, labels that do not stand
    // out from what lies under them, a screen one flat colour covers, and
    // a match of mustShowName that writes no name are faults.
    bool looks = true;
    // Selectors of the parts of a screen (a kitchen's play area) whose tap
    // targets no opaque picture may cover; a popup's, drawn above its shade,
    // are held to it always.
    std::vector<std::string> uncoveredIn;
    // Selectors of pictures drawn over the play on purpose for a moment (the
    // tutorial's message), which may cover those tap targets.
    std::vector<std::string> mayCover;
    // Selectors whose visible matches must be pictures that write a name a
    // person reads them by (an order bubble's dishes), with options.looks.
    std::vector<std::string> mustShowName;
    // What the stations of the parts uncoveredIn names hold is judged too
    // (checkStationContents), a kitchen as it stands idle: in play a pour's
    // stream or a piece on its way stands over a station on purpose.
    bool stationContents = false;
    // Selectors of a station's own fixed parts (its front, its frame), which
    // stand where the station's art puts them: checkStationContents judges
    // what it cooks, not these.
    std::vector<std::string> stationParts;
    // A kitchen in its played states: a motion run on a picture drawn clear
    // is a fault too (checkClearMotion).
    bool clearMotion = false;
    // Off, a piece in flight (a node running a move, a jump or a curve, or
    // about to in its sequence: a coin flying to the goal; or a bare copy of
    // a picture that an action scales over it: a shop's celebration) and
    // what it carries are left out of the check, as if not drawn.
    bool judgeInFlight = true;
    // The least height, on the screen, of a capital of a name written on a
    // picture of a part uncoveredIn names or on a match of mustShowName
    // (with looks): a name drawn smaller is a fault (0: any size). Capitals
    // 9 px tall read at a glance; every kitchen's names stand at 6 px at
    // least, which this holds while the narrow glasses and the plates of
    // the back rows grow further.
    float leastCapital = 6.0f;
};

// Whether a person can use what the scene shows, as drawn (from the topmost
// popup shade up, when one shows):
// - each visible tap target (a picture the table marks, a Button, or a match
//   of options.tapTargets) whose
//   centre is on the screen is the topmost tap target at that centre;
// - each visible label with text that shows at all lies wholly on the
//   screen (one wholly off it is parked there; one inside a scroll view's
//   content may run past the edges, which the view clips), and no opaque picture
//   (an opaque part of a picture, a skeleton's box, an opaque colour layer)
//   drawn above it covers its centre;
// - each visible match of options.mustBeOnScreen lies on the screen;
// - no opaque picture drawn above a tap target of a popup (above its shade)
//   or of a part options.uncoveredIn names, that is neither the target nor
//   one of its own children (nor, for a button's picture, one of the
//   button's), covers the target's centre;
// and with options.strict (the default):
// - no part of a label's text (an inner grid of points of the box its
//   laid-out lines take, Label::getTextBounds) is under an opaque picture
//   drawn above it, and no unrelated tap target drawn above it overlaps it;
// - no two visible labels' texts overlap (a copy of the same text, a
//   shadow, may);
// - no two unrelated tap targets overlap or touch;
// - a tap target lies wholly on the screen, unless it is inside a scroll
//   view's content;
// - the name a picture writes on itself (a station's, a dish's, a goal's)
//   is not cut by the screen's edge, unless the picture is inside a scroll
//   view's content or wholly off the screen;
// - for a picture of a part options.uncoveredIn names (a kitchen's play
//   area), no part of that name (a grid of points across the box it is
//   written in) is under an opaque picture drawn above it (another station,
//   the next machine of a row, a rim, a counter's edge), other than its own
//   parts, what carries it, a nameless cooking dial (a picture carrying a
//   progress timer), a piece in flight and a match of options.mayCover; nor do the see-through
//   pictures drawn above it (its own food, a glow, oil) leave less than a 3:1 contrast between its
//   letters and their outline where they reach the eye (the colour grids laid over both,
//   pictures.tsv giving the name's colours);
// - with options.stationContents, what a station of such a part holds
//   stands on its picture (checkStationContents);
// - with options.clearMotion, no motion runs on a picture drawn clear
//   (checkClearMotion);
// and with options.looks (the default):
// - no visible picture on the screen is in the generator's default look;
// - each visible label's text colour (or its outline's) has a contrast of at
//   least 3:1 against the colour drawn under its centre (the pictures' colour
//   grids and colour layers below it, over the black the screen is cleared to);
// - no one flat colour covers most of the screen (an opaque blank picture
//   drawn over the play): of a grid of points, at most kFlatShare show the
//   same colour, as the colour grids compose it;
// - each visible match of options.mustShowName on the screen is a picture
//   that writes a name (pictures.tsv's shows column);
// - each name a settled picture of a part options.uncoveredIn names, or a
//   match of options.mustShowName, writes on itself stands, as drawn, with
//   capitals at least options.leastCapital tall (pictures.tsv's capital
//   height at the picture's scale on the screen).
// Returns one line per fault, naming the screen, the node and what covers
// it; empty when the screen passes.
std::vector<std::string> checkScreen(Node* root, const PictureTable& pictures,
                                     const ScreenCheckOptions& options = {});

// The strict look's faults of what the stations of the parts
// options.uncoveredIn names (a kitchen's play area) hold: a picture a station
// carries (its food, its oil) drawn mostly outside the station (its picture
// and the fixed parts, options.stationParts, that draw its body round it: a
// fryer's frame), or an emitter it carries starting outside it: only steam,
// smoke and flames (an emitter whose particles leave upwards with nothing
// pulling them down), which rise from the food, and a pour (particles leaving
// downwards and falling) may start above it; bubbles stand on it. A tap target a
// station carries is a station of its own; its parts and its face (a
// skeleton) are no food; pieces in flight are passed over. checkScreen
// includes these with options.stationContents.
std::vector<std::string> checkStationContents(Node* root, const PictureTable& pictures,
                                              const ScreenCheckOptions& options = {});

// A rectangle of a picture's pixels (top-left origin, as the table stores
// them) in world coordinates, the picture drawn at n's content size.
Rect pictureToWorld(const Node* n, const PictureInfo& info, const Rect& r);

// Whether the asset set draws a picture clear: a speck under 3 px a side (a
// part whose art is left out), or every cell of its colour grid see-through
// (an overlay).
bool drawnClear(const PictureInfo& info);

// The faults of pictures that move, or play frames, unseen: each visible
// picture an action runs on (a jitter, a swing, a fade, a frame animation, a
// bar run down) whose picture the asset set draws clear (a speck under 3 px a
// side, or pictures.tsv's colour grid wholly see-through). A kitchen is judged
// so in its played states: what its machines and scenery move must show. Given a view, a picture
// wholly outside it (an anchor parked off the screen) is seen by nobody either way and is left out.
std::vector<std::string> checkClearMotion(Node* root, const PictureTable& pictures,
                                          const Rect& view = Rect());

// The share of the screen's points one flat colour may show.
inline constexpr float kFlatShare = 0.6f;

// Whether a node, or a node that carries it, is in flight (see
// ScreenCheckOptions::judgeInFlight).
bool isInFlight(const Node* node);

// A node as a fault names it: its game class, frame, text, name and tag.
std::string describeNode(const Node* node);

// The game classes of root's children joined by "+": the name a fault gives
// the screen.
std::string screenName(Node* root);

}  // namespace engine
