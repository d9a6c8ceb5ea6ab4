#pragma once

#include <string>

#include "core/ms_sprite.h"

// Small helpers for building a kitchen's sprites, the same in every truck.

// Whether the player owns a kitchen item or recipe of the truck (level 1+).
bool owned(int truck, int id);
// The centre of a node in its own space.
engine::Vec2 centreOf(engine::Node* n);
// A child centred on its parent, with a part tag (-1 none).
MSSprite* layerOn(MSSprite* parent, const std::string& picture, int z = 0, int tag = -1,
                  bool visible = true);
// A child laid over its parent from the parent's lower-left corner (its
// anchor ignored), with a part tag (-1 none).
MSSprite* overlayOn(MSSprite* parent, const std::string& picture, int z = 0, int tag = -1,
                    bool visible = true);
// Shows a part and counts it present (its action step goes up by one).
void showPart(MSSprite* part);
// A station sprite: its picture, slot index and identity.
MSSprite* stationSprite(engine::Node* parent, const std::string& picture, const engine::Vec2& pos,
                        int z, int index, int identity, float scale = 1);
// Keeps a storage whose item is not owned out of play (hidden, opacity 254).
void lockStation(MSSprite* s);
// A skeleton child from NAME.skel and NAME.atlas looping its "animation".
engine::Node* loopingSkeleton(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                              float scale, int z);
