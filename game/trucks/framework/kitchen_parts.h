#pragma once

#include <string>

#include "core/ms_sprite.h"

class TruckConfig;

// Small helpers for building a kitchen's sprites, the same in every truck.

// Whether the player owns a kitchen item or recipe of the truck (level 1+).
bool owned(int truck, int id);
// The centre of a node in its own space.
engine::Vec2 centreOf(engine::Node* n);
// How a layer stands on its parent: its z, its part tag, whether shown.
struct LayerPlace {
    int z = 0;
    int tag = -1;  // none
    bool visible = true;
};
// A child centred on its parent.
MSSprite* layerOn(MSSprite* parent, const std::string& picture, const LayerPlace& place = {});
// Where a layer placed by its corner stands on its parent.
struct CornerPlace {
    engine::Vec2 at{};  // its lower-left corner in the parent
    int z = 0;
    int tag = -1;  // none
    bool visible = true;
    engine::Vec2 anchor{0.5f, 0.5f};  // the pivot it turns and scales about
};
// A layer placed by its lower-left corner at `at` in its parent (at (0, 0) a
// picture of the parent's size covers it), its action step 0; the anchor
// only pivots it (its turns and scales).
MSSprite* cornerLayer(MSSprite* parent, const std::string& picture, const CornerPlace& place = {});
// Shows a part and counts it present (its action step goes up by one).
void showPart(MSSprite* part);
// From now on the node turns and grows about this point of its picture;
// the picture stays where it lies.
void pivotAt(engine::Node* node, const engine::Vec2& anchor);
// Where a layer that covers its parent from the centre stands, at scale 1,
// for its own pivot: its home after pivotAt.
engine::Vec2 pivotedHome(const engine::Node* layer);
// A content layer starting its part of a station's run: its actions stopped,
// shown at `at` at full scale with the opacity given.
void restartLayer(engine::Node* layer, const engine::Vec2& at, int opacity);
// Where a station sprite stands and what it is.
struct StationPlace {
    engine::Vec2 at{};
    int z = 0;
    int index = 0;  // its slot in its row
    int identity = -1;
    float scale = 1;
};
// A station sprite: its picture, slot index and identity.
MSSprite* stationSprite(engine::Node* parent, const std::string& picture,
                        const StationPlace& place);
// Keeps a storage whose item is not owned out of play (hidden, opacity 254).
void lockStation(MSSprite* s);
// A skeleton child from NAME.skel and NAME.atlas looping its "animation".
engine::Node* loopingSkeleton(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                              float scale, int z);
