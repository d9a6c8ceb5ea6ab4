#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

class WorldMap;
namespace engine {
class Sprite;
}

// One map design drives all ten worlds; everything a world does differently
// is a value of its row here.

// Which hit targets a tap tries first.
enum class TapOrder { ShopsFirst, ArrowsFirst };
// Where the unlock celebration's particle burst goes, relative to the overlay.
enum class BurstAt { Overlay, OverlayCentre, LeftOfOverlay };
// What the next arrow does once the keys suffice.
enum class NextArrowAction { NextWorld, WorldChooser };

// Adds a shop's pieces: the open-shop decorations, or the surroundings that
// some shops show in both states.
using ShopHook = void (*)(WorldMap& map, engine::Sprite* shop);

struct TruckSlot {
    int truck;
    engine::Vec2 shopPos;
    int shopZ;
    engine::Vec2 shopAnchor;
    const char* openImage;
    const char* lockImage;  // also the celebration overlay's picture
    engine::Vec2 boardPos;
    engine::Vec2 keyPanelPos;
    engine::Vec2 overlayPos;
    ShopHook decorate;
    ShopHook surroundings;  // null for most shops
};

struct ArrowSlot {
    bool present;
    engine::Vec2 pos;
    int z;
    float scale;
    float lowerByHeight;  // world 1 stands its arrow on a point half its height down
};

struct BoardStyle {
    float labelSize;
    engine::Size labelBox;
    float lineSpacing;  // 0 keeps the label's own
    int raisedBoard;    // index of the board with a z of its own, -1 none
    int raisedZ;
    const char* logTag;  // "T1" writes the board log lines, null none
};

struct KeyPanelStyle {
    float lightFrameSeconds;
    engine::Vec2 keyPos;
    float labelSize;
    engine::Size labelBox;
    float labelShiftX;
};

struct WorldRow {
    int world;
    std::vector<TruckSlot> slots;  // member order, which is also the tap order
    std::vector<int> buildOrder;   // slot indices, as CreateAll calls the builders
    std::vector<int> refreshOrder;
    bool cornerPlaced;   // shops, their pieces and the arrows by their lower-left corner
    bool overlayCorner;  // the celebration overlay likewise
    BurstAt burst;
    bool firstShopLockTest;  // only world 1's first shop can be locked
    bool giftForFirstTruck;
    int pulseTruck;  // the next world's first truck; 0 none
    TapOrder tapOrder;
    NextArrowAction nextArrowAction;
    ArrowSlot nextArrow;
    ArrowSlot prevArrow;
    BoardStyle boards;
    KeyPanelStyle keyPanel;
    const char* background;
    int backgroundZ;
    void (*scenery)(WorldMap& map);     // decorations and, at their place, the arrows
    void (*afterShops)(WorldMap& map);  // art that lies above the shops; may be null

    int firstTruck() const { return slots.front().truck; }
    int lastTruck() const { return slots.back().truck; }
    // The slot of a truck of this world, or -1.
    int slotOf(int truck) const;
};

// Worlds 1 to 10; an unknown number gives world 1's row.
const WorldRow& worldRow(int world);
