#pragma once

#include "core/double_tap.h"
#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "trucks/framework/truck_layer.h"

// Pieces the framework's small fixture kitchens share.
namespace fixturekitchen {

// A plain 100 x 100 sprite at `at` with its identity, added to `parent`.
inline MSSprite* box(engine::Node* parent, int identity, const engine::Vec2& at) {
    MSSprite* s = MSSprite::create();
    s->setContentSize(engine::Size(100, 100));
    s->setPosition(at);
    s->setAll(0, identity, false, false, false, 0, -1);
    parent->addChild(s);
    return s;
}

// A hidden part child of `dish` with the tag.
inline MSSprite* hiddenPart(MSSprite* dish, int tag) {
    MSSprite* part = box(dish, -1, engine::Vec2(50, 50));
    part->setTag(tag);
    part->setVisible(false);
    return part;
}

// A tap on a station as the touch router hands it on, as the second of a
// double tap or not.
inline void tapStation(TruckLayer* kitchen, MSSprite* s, bool doubleTap = false) {
    if (doubleTap)
        doubletap::mark();
    else
        doubletap::clear();
    kitchen->startAction(s);
    doubletap::clear();
}

}  // namespace fixturekitchen
