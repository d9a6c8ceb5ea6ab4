#pragma once

#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/action.h"

// Small helpers for building a kitchen's sprites, the same in every truck.

// Whether the player owns a kitchen item or recipe of the truck (level 1+).
bool owned(int truck, int id);
// The centre of a node in its own space.
engine::Vec2 centreOf(engine::Node* n);
// A child centred on its parent, with a part tag (-1 none).
MSSprite* layerOn(MSSprite* parent, const std::string& picture, int z = 0, int tag = -1,
                  bool visible = true);
// Shows a part and counts it present (its action step goes up by one).
void showPart(MSSprite* part);
// A station sprite: its picture, slot index and identity.
MSSprite* stationSprite(engine::Node* parent, const std::string& picture, const engine::Vec2& pos,
                        int z, int index, int identity, float scale = 1);
// Keeps a storage whose item is not owned out of play (hidden, opacity 254).
void lockStation(MSSprite* s);

// "stem<n>.png".
std::string pictureNumbered(const char* stem, int n);
// The layers stem<from>.png .. stem<to>.png, each centred on the parent with the tag.
void addLayers(MSSprite* parent, const char* stem, int from, int to, int tag, bool visible,
               int z = 1);
// A frame loop over stem<from>.png .. stem<to>.png, for ever.
engine::Action* frameLoopOf(const char* stem, int from, int to, float delay = 0.1f);
// Calls f on every child with the tag.
template <class F>
void eachChildTagged(engine::Node* parent, int tag, F f) {
    for (engine::Node* child : parent->getChildren())
        if (child->getTag() == tag) f(child);
}
// A cooker slot's food over its burn time: the cooked picture fades out and
// the burnt one in, each over the second half.
void fadeCookedToBurnt(MSSprite* slot, float burnSeconds, int cookedTag, int burntTag);
// The burnt picture that flies to the dustbin (the first, shown alone), or
// the slot itself when it has none.
MSSprite* burntPictureOf(MSSprite* slot, int burntTag);
