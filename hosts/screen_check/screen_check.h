#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/node_query.h"

// The screen check: a test tool the driver and the tests run over a scene to
// tell whether a person can use what it shows. The game never links it.
namespace screen_check {

using engine::Color4B;
using engine::HeldName;
using engine::Node;
using engine::Pose;
using engine::Rect;
using engine::ShownName;
using engine::Size;
using engine::Vec2;

// One line per fault, naming the screen, the node and what is wrong.
using Faults = std::vector<std::string>;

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
    // Drawn clear on purpose, as the asset list names it (the `through`
    // look): the game draws through it, so it may move unseen.
    bool clearOnPurpose = false;
    // Where its pixels are opaque, finer than the colour grid: a grid of
    // cellCols x cellRows cells over the picture, row by row from the top,
    // true where a cell's mean alpha is at least 200 (empty: unknown).
    int cellCols = 0, cellRows = 0;
    std::vector<bool> opaqueCells{};
    // Whether the cell at picture pixel (x, y), top-left origin, is opaque.
    bool opaqueCellAt(float x, float y) const;
};

// The pictures of an asset set by name (file or sheet-frame name). A file's
// rows are indexed as it is read (each checked, a bad one logged) and each
// is read again from the file the first time it is asked for, so the table
// holds only the pictures a run looks at: the asset set's 8,900 rows took
// 4.7 MB read whole. Not for two threads at once (find keeps what it reads).
class PictureTable {
public:
    // Reads "name TAB tap|modal|- TAB w h TAB x y w h;x y w h|-" lines, with
    // optionally "TAB default|-" (the default look), "TAB rrggbbaa,..." (the
    // colour grid), "TAB NAME|-" (the name it shows) and "TAB x y w h|-" (the
    // box the name is written in) after them (the asset generator's
    // pictures.tsv), and "TAB rrggbb rrggbb|-" (the colours of that name's
    // letters and of their outline, "-" for none) and "TAB H|-" (the height of
    // that name's capitals) and "TAB through|-" (drawn clear on purpose) and
    // "TAB COLSxROWS HEX|-" (the opaque cells). False when the file cannot be
    // read; a bad line is skipped with a log line. A later file's rows win
    // over the pictures of the same name read or added before. A file that
    // changes after it was read is logged where a row not yet read is asked
    // for, and its rows not yet read are unknown.
    bool loadFile(const std::string& path);
    void add(const std::string& name, PictureInfo info) { added_[name] = std::move(info); }
    const PictureInfo* find(const std::string& name) const;
    bool empty() const { return rows_.empty() && added_.empty(); }
    // The rows read from the files and kept; forgetting them bounds what a
    // long run holds (they are read again as asked for). What find gave
    // before is then gone: call it where no check is at work.
    std::size_t rowsRead() const { return read_.size(); }
    void forgetRowsRead() { read_.clear(); }
    // What each picture shows, for "shows=" selectors (node_query.h); the
    // table must outlive it.
    ShownName shownNames() const;
    // What each node holds, for "holds=" selectors: the name shown on the
    // picture `heldPicture` gives for it (a plate's dish as its order bubble
    // draws it); the table must outlive it.
    HeldName heldNames(std::function<std::string(const Node*)> heldPicture) const;

private:
    struct File {
        std::string path;
        int64_t size = 0, modified = 0;  // as read (modified in ns)
        mutable bool changedTold = false;
    };
    // A row not read yet: its name in names_ and where its line starts.
    struct Row {
        uint32_t nameAt = 0, nameSize = 0, file = 0, offset = 0;
    };
    std::string_view nameOf(const Row& row) const {
        return {names_.data() + row.nameAt, row.nameSize};
    }
    std::string names_;
    std::vector<Row> rows_;  // sorted by name, one per name
    std::vector<File> files_;
    // The rows read and kept, and the pictures added, by name.
    mutable std::unordered_map<std::string, PictureInfo> read_;
    std::unordered_map<std::string, PictureInfo> added_;
};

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
    std::vector<std::string> shownOnly{std::string("name=") + engine::kShownOnlyName};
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
    // what it carries are left out of the check, as if not drawn. A piece
    // that only endless loops move is judged at rest (ScreenView).
    bool judgeInFlight = true;
    // The least height, on the screen, of a capital of a name written on a
    // picture of a part uncoveredIn names or on a match of mustShowName
    // (with looks): a name drawn smaller is a fault (0: any size). Capitals
    // 9 px tall read at a glance; every kitchen's names stand at 6 px at
    // least, which this holds while the narrow glasses and the plates of
    // the back rows grow further.
    float leastCapital = 6.0f;
};

