#pragma once

#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"

class TruckLayer;
struct ToppingRule;

// What a slot's burnt food throws: one sprite, or pieces thrown one by one.
struct ThrownFood {
    // Implicit both: a hook returns the sprite, or the list, as it stands.
    ThrownFood(MSSprite* one) : pieces{one} {}
    ThrownFood(std::vector<MSSprite*> many) : pieces(std::move(many)) {}
    std::vector<MSSprite*> pieces;
};

// Moves cooked food from a cooker slot onto the first free target that
// accepts it: a dish of a row, or the places of a holding storage. The rules
// are the same in every kitchen: a busy slot refuses (no-space feedback), a
// raw one ignores the tap, burnt food goes to the dustbin on a double tap;
// on a move the parts show, the target's step counts up, its recipe is
// worked out, the slot's bar stops and the slot is reset.
class Plating {
public:
    struct Params {
        std::vector<MSSprite*> targets;
        // Whether a target takes the food; default: usable, idle and empty
        // (step 0). A dish that needs a part first tests for it here.
        std::function<bool(MSSprite* target)> accepts;
        // Food that goes on a dish only once other parts are there (meat onto
        // a plate that holds its cabbage): the rule of the part it adds. Set
        // and without `accepts`, a target takes the food when it is idle and
        // the rule accepts it; the cooker's station names the rule too.
        const ToppingRule* rule = nullptr;
        // Shows the food on the target (marks its parts present).
        std::function<void(MSSprite* target, MSSprite* slot)> show;
        // The sprites that fly to the dustbin for burnt food, made ready to
        // fly (shown, the cooked look hidden): one, or several pieces that
        // each fly on their own; empty: the slot's first burnt piece of
        // `burntTag` (burntPiece), or the slot itself when it has none.
        std::function<ThrownFood(MSSprite* slot)> burntFood;
        int burntTag = slot::kBurnt;
        bool stopBurnt = false;  // the burnt piece's own actions (a pulse) stop first
        // After the move: the target's recipe (and anything the truck adds);
        // empty: the layer works out the target's recipe (updateRecipe).
        std::function<void(MSSprite* target, MSSprite* slot)> plated;
        int portions = 1;  // targets filled by one move (a pan of several portions)
        const char* sound = "extra item add.mp3";
        bool soundEach = false;  // the sound for every target filled, not once a move
        DishAnswer dishAnswer = DishAnswer::TapEffect;  // how a target answers the food
    };
    enum class Result { Busy, NotReady, Thrown, KeptBurnt, NoTarget, Plated };

    Plating() = default;
    Plating(TruckLayer* layer, Params params);

    // The tap on a cooker slot.
    Result tap(MSSprite* slot);
    // The first free target, or null.
    MSSprite* firstTarget() const;
    // What a target must hold first, or null (an empty target takes it).
    const ToppingRule* getRule() const { return p.rule; }

private:
    TruckLayer* layer = nullptr;
    Params p;
};

// The family's usual plating onto a row of plates: cooked food goes onto the
// first free plate, `show` putting it there; burnt food flies to the dustbin
// as its burnt picture, with the usual sound. A truck sets on the result
// what its plating does otherwise.
Plating::Params platingOnto(SpriteRow plates,
                            std::function<void(MSSprite* plate, MSSprite* slot)> show);
// The same with the plain look: the food's part shows on the plate and
// counts up (addPart).
Plating::Params platingOnto(SpriteRow plates, int part);
// The same with the food shown piece by piece: every child of the plate
// tagged `part`, in child order, by `look` with its delay, `step` seconds
// after the one before (the first at once).
Plating::Params platingOnto(SpriteRow plates, int part, float step,
                            std::function<void(MSSprite* piece, float delay)> look);
// Cooked food snapping onto the plate piece by piece (`snapsIn`), 0.015 s
// apart, without a sound.
Plating::Params snapOnto(SpriteRow plates, int part);
