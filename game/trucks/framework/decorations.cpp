/*
 * Places a table of scenery rows and returns one entry per row, nulls included, so a row's index
 * in the table is also its index in the result. Each row is given a parent, built as a sprite or a
 * skeleton, adjusted, and only then handed to its idle look.
 */
#include "trucks/framework/decorations.h"

#include <string_view>

#include "core/ms_sprite.h"
#include "engine/log.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"

using namespace engine;

namespace {

constexpr std::string_view kSkeleton = ".skel";

Node* parentOf(const DecorRow& row, std::size_t index, Node* scene, Node* playArea,
               const std::vector<Node*>& placed) {
    if (row.parent.row == kOnScene.row) return scene;
    if (row.parent.row == kOnPlayArea.row) return playArea;
    // Row 4 may hang on row 3, but not on itself or on row 5. If the earlier row was not placed,
    // its null comes back here and this row is left out too, without a log line.
    if (row.parent.row >= 0 && std::size_t(row.parent.row) < index) return placed[row.parent.row];
    log("decorations: row %zu (%s) names no earlier row as its parent", index, row.picture);
    return nullptr;
}

Node* place(const DecorRow& row, Node* parent) {
    const std::string_view picture = row.picture;
    const Vec2 at = row.parent.fromCentre ? centreOf(parent) + row.at : row.at;
    Node* n = nullptr;
    if (picture.ends_with(kSkeleton)) {
        // The ending is cut off, so "NAME.skel" is passed on as "NAME".
        n = skeletonOn(parent, std::string(picture.substr(0, picture.size() - kSkeleton.size())),
                       at, row.z);
    } else {
        MSSprite* s = MSSprite::create(row.picture);
        s->setPosition(at);
        parent->addChild(s, row.z);
        if (row.flip == Flip::Picture) s->setFlippedX(true);
        n = s;
    }
    // A skeleton keeps its own anchor unless the row names one.
    if (row.anchor.x != kCentred.x || row.anchor.y != kCentred.y || row.anchor.corner)
        n->setAnchorPoint(Vec2(row.anchor.x, row.anchor.y));
    if (row.anchor.corner) n->setIgnoreAnchorPointForPosition(true);
    if (row.scale != 1) n->setScale(row.scale);
    // Comes after the uniform scale and overrides x alone: a scale of 2 ends as -2 across and 2
    // up.
    if (row.flip == Flip::Scale) n->setScaleX(-row.scale);
    if (row.rotation != 0) n->setRotation(row.rotation);
    return n;
}

}  // namespace

void parkedDustbin(Node* dustbin) {
    // A null node, or one that is not an MSSprite, is left as it is.
    if (auto* sprite = dynamic_cast<MSSprite*>(dustbin))
        sprite->setAll(0, 0, false, false, false, 0, -1);
}

std::vector<Node*> placeDecorations(Node* scene, Node* playArea, std::span<const DecorRow> rows) {
    std::vector<Node*> placed;
    placed.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DecorRow& row = rows[i];
        Node* parent = parentOf(row, i, scene, playArea, placed);
        Node* n = parent ? place(row, parent) : nullptr;
        // Runs last, so the idle look starts from the row's final position, scale and rotation.
        if (n && row.idle) row.idle(n);
        placed.push_back(n);
    }
    return placed;
}
