/*
 * Gathers one reading of a scene, runs the chosen checks over it and returns their fault lines.
 * Building a view moves looping nodes to their rest pose, lists what is drawn and resolves the
 * option selectors to node pointers; the checks then read that shared state, and the view's end
 * puts the poses back. The node tree must therefore stay unchanged while a view lives. The helpers
 * at the end build the names that fault lines carry.
 */
#include "screen_check/screen_check.h"

#include <algorithm>

#include "engine/node.h"
#include "engine/node_query.h"
#include "screen_check/scene_reading.h"

namespace screen_check {

using namespace engine;

// The picture table is held by reference and must outlive the view, while the options are copied.
// The screen's name is built before the null test in the body, so screenName has to accept a null
// root.
ScreenView::ScreenView(Node* root, const PictureTable& pictures, const ScreenCheckOptions& options)
    : root(root),
      pictures(pictures),
      options(options),
      screen("screen " + screenName(root) + ": ") {
    if (!root) return;
    // Must come before the boxes are measured, or they would record a looping node in mid-swing.
    standAtRest(root, atRest_);
    drawn = drawnInOrder(root, !options.judgeInFlight);
    // Runs parallel to `drawn`: boxes[i] belongs to drawn[i].
    boxes.reserve(drawn.size());
    for (const Node* n : drawn) boxes.push_back(worldBoundingBox(n));
    // Each later shade overwrites the earlier one: with shades at 3 and 7, `first` ends at 7.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (isModal(drawn[i], pictures)) first = i;
    // `first` is 0 both without a shade and with one at index 0, so the first node is tested
    // separately.
    popup_ = first > 0 || (!drawn.empty() && isModal(drawn[0], pictures));
    for (const std::string& selector : options.uncoveredIn)
        for (Node* n : findNodes(root, selector, true)) uncovered_.push_back(n);
    for (const std::string& selector : options.mayCover)
        for (Node* n : findNodes(root, selector, true)) passing_.push_back(n);
    for (const std::string& selector : options.tapTargets)
        for (Node* n : findNodes(root, selector, true)) alsoTaps_.insert(n);
    for (const std::string& selector : options.shownOnly)
        for (Node* n : findNodes(root, selector, true)) shownOnly_.insert(n);
}

ScreenView::~ScreenView() {
    // Given back last stood first, so a node met twice ends as it was.
    for (auto it = atRest_.rbegin(); it != atRest_.rend(); ++it) it->first->setPose(it->second);
}

bool ScreenView::tapTarget(const Node* n) const {
    // Tested first, so shownOnly wins over a tapTargets match and over the table.
    if (shownOnly_.count(n)) return false;
    return alsoTaps_.count(n) > 0 || isTapTarget(n, pictures);
}

bool ScreenView::shownOnly(const Node* n) const { return shownOnly_.count(n) > 0; }

bool ScreenView::inUncoveredPart(const Node* n) const {
    for (const Node* part : uncovered_)
        if (part == n || isAncestor(part, n)) return true;
    return false;
}

bool ScreenView::mustBeUncovered(const Node* n) const { return popup_ || inUncoveredPart(n); }

bool ScreenView::mayCover(const Node* n) const {
    for (const Node* p : passing_)
        if (p == n || isAncestor(p, n)) return true;
    return false;
}

// The order here is the order of the fault lines. Default options give 17 checks: 5 basic, 5
// strict, 5 for looks, "names seen through" and "must be on screen".
std::vector<NamedCheck> checksFor(const ScreenCheckOptions& options) {
    std::vector<NamedCheck> checks{{"missing", checkMissingPictures},
                                   {"taps reached", checkTapsReached},
                                   {"taps uncovered", checkTapsUncovered},
                                   {"labels on screen", checkLabelsOnScreen},
                                   {"labels uncovered", checkLabelsUncovered}};
    if (options.strict)
        checks.insert(checks.end(), {{"taps on screen", checkTapsOnScreen},
                                     {"taps apart", checkTapsApart},
                                     {"names cut", checkNamesCut},
                                     {"names covered", checkNamesCovered},
                                     {"labels apart", checkLabelsApart}});
    if (options.looks)
        checks.insert(checks.end(), {{"capitals", checkCapitals},
                                     {"default looks", checkDefaultLooks},
                                     {"label contrast", checkLabelContrast},
                                     {"flat colour", checkFlatColour},
                                     {"names shown", checkNamesShown}});
    if (options.strict && options.looks)
        checks.push_back({"names seen through", checkNamesSeeThrough});
    // stationContents has no effect unless strict is on too.
    if (options.strict && options.stationContents)
        checks.push_back({"station contents", checkStationContents});
    if (options.clearMotion) checks.push_back({"clear motion", checkClearMotion});
    checks.push_back({"must be on screen", checkMustBeOnScreen});
    return checks;
}

Faults checkScreen(Node* root, const PictureTable& pictures, const ScreenCheckOptions& options) {
    if (!root) return {};
    // One view serves all the checks; its destructor restores the poses on return, and the faults
    // are plain strings that outlive it.
    const ScreenView v(root, pictures, options);
    Faults faults;
    for (const NamedCheck& check : checksFor(options))
        for (std::string& fault : check.check(v)) faults.push_back(std::move(fault));
    return faults;
}

// The node must not be null. Empty parts and a tag of -1 are left out, giving for example "Plate
// frame=dish.png tag=7".
std::string describeNode(const Node* n) {
    std::string out = n->getGameClassName().empty() ? n->getClassName() : n->getGameClassName();
    const std::string frame = n->getDisplayFrameName();
    const std::string text = n->getDisplayText();
    if (!frame.empty()) out += " frame=" + frame;
    if (!text.empty()) out += " text=\"" + text + "\"";
    if (!n->getName().empty()) out += " name=" + n->getName();
    if (n->getTag() != -1) out += " tag=" + std::to_string(n->getTag());
    return out;
}

// Climbs from the node itself to the root, so a resting child of a flying parent counts; null
// gives false.
bool isInFlight(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (flies(n)) return true;
    return false;
}

// Children without a game class are skipped: "Kitchen", "" and "Shop" give "Kitchen+Shop". If none
// has one, the root's own class name is used.
std::string screenName(Node* root) {
    std::string out;
    if (!root) return "no screen";
    for (Node* child : root->getChildren()) {
        const std::string& name = child->getGameClassName();
        if (name.empty()) continue;
        if (!out.empty()) out += "+";
        out += name;
    }
    return out.empty() ? root->getClassName() : out;
}

}  // namespace screen_check