// A scene as the named checks read it, gathered once: what is drawn, in
// the order it is drawn (children with local z < 0, the node, the others;
// then stably by global z), from the topmost popup shade up, and which nodes
// take taps (a picture the table marks, a Button, a match of
// options.tapTargets, less the matches of options.shownOnly). Without
// options.judgeInFlight, a piece in flight is left out with what it carries.
// A piece that endless loops alone move (the key that shakes over a locked
// shop's key panel, burnt food's jitter) is no piece in flight: while the
// view lives it stands at its rest pose (ActionManager::getRestPose), and
// it is given back its pose when the view ends.
class ScreenView {
public:
    ScreenView(Node* root, const PictureTable& pictures, const ScreenCheckOptions& options = {});
    ~ScreenView();
    ScreenView(const ScreenView&) = delete;
    ScreenView& operator=(const ScreenView&) = delete;

    Node* root;
    const PictureTable& pictures;
    const ScreenCheckOptions options;
    // Every visible node in drawing order; the checks read from `first` on.
    std::vector<Node*> drawn;
    // Each drawn node's box on the stage (worldBoundingBox), as it stands in
    // the view: what a check reads first to pass over what lies elsewhere.
    std::vector<Rect> boxes;
    std::size_t first = 0;
    // "screen NAME: ", the start of each fault line.
    std::string screen;

    const Rect& view() const { return options.screen; }
    bool tapTarget(const Node* n) const;
    bool shownOnly(const Node* n) const;
    // Inside a part options.uncoveredIn names (a kitchen's play area).
    bool inUncoveredPart(const Node* n) const;
    // A tap target no opaque picture may cover: in a popup, above its shade,
    // or in a part options.uncoveredIn names.
    bool mustBeUncovered(const Node* n) const;
    // A match of options.mayCover, or carried by one (the tutorial's message).
    bool mayCover(const Node* n) const;

private:
    bool popup_ = false;
    // The looping pieces stood at rest, with the pose each is given back.
    std::vector<std::pair<Node*, Pose>> atRest_;
    std::vector<Node*> uncovered_, passing_;
    std::unordered_set<const Node*> alsoTaps_, shownOnly_;
};

// The named checks, one rule each, over what a view draws from its topmost
// shade up (visible nodes only). checkScreen runs those its options ask for.

