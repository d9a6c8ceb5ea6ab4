#pragma once

#include <string>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/value.h"
#include "trucks/framework/tap_motions.h"

class TruckConfig;

// Looks that kitchens give their slots and sheets, the same in every truck.

// "stem<n>.png".
std::string numbered(const char* stem, int n);
// The names stem<from>.png .. stem<to>.png, in order.
std::vector<std::string> numberedNames(const char* stem, int from, int to);
// A frame loop over stem<from>.png .. stem<to>.png, `delay` a frame, for ever.
engine::Action* frameLoop(const char* stem, int from, int to, float delay = 0.1f);

// The slot's MSSprite children with that tag, in child order.
std::vector<MSSprite*> childrenTagged(engine::Node* parent, int tag);
// The first child with that tag (a dish's part, a slot's food); null when none.
MSSprite* pieceOf(engine::Node* parent, int tag);

template <class F>
void forChildren(engine::Node* parent, int tag, F f) {
    for (engine::Node* child : parent->getChildren())
        if (child->getTag() == tag) f(child);
}

// Over the burn time the slot's cooked pieces fade out in its second half
// while its burnt pieces fade in; `cookedHold` (a share of the burn time)
// keeps the cooked pieces whole longer, the burnt ones showing under them.
void fadeToBurnt(MSSprite* slot, int cookedTag, int burntTag, float burnSeconds,
                 float cookedHold = 0.5f);
// The other turn to burnt: the cooked pieces stay whole while the burnt ones
// fade in over them in the second half of the burn time (a baked waffle
// that darkens in its machine).
void burntFadesOver(MSSprite* slot, int cookedTag, int burntTag, float burnSeconds);
// A cooker slot's usual turn from cooked to burnt: once cooked (and where
// it may burn) its cooked pieces stop and fade into its burnt ones over the
// burn time; once burnt, its steam stops and its smoke starts.
void cookedTurnsBurnt(MSSprite* slot, float burnSeconds, bool burning);
// The same for food whose cooked and burnt looks are children of its raw
// picture: the raw picture itself goes, its cooked look fades out over the
// second half of the burn time while its burnt look fades in.
void rawTurnsBurnt(MSSprite* raw, float burnSeconds);
// A slot's look while it cooks: its raw pieces, shown whole, fade out over
// `t` seconds while its cooked ones fade in (fadeInOver), all at scale 1.
void rawFadesToCooked(MSSprite* slot, float t);
// The same where the cooked pieces keep their looks (a pulse, a sizzle)
// while they fade into the burnt ones.
void cookedFadesToBurnt(MSSprite* slot, float burnSeconds, bool burning);
void burntStartsSmoke(MSSprite* slot);
// A piece that comes in over `t` seconds: its looks stopped, shown
// see-through, then faded in (food browning while it cooks).
void fadeInOver(engine::Node* piece, float t);
// The slot's cooked pieces of that tag, at full size, fade in over the cook
// time `t`.
void cookedFadesIn(engine::Node* slot, int cookedTag, float t);
// The burnt piece that flies to the dustbin: the first one, shown alone (the
// others hidden); the slot itself when it has none.
MSSprite* burntPiece(MSSprite* slot, int burntTag);
// The same where the cooked and burnt looks ride on the slot's pieces
// tagged `carrierTag` (raw food that carries its later looks): the first
// carried burnt piece, shown alone; the slot itself when none.
MSSprite* burntPieceIn(MSSprite* slot, int carrierTag, int burntTag);
// The slot's burnt pictures (tagged slot::kBurnt) unseen, at opacity 0, as a
// slot at rest shows them.
void burntUnseen(engine::Node* slot);
// Where a storage stands, what it is and which of its pictures it draws.
struct StoragePlace {
    engine::Vec2 at{};
    int z = 0;
    int identity = -1;
    int lockItem = -1;  // locked while this item is not owned; -1 none
    int first = 1;      // its own picture stem<first>.png
    // The pieces, by their pictures' numbers, that stay put when it hops:
    // they take the name `hop` keeps still (give the hop its station is
    // given; only its `stays` is read here).
    std::vector<int> still{};
    StorageHop hop = kFeedHop;
    // A plain storage is not marked ready and its pieces carry no numbers:
    // they stand at z 0, the first of them at `firstZ`, and its taps only
    // hop them (trucks 17 and 23).
    bool plain = false;
    int firstZ = 0;
    // Its pieces are laid by their lower-left corner at its origin (a piece
    // its own size covers it, and a hop that puts a piece back at (0, 0)
    // puts it home); else each is centred on it.
    bool byCorner = false;
};
// A storage (marked ready unless plain): its picture stem<first>.png with
// the layers stem<first+1>..stem<last> on it (centred, or by their corner),
// locked while its item is not owned. Kitchens build theirs in the play area (TruckLayer's
// storageOf).
MSSprite* storageOf(engine::Node* parent, TruckConfig* cfg, const char* stem, int last,
                    const StoragePlace& place);

// The squash of a plate, glass or storage whose home scale is `s`: to
// (0.8 s, 1.2 s), (1.2 s, 0.8 s) and back to s, 0.1 s each, `wait` s from now.
void squash(engine::Node* n, float s = 1, float wait = 0);
// The same squash wide side first: to (1.2 s, 0.8 s), (0.8 s, 1.2 s) and back
// to s, 0.1 s each.
void squashWide(engine::Node* n, float s = 1);
// A squash from the node's scale now, (sx, sy): to (1.15 sx, 0.85 sy),
// (0.85 sx, 1.15 sy) and back, 0.1 s each, beside whatever else it runs.
void squashFromNow(engine::Node* n);

// A kitchen's particle system from a file: the file cache forgets the file's
// parse when the kitchen is left (kitchenPlistParsed). Null when it cannot
// be made.
engine::ParticleSystem* kitchenParticles(const char* file);
// Where a particle system stands on its slot and how it starts.
struct EmitterPlace {
    engine::Vec2 at{};
    int z = 0;
    float scale = 1;
    int tag = -1;          // none
    bool running = false;  // else stopped until restarted
};
// A particle system (from a loaded definition or a kitchen's file) placed on
// a slot; null when it cannot be made.
engine::ParticleSystem* emitter(engine::Node* slot, const engine::ValueMap& data,
                                const EmitterPlace& place = {});
engine::ParticleSystem* emitter(engine::Node* slot, const char* file,
                                const EmitterPlace& place = {});
// The slot's particle system with that tag, a child of it or of one of its
// clipping nodes (particles shown only inside a picture); null when none.
engine::ParticleSystem* particlesTagged(engine::Node* slot, int tag);
// Restart or stop the slot's particle system with that tag, if it has one.
void restartParticles(engine::Node* slot, int tag);
void stopParticles(engine::Node* slot, int tag);
