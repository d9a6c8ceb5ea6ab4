#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

class MSSprite;
namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

// The building blocks of the maps' scenery: placed pictures, skeletons and
// particles, and the idle animations the worlds share. Every random value is
// drawn once, when its animation is built, so an animation keeps its timing.
namespace mapart {

// A uniform draw in [lo, hi) from the shared engine, kept as a float.
float draw(float lo, float hi);

struct Placing {
    engine::Vec2 pos{};
    int z = 0;
    bool corner = false;          // position names the lower-left corner
    engine::Vec2 anchor{-1, -1};  // negative keeps the picture's own
    float scale = 1;
    bool flipX = false;
};

// A picture added to parent as placed.
MSSprite* picture(engine::Node* parent, const std::string& name, const Placing& placing);
// The same, placed by its corner on the parent's art (a layer of a stack).
MSSprite* overlay(engine::Node* parent, const std::string& name, int z,
                  engine::Vec2 anchor = {-1, -1});
// A skeleton at scale 1, playing its animation looping on track 1.
engine::Node* skeleton(engine::Node* parent, const std::string& skel, const std::string& atlas,
                       const std::string& animation, engine::Vec2 pos, int z, float scale = 1);
engine::Node* particles(engine::Node* parent, const std::string& plist, engine::Vec2 pos, int z);

// Runs the steps one after another, forever.
void forever(engine::Node* node, const std::vector<engine::FiniteTimeAction*>& steps);
engine::FiniteTimeAction* wait(float seconds);
engine::FiniteTimeAction* together(const std::vector<engine::FiniteTimeAction*>& parts);
engine::FiniteTimeAction* repeat(const std::vector<engine::FiniteTimeAction*>& steps,
                                 unsigned times);

// Frames "pattern" with first..last, frameSeconds each.
engine::FiniteTimeAction* frames(const std::string& pattern, int first, int last,
                                 float frameSeconds = 0.1f);
engine::FiniteTimeAction* frameList(const std::vector<std::string>& names,
                                    float frameSeconds = 0.1f);
// A fade down to low and back up, held low for hold seconds.
engine::FiniteTimeAction* flicker(float low, float fadeSeconds, float hold);

// The squash-and-leap of the shops' food: squash, rise by h, land, settle.
engine::FiniteTimeAction* jump(float h, float stepSeconds = 0.3f);
// Forever: rotate to -a1 over d1, then to +a2 over d2, drawn d1, a1, d2, a2.
void sway(engine::Node* node, float dLo, float dHi, float aLo = 1.5f, float aHi = 2.5f);
// Forever: rotate to -angle over d1 and to +angle over d2, drawn separately.
void rock(engine::Node* node, float angle, float dLo, float dHi);
// Forever: rotate to -angle and to +angle, one drawn duration for both.
void flutter(engine::Node* node, float angle, float dLo, float dHi);
// Forever: rotate to from then to to, seconds each.
void seesaw(engine::Node* node, float from, float to, float seconds);
// The donut tree's leaves: a drawn wait, then a quick double shake.
void leafShake(engine::Node* node);

// A stack of pictures on a base that hop one after another while the base
// squashes in step with the first.
struct Stack {
    std::string pattern{};  // "%d" names the base and the layers
    int baseNumber = 2;
    engine::Vec2 basePos{};  // by the base's corner, in the shop
    engine::Vec2 baseAnchor{};
    int first = 3, last = 5;
    float step = 0.07f;
    float rise = 35;
    float squash = 0.2466f;
    int tailLast = 0;  // the number the tail waits count to; 0 means last
    bool squashForever = true;
};
// Builds it on the shop and returns the base.
MSSprite* hoppingStack(engine::Node* shop, const Stack& stack);

// A ghost skeleton's round trip across the map, started anew forever.
struct GhostLeg {
    engine::Vec2 to;
    float seconds;
    engine::Vec2 scale{-100, -100};  // scaled together with the move; negative none
    int zBefore = -1000;             // a local z-order set before the leg
};
struct GhostFlight {
    const char* skel;
    const char* atlas;
    engine::Vec2 start;
    int z;
    int startOpacity = 0;  // before the first cycle; negative leaves it
    float startScale = 0;
    float waitLo = 0, waitHi = 0;  // a drawn wait at each start
    int zAtStart = -1000;
    float appearSeconds = 1.2f;
    engine::Vec2 appearScale{1, 1};
    std::vector<GhostLeg> legs;
};
engine::Node* ghost(engine::Node* parent, const GhostFlight& flight);
// The ghost that floats over the land and off to the right, from start at z
// (worlds 1, 2, 4 and 7).
GhostFlight landGhost(engine::Vec2 start, int z);

// Forever: move to (toX, y) over seconds, then back to the start at once.
void drift(engine::Node* node, float toX, float seconds);
// The night stars: a fade for a large star, a blink for a small one.
void twinkle(engine::Node* star, float largeAbove);
// A lotus bobbing up and down, each half over its own drawn time.
void bob(engine::Node* node);
// The ships of world 2 rolling on the waves.
void shipSway(engine::Node* node);
// The next arrow's call to move on.
void pulse(engine::Node* node);

}  // namespace mapart
