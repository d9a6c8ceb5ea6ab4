#pragma once

#include <initializer_list>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "engine/node.h"

// A station drawn as a stack of numbered pictures (picture 1 the station,
// 2, 3, ... its layers) and the small looks its pieces run.

// Layers stem<from>.png .. stem<to>.png, each placed by its lower-left
// corner at the station's origin, z 1, tag 101, shown, turning and growing
// about `anchor`. Index k of the result is picture from + k.
std::vector<MSSprite*> stackLayers(MSSprite* station, const char* stem, int from, int to,
                                   const engine::Vec2& anchor = {0.5f, 0.5f});
// Gives the layer a tag and hides it (a part shown later by tag).
MSSprite* tagged(MSSprite* layer, int tag);
// The station's layers with these picture numbers (its children are
// pictures 2, 3, ... in order) stay still when its children hop: they take
// the name its hop keeps still.
void stayStill(engine::Node* station, std::initializer_list<int> numbers,
               const char* name = "NotJump");
// The same numbering: the layers that hop when the storage is tapped (named
// "Jump"); `numbers` empty: every layer.
void hopping(engine::Node* station, std::initializer_list<int> numbers = {});
// A piece made ready for a run: its actions stopped, shown at the opacity.
void prepare(engine::Node* n, int opacity);
// For ever: every `every` s a glide to an offset drawn in [-range, range]
// on each axis (a frying piece's nudge).
void nudge(engine::Node* n, int range, float every);
// For ever: a wait of `every` s, then a glide over `every` s to an offset
// drawn afresh in [-range, range) on each axis (a cooking piece's jitter).
void jitter(engine::Node* n, float range, float every);