// A picture the game asked for and could not find draws nothing (or a
// stand-in: Sprite::getMissingPicture) where a person looks for it.
Faults checkMissingPictures(const ScreenView& v);
// Each tap target whose centre (of what shows of it) is on the screen is the
// topmost tap target there.
Faults checkTapsReached(const ScreenView& v);
// No opaque picture (an opaque part of a picture, a skeleton's box, an opaque
// colour layer) drawn above a tap target of a popup, or of a part
// options.uncoveredIn names, covers its centre: its own children, a button's
// other parts and matches of options.mayCover excepted.
Faults checkTapsUncovered(const ScreenView& v);
// A tap target lies wholly on the screen, unless it is inside a scroll
// view's content, or what shows of it is large enough to press and carries
// its name.
Faults checkTapsOnScreen(const ScreenView& v);
// No two unrelated tap targets overlap or touch (what a finger aims at:
// their pictures' opaque parts); a storage's stacked stock is one station.
Faults checkTapsApart(const ScreenView& v);
// Each label with text that shows at all keeps its letters on the screen:
// one wholly off it is parked there, one in a scroll view's content may run
// past an edge its view scrolls it away from.
Faults checkLabelsOnScreen(const ScreenView& v);
// No two labels' letters overlap (a copy of the same text, a shadow, may).
Faults checkLabelsApart(const ScreenView& v);
// No opaque picture drawn above a label covers its text (with
// options.strict an inner grid of the box its laid-out lines take, else its
// centre), and with options.strict no unrelated tap target drawn above
// overlaps it.
Faults checkLabelsUncovered(const ScreenView& v);
// Each label's colour (or its outline's) has a contrast of at least 3:1
// against the colour drawn under its centre (the pictures' colour grids and
// colour layers below it, over the black the screen is cleared to).
Faults checkLabelContrast(const ScreenView& v);
// No visible picture on the screen is in the generator's default look.
Faults checkDefaultLooks(const ScreenView& v);
// No one flat colour covers most of the screen (an opaque blank picture
// drawn over the play): of a grid of points, at most kFlatShare show the
// same colour, as the colour grids compose it.
Faults checkFlatColour(const ScreenView& v);
// Each visible match of options.mustShowName on the screen is a picture that
// writes a name (pictures.tsv's shows column).
Faults checkNamesShown(const ScreenView& v);
// The name a picture writes on itself (a station's, a dish's, a goal's) is
// not cut by the screen's edge, unless the picture is inside a scroll view's
// content or wholly off the screen.
Faults checkNamesCut(const ScreenView& v);
// For a picture of a part options.uncoveredIn names, no run of its name as
// wide as half a capital (columns across the box it is written in, each lost
// where four of its nine points are hidden) is under opaque pictures
// drawn above it: another station, a rim, a counter's edge, a cooking dial
// (judged whole once it runs), its own food; where a picture's pixels are
// opaque (pictures.tsv's solid parts and opaque cells). A storage's stock
// stacked on it, another of its family writing the same name (but for its
// solid parts), pieces in flight or still growing into place and matches of
// options.mayCover do not count.
Faults checkNamesCovered(const ScreenView& v);
// For such a picture, the see-through pictures drawn above its name (its
// food, a glow, oil) leave a 3:1 contrast between its letters and their
// outline (the colour grids laid over both, pictures.tsv giving the colours).
Faults checkNamesSeeThrough(const ScreenView& v);
// Each name a settled picture of a part options.uncoveredIn names, or a
// match of options.mustShowName, writes on itself stands with capitals at
// least options.leastCapital tall (pictures.tsv's capital height at the
// picture's scale on the screen).
Faults checkCapitals(const ScreenView& v);
// Each visible match of options.mustBeOnScreen lies on the screen.
Faults checkMustBeOnScreen(const ScreenView& v);
// What the stations of the parts options.uncoveredIn names (a kitchen's play
// area) hold: a picture a station carries (its food, its oil) drawn mostly
// outside the station (its picture and the fixed parts, options.stationParts,
// that draw its body round it: a fryer's frame), or an emitter it carries
// starting outside it: only steam, smoke and flames (an emitter whose
// particles leave upwards with nothing pulling them down), which rise from
// the food, and a pour (particles leaving downwards and falling) may start
// above it; bubbles stand on it. A tap target a station carries is a station
// of its own; its parts and its face (a skeleton) are no food; pieces in
// flight are passed over.
Faults checkStationContents(const ScreenView& v);
// Each visible picture an action runs on (a jitter, a swing, a fade, a frame
// animation, a bar run down) whose picture the asset set draws clear
// (drawnClear): a person sees nothing of it move. A picture wholly outside
// the view (an anchor parked off the screen) is seen by nobody either way.
Faults checkClearMotion(const ScreenView& v);

// One named check: the rule its faults break (a pending list's key starts
// with it) and the check.
struct NamedCheck {
    const char* rule;
    Faults (*check)(const ScreenView&);
};
// The named checks checkScreen runs for these options, in its order.
std::vector<NamedCheck> checksFor(const ScreenCheckOptions& options);

// Whether a person can use what the scene shows, as drawn: the named checks
// above, always those of tap targets' reach and cover, labels on the screen
// and uncovered, missing pictures and options.mustBeOnScreen; with
// options.strict (the default) those of tap targets on the screen and apart,
// labels apart, names cut and, in the parts options.uncoveredIn names, names
// covered; with options.looks (the default) default looks, label contrast,
// flat colour, names shown, capitals and, with strict, names seen through;
// with strict and options.stationContents, the stations' contents; with
// options.clearMotion, clear motion. Returns one line per fault; empty when
// the screen passes.
Faults checkScreen(Node* root, const PictureTable& pictures,
                   const ScreenCheckOptions& options = {});

// A rectangle of a picture's pixels (top-left origin, as the table stores
// them) in world coordinates, the picture drawn at n's content size.
Rect pictureToWorld(const Node* n, const PictureInfo& info, const Rect& r);

// Whether the asset set draws a picture clear: a speck under 3 px a side (a
// part whose art is left out), or every cell of its colour grid see-through
// (an overlay).
bool drawnClear(const PictureInfo& info);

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

}  // namespace screen_check
