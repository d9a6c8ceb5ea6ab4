#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/geometry.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

class TruckConfig;

// A row of three station sprites as a kitchen's table writes it: the
// picture, where each stands and its scale, the identity of the first (the
// others follow), each one's z and the upgrade item whose count opens them.
// The sprites carry the slot numbers 1..3.
struct SpriteRowSpec {
    const char* picture;
    std::array<engine::Vec2, 3> at;
    std::array<float, 3> scale;
    int firstIdentity;
    std::array<int, 3> z;
    int item;  // -1: every slot stays open
};

// A picture a dish is drawn with: stem<picture>.png placed by its lower-left
// corner at the dish's origin, with its tag (slot::kKeep for the dish's own
// layers, shown at rest; a part tag for food, hidden until it is put on).
struct DishLayer {
    int picture;
    int tag;
    int z = 0;
    engine::Vec2 anchor = {0.5f, 0};
};

// A part put on a dish: from scale 0 after `delay` it grows tall to (1, 1.2)
// in 0.24 s and settles in 0.06 s, hopping once in place 0.15 s later. It
// shows and counts present at once.
void popIn(MSSprite* part, float delay, float jumpHeight = 30);
// Every child of the part's tag pops in, `step` seconds after the one before.
void popInPart(MSSprite* dish, int part, float step);
// A part that hops onto a dish: from scale 0 at `rest` after `delay` it rises
// by `height` while it grows to `grow`, then settles back at scale 1. It
// shows and counts present at once.
void hopOn(MSSprite* part, float delay, float grow = 1, float height = 30, engine::Vec2 rest = {});
// Every child of the part's tag hops on, `step` seconds after the one before.
void hopOnPart(MSSprite* dish, int part, float step, float grow = 1, float height = 30);

// What a kitchen of the frame is: its scenery, bar positions, stations, tap
// lists and lessons. The frame builds the play area from them in one order
// every truck of it keeps, so a truck writes its tables and the look of its
// stations, never the order of its set-up.
class FramedKitchen : public TruckLayer {
public:
    void setupPlayArea() final;

    // --- Lesson rows ------------------------------------------------------------
    using Target = std::function<MSSprite*()>;
    // The first step: the customer at the seat, the message over the
    // storage to tap, the order bubble highlighted.
    static TutorialRow lessonStart(int seat, int identity, Target target, const char* message);
    // A step that only shows where food cooks until its station is done.
    static TutorialRow waitAt(Target target, float scale, engine::Vec2 offset = {});
    // A step that asks for a tap on the station.
    static TutorialRow tapAt(int identity, Target target, float scale, engine::Vec2 offset = {});
    // A step that asks for the dish to be served to the seat's customer.
    static TutorialRow serveAt(int identity, Target target, int seat);

protected:
    explicit FramedKitchen(int truck, SceneParams params = {}) : TruckLayer(truck, params) {}

    // --- What a truck of the frame gives ----------------------------------
    virtual std::span<const DecorRow> decorations() const = 0;
    // Progress bars by station identity (the others stay off screen).
    virtual std::vector<std::pair<int, engine::Vec2>> barPositions() const = 0;
    // Its station set-ups in its order; each registers its stations.
    virtual void buildStations() = 0;
    // The sprites served by a tap on any of them (glasses), then the tap
    // lists in hit-test order; lists of stations not built stay empty.
    virtual std::vector<MSSprite*> directServe() const { return {}; }
    // Several rows served so, each by its own first ready dish (glasses and
    // pie plates); by default the one row of directServe.
    virtual std::vector<std::vector<MSSprite*>> serveRows() const { return {directServe()}; }
    virtual std::vector<std::vector<MSSprite*>> tapOrder() const = 0;
    // Fills `scripts` once the stations stand.
    virtual void buildTutorials() {}

    // --- Rows from tables ---------------------------------------------------
    // Three sprites of the row in the play area, each with its layers; the
    // slots above the item's count are left for lockRow, once registered.
    std::array<MSSprite*, 3> spriteRow(const SpriteRowSpec& spec, const char* layerStem = nullptr,
                                       std::span<const DishLayer> layers = {});
    void lockRow(const SpriteRowSpec& spec, const std::array<MSSprite*, 3>& row, TruckConfig* cfg);
    // A storage in the play area: stem<first>.png with its pieces
    // stem<first+1>..stem<pieces> over it, the numbered `still` ones staying
    // put when it hops; locked while `lockItem` (-1: none) is not owned.
    MSSprite* storageOf(TruckConfig* cfg, const char* stem, int pieces, engine::Vec2 at, int z,
                        int identity, int lockItem, std::initializer_list<int> still = {},
                        int first = 0);
    // A machine no tap reaches (an egg boiler, a bread oven), started from a
    // storage, whose batch (the item's count at its level, also with the
    // stock full) goes into the places of `stock`, held by `holder` (the egg
    // bowl, the bread storage). `line` is made and both are registered: the
    // storage as the machine's starter (a tap starts a batch while the
    // machine is open and idle, else shows no space, and may move a lesson
    // on), so the level bot starts it while the stock has room and an order
    // needs its part; the machine with its progress bar, `atRest` putting
    // its look back. The storage stays busy while a batch runs. When a batch
    // ends, after the truck's own `onDone`: the lesson moves on, the holder
    // squashes with the sound where the batch brought anything, a lesson
    // waiting for the machine moves on, and the machine is reset.
    struct StockMachine {
        MSSprite* storage;
        MSSprite* machine;
        MSSprite* holder;
        int item;
        StockBuffer* stock;
    };
    void stockMachine(BatchMachine& line, const StockMachine& m, TruckConfig* cfg,
                      BatchMachine::Hooks hooks, std::function<void(MSSprite*)> atRest);
    // A cooker row and the dish row its food goes on, the family's usual
    // line: both registered (the cookers' bar at full size; at rest, unless
    // the cookers say otherwise, a slot stops steaming and smoking and its
    // burnt food is unseen), each sprite reset, and both locked above their
    // items' counts.
    void cookerLine(Station cookers, const SpriteRowSpec& cookerSpec,
                    const std::array<MSSprite*, 3>& slots, Station dishes,
                    const SpriteRowSpec& dishSpec, const std::array<MSSprite*, 3>& plates,
                    TruckConfig* cfg);
    // Cooked food hops onto the first empty dish of the row as its part.
    Plating popOnto(const std::array<MSSprite*, 3>& dishes, int part, float step,
                    std::function<void(MSSprite* dish)> squash = {});
};
