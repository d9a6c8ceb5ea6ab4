/*
 * Builds and adjusts the sprites a kitchen is made of: layers, station sprites and a looping
 * skeleton are created, added to the parent given and, apart from locking, left for the caller to
 * drive. Two ways of placing run through the code, centred by anchor or by lower-left corner, and
 * the pivot helpers depend on which was used. The action step of a part serves as its count of
 * being put on, starting at 0 and raised when it is shown.
 */
#include "trucks/framework/kitchen_parts.h"

#include "core/item.h"
#include "core/truck_config.h"
#include "engine/skeleton.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"

bool owned(int truck, int id) { return getItemLevel(truck, id) > 0; }

engine::Vec2 centreOf(engine::Node* n) {
    return engine::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2);
}

MSSprite* layerOn(MSSprite* parent, const std::string& picture, const LayerPlace& place) {
    const engine::Size size = parent->getContentSize();
    MSSprite* s =
        createTPSprite(parent, picture, engine::Vec2(size.width / 2, size.height / 2), place.z);
    if (place.tag >= 0) s->setTag(place.tag);
    s->setVisible(place.visible);
    return s;
}

// Moving the anchor alone would shift the picture, so the position moves by the same share of the
// scaled size. For a node 60 high at scale 1, going from anchor y 0.5 to 0 lowers the position by
// 30 and the picture stays put. Rotation is not part of the sum, so call it while the node is
// unturned.
void pivotAt(engine::Node* node, const engine::Vec2& anchor) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 moved = anchor - node->getAnchorPoint();
    node->setAnchorPoint(anchor);
    if (node->isIgnoreAnchorPointForPosition()) return;  // placed by its corner: it stays
    node->setPosition(node->getPosition() +
                      engine::Vec2(moved.x * size.width * node->getScaleX(),
                                   moved.y * size.height * node->getScaleY()));
}

// With parent and layer both 200 wide and anchor x 0.25, the result is 100 - 0.25 * 200 = 50. The
// layer must already have a parent.
engine::Vec2 pivotedHome(const engine::Node* layer) {
    const engine::Size parent = layer->getParent()->getContentSize();
    const engine::Size size = layer->getContentSize();
    const engine::Vec2 a = layer->getAnchorPoint();
    return engine::Vec2(parent.width / 2 + (a.x - 0.5f) * size.width,
                        parent.height / 2 + (a.y - 0.5f) * size.height);
}

void showPart(MSSprite* part) {
    // A fade still running would go on changing the opacity set next.
    part->stopAllActions();
    part->setOpacity(255);
    part->setVisible(true);
    part->setActionStep(part->getActionStep() + 1);
}

void restartLayer(engine::Node* layer, const engine::Vec2& at, int opacity) {
    layer->stopAllActions();
    layer->setPosition(at);
    layer->setOpacity(static_cast<uint8_t>(opacity));
    layer->setVisible(true);
    layer->setScale(1);
}

MSSprite* stationSprite(engine::Node* parent, const std::string& picture,
                        const StationPlace& place) {
    MSSprite* s = createTPSprite(parent, picture, place.at, place.z);
    s->setScale(place.scale);
    s->setAll(place.index, place.identity, false, false, false, 0, -1);
    return s;
}

MSSprite* cornerLayer(MSSprite* parent, const std::string& picture, const CornerPlace& place) {
    MSSprite* part = MSSprite::create(picture);
    // With this flag the position means the lower-left corner whatever the anchor is, which is why
    // pivotAt leaves such a layer's position alone.
    part->setIgnoreAnchorPointForPosition(true);
    part->setAnchorPoint(place.anchor);
    part->setPosition(place.at);
    part->setActionStep(0);
    part->setVisible(place.visible);
    parent->addChild(part, place.z, place.tag);
    return part;
}

void lockStation(MSSprite* s) {
    s->setVisible(false);
    s->setOpacity(kLockedSlotOpacity);
}

engine::Node* loopingSkeleton(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                              float scale, int z) {
    auto* s = engine::SkeletonAnimation::createWithFile(name + ".skel", name + ".atlas", 1.0f);
    s->setPosition(at);
    s->setScale(scale);
    s->setAnimation(0, "animation", true);
    parent->addChild(s, z);
    return s;
}
