#pragma once

#include <array>
#include <functional>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/animation.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/scene.h"
#include "level/truck_scene.h"
#include "trucks/framework/decorations.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/row_specs.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"

class PATopPanel;
class StockBuffer;
class TruckConfig;
class BoostTopPanel;
class Walkthrough;

// One row of a tutorial script. `first` runs before the step shows; a step
// with hideOnly only hides the overlay (the script waits for a station).
// The defaults are the family's usual step (the hand and the circle on the
// target at scale 0.8, "Welcome" under the title "Chef"), so a row written
// with designated initializers names only what differs.
struct TutorialRow {
    enum class First { None, SeatCustomer, HideOnly };
    First first = First::None;
    int seat = -1;  // SeatCustomer: the counter slot to fill
    int hintIdentity = -1;
    std::function<MSSprite*()> target{};
    float offsetX = 0, offsetY = 0;
    // The offset is added to the target's position in its parent, and so
    // scales with the kitchen (a tablet's squeezed height), rather than to
    // the point on the screen.
    bool offsetInParent = false;
    float scale = 0.8f;  // the highlight round the target
    bool showMessage = false, showHand = true, showCircle = true;
    const char* message = "Welcome";
    const char* title = "Chef";
    int highlightSeat = -1;  // order bubble to highlight as well, -1 none
    // The rest of what the overlay can show; most lessons keep these.
    bool dim = true;
    bool popupAtTarget = false, showTapLabel = false, closeOnTap = false;
    float secondScaleX = 0.8f, secondScaleY = 1.2f;  // the highlighted seat's ring
    // The seat's ring stands WidthAdjust - 30 right of its order bubble;
    // false: on the bubble itself (truck 17's last prosciutto step).
    bool seatShifted = true;
};

struct TutorialScript {
    int recipe;  // the hint activity: a recipe, or a lesson number
    std::vector<TutorialRow> rows;
    // When the lesson is due; empty: a recipe's, on tier 1 of its unlock
    // level once it is owned.
    std::function<bool()> due{};
    // Runs when the lesson starts, after its first step shows.
    std::function<void()> onStart{};
};

// What differs between kitchens around the shared start-up and flights.
struct SceneParams {
    const char* music = "playarea music.mp3";
    const char* dustbinSound = "dustbin throw.mp3";
    int tutorialZ = 10000;    // the overlay's z in the layer
    bool readyBell = true;    // the bell when a station's food is ready
    bool hidesBanner = true;  // the banner ad is hidden in every frame of play
    // Where thrown food flies to, in world space.
    engine::Vec2 dustbinPoint = engine::Vec2(1400, 54);
    // Seconds from a throw's start to the no-dustbin goal's check.
    float dustbinReport = 0.4f;
    // A thrown item's children fly drawn above the kitchen with it, not
    // left in the kitchen's pass under their own plate.
    bool dustbinLiftsChildren = false;
    // The framed set-up builds the bars in the stations' frame, not in one of
    // their own: what runs between frames (particles) draws from the shared
    // random source, so a kitchen that built them together keeps its draws.
    bool barsWithStations = false;
    // The same for the decorations: placed in the stations' frame, before
    // the bars there (a kitchen that built its scenery with its first
    // stations keeps its draws).
    bool decorationsWithStations = false;
    // The serve rows, tap lists and lessons are built in the frame of the
    // stations' last part, not in one of their own, so a kitchen that built
    // them together keeps its frames.
    bool servesWithStations = false;
};

// Whether a progress bar turns into a burn bar once it is full, and for how
// many seconds it then counts down to burnt.
struct ProgressBurn {
    bool burns = false;
    int seconds = 1;
};

// What every truck's gameplay layer shares: the start-up order, the touch
// router with the double-tap rule, progress bars, the dustbin flight,
// serving through the level controller and tutorials run from step tables.
// A truck gives its tables (scenery, bar positions, stations, tap lists,
// lessons) and the framed set-up builds the play area from them in one
// order, so the truck writes its tables and the look of its stations, never
// the order of its set-up. Defined in truck_layer.cpp (start-up, touches,
// bars, the dustbin, serving, lessons and their rows) and truck_layer_rows.cpp
// (the framed set-up and the rows from tables).
class TruckLayer : public engine::Layer, public TruckScene {
public:
    ~TruckLayer() override;
    // The start-up order every truck follows (initTruck).
    bool init() override { return initTruck(); }
    // Hides the banner ad in every frame of play (SceneParams::hidesBanner).
    void update(float dt) override;

    // --- Hooks a truck implements ----------------------------------------
    // The configuration's set-ups and the level's orders; every truck runs
    // the same ones, so only a test kitchen without a configuration overrides it.
    virtual void runConfigSetUps();
    // The framed set-up: in parts, each a frame of its own under the loading
    // overlay, the decorations, the bars at barPositions, the stations
    // (buildStations), the serve rows and tap lists, the lessons. Every truck
    // builds so; only a test kitchen with a stand-in play area overrides it.
    virtual void setupPlayArea();
    // A tap on a station: by default what its registered station does.
    virtual void startAction(MSSprite* item);
    // Clears the item's slot after its food left: by default its registered
    // station's reset.
    virtual void resetItem(MSSprite* item);
    // A storage that gets the one-time unlock highlight when the level
    // starts, once the player owns its item.
    struct UnlockHint {
        int item;
        MSSprite* storage;
    };
    virtual std::vector<UnlockHint> unlockHints() const { return {}; }
    // The sprite that shows the tap squash for a tapped station (null: none,
    // where the station gives its own).
    virtual MSSprite* tapEffectTarget(MSSprite* tapped) { return tapped; }
    // The pick-up sound of a served dish ("" none): its station's.
    virtual std::string pickUpSound(MSSprite* dish) const;
    // Tutorials in the order they are looked for: by default the kitchen's
    // `scripts`, which it fills in setupPlayArea.
    virtual const std::vector<TutorialScript>& tutorials() const { return scripts; }
    // Whether a lesson is due on the level and tier being played (taught or
    // not): its own rule, else a recipe's tier 1 of its unlock level.
    bool tutorialDue(const TutorialScript& script) const;
    // The truck's own sound files, preloaded and unloaded with the layer.
    virtual std::vector<std::string> truckSounds() const { return {}; }
    // The pictures put into the texture cache with the sounds, so the first
    // cooking or loop that shows them loads no file: by default the ten
    // flame frames every kitchen's bars burn with.
    virtual std::vector<std::string> truckTextures() const;

    // --- TruckScene -------------------------------------------------------
    void checkForHint() override;
    // Advances a lesson that waits for a station (a hide-only step).
    void stationDone();
    // Once per level, after the tutorial check: what the kitchen starts by
    // itself (its self-filling lines, `filling.start`), then its unlock
    // highlights.
    void startAutoActions();
    int getTruckNumber() const override { return truckNumber; }
    // Whether the player owns this truck's kitchen item or recipe (level 1+).
    bool owned(int id) const;

    // --- Shared kitchen operations ----------------------------------------
    void onEnter() override;
    void onExit() override;
    // A frame animation the kitchen's actions find by name in the animation
    // cache while the kitchen is on screen (added on entry, removed on exit).
    void addNamedAnimation(const std::string& name, const std::vector<std::string>& frames,
                           float delay);
    void EnableTouch();
    void DisableTouch();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void resetDoubleTap();
    // Routes a tap at a point of this layer, as a touch end does.
    void routeTap(const engine::Vec2& point);
    // Only taps inside the rectangle (in the sprite's own space) hit it; for
    // sprites whose picture is larger than what a player sees as the station.
    // Within the picture unless `beyondPicture`: then the rectangle alone is
    // the tap area (one measured on the unscaled picture of a scaled sprite).
    void setHitRect(MSSprite* sprite, const engine::Rect& rect, bool beyondPicture = false);
    // Whether the point of this layer hits the sprite (its hit rectangle if any).
    bool hits(MSSprite* sprite, const engine::Vec2& point);

    // The item's bar fills over `duration`, then burns as `burn` says
    // (where no booster or lesson saves the food).
    void startItemProgress(MSSprite* item, float duration, ProgressBurn burn = {});
    void stopItemProgress(MSSprite* item);
    // Throws the item: it flies to the dustbin, and when it lands its slot is
    // put back (resetItem): `slot` where the item is food thrown from it (a
    // burnt pan's pieces), else the item's own.
    float dustbinAction(MSSprite* item, MSSprite* slot = nullptr);
    // Whether the sprite is on its way to the dustbin: a slot's reset leaves
    // such a piece alone, its flight ends by itself.
    bool inDustbinFlight(const engine::Node* item) const;
    // A dustbin whose lid flaps on every throw: the closed lid hides and the
    // open one shows from 0.1 s to 0.2 s after the throw starts.
    void setDustbinLids(MSSprite* closed, MSSprite* open);
    void jumpEffectItem(MSSprite* item, float step);
    // Serve the dish, or throw it away on a double tap (when the line allows).
    void serveOrThrow(MSSprite* dish, bool throwable);
    // Serves the dish to a customer who waits for it (reset, pick-up sound,
    // the lesson moves on); false when nobody wants it.
    bool serve(MSSprite* dish);
    // The dish's food flies to the dustbin; the dish comes back empty.
    void throwAway(MSSprite* dish);
    // The double-tap window: a second touch this soon after the first pairs.
    static constexpr float kDoubleTapTime = 0.4f;
    // The lesson's next step.
    void nextHintStep();
    // The lesson's next step when `tapped` is the sprite the step points at;
    // any other tap leaves the step showing.
    void nextHintStep(MSSprite* tapped);
    // --- Lesson rows ------------------------------------------------------------
    using Target = std::function<MSSprite*()>;
    // A step's target read when the step shows: the sprite `slot` holds then
    // (a row's sprite set up after the lesson is written), or a sprite that
    // stands already.
    static Target at(MSSprite* const* slot) {
        return [slot] { return *slot; };
    }
    static Target at(MSSprite* sprite) {
        return [sprite] { return sprite; };
    }
    // The first step: the customer at the seat, the message over the
    // storage to tap, the order bubble highlighted.
    static TutorialRow lessonStart(int seat, int identity, Target target, const char* message);
    // A step that only shows where food cooks until its station is done.
    static TutorialRow waitAt(Target target, float scale, engine::Vec2 offset = {});
    // A step that asks for a tap on the station.
    static TutorialRow tapAt(int identity, Target target, float scale, engine::Vec2 offset = {});
    // A step that asks for the dish to be served to the seat's customer.
    static TutorialRow serveAt(int identity, Target target, int seat);

    // A topping storage's tap: the part goes on the first dish that takes
    // it, with the dish's squash, the storage's hop and the sound; the dish
    // counts the step and works out its recipe. Returns the dish, or null.
    // The dish's squash waits `squashDelay` seconds.
    MSSprite* addTopping(const ToppingSource& source, const char* sound,
                         const StorageHop& hop = kFeedHop, float squashDelay = 0);

    // A dish's recipe (and ready flag) by its station's recipe rules; a dish
    // of no station holds nothing.
    void updateRecipe(MSSprite* dish);

    // --- For the level bot and tests --------------------------------------
    const StationRegistry& getStations() const { return stations; }
    // The tap lists in hit-test order (the serve rows not among them).
    const std::vector<std::vector<MSSprite*>>& getTapLists() const { return tapLists; }
    MSSprite* getProgressBar(int identity) const;
    // The bar a station sprite runs: its identity's, or a bar of its own
    // where another sprite is registered first under that identity.
    MSSprite* barOf(MSSprite* item);
    PATopPanel* getTopPanel() const { return topPanel; }
    engine::Node* getPlayArea() const { return playArea; }
    int getHintStep() const { return hintStep; }
    bool isTouchEnabled() const { return touchListener && touchListener->isEnabled(); }
    // The level controller has started the level (the tutorial check ran).
    bool isLevelStarted() const { return autoActionsStarted; }

protected:
    explicit TruckLayer(int truck, SceneParams params = {}) : truckNumber(truck), params(params) {}
    bool initTruck();
    // The play area and its stations (setupPlayArea), after the panels.
    void buildKitchen();
    // Bars for identities 0..count-1; those without a position stay off screen.
    void createProgressBars(int count, const std::vector<std::pair<int, engine::Vec2>>& positions);
    // Which lists the router tests, in order; the first list is served
    // directly (the first ready dish of it, whichever of them is tapped).
    void setTapLists(std::vector<MSSprite*> directServe, std::vector<std::vector<MSSprite*>> lists);
    // The same with several direct-serve rows (a soup row and a sushi row),
    // each served by its own first ready dish; row i is tried just before
    // tap list places[i] (the number of lists: after them all; rows without
    // a place come before every list).
    void setServeRows(std::vector<std::vector<MSSprite*>> directRows,
                      std::vector<std::vector<MSSprite*>> lists,
                      const std::vector<std::size_t>& places = {});
    // Sprites a tap that no station took answers with the tap sound and the
    // tap squash only, whatever a lesson shows (a tray the storages stand on).
    void setEffectOnlyTaps(std::vector<MSSprite*> sprites) { effectOnlyTaps = std::move(sprites); }

    // --- What a kitchen of the framed set-up gives ----------------------------
    virtual std::span<const DecorRow> decorations() const { return {}; }
    // What the kitchen does with its scenery once placed, in the same frame:
    // the nodes of the decoration rows, in table order (a row it keeps, a
    // particle system over the scenery).
    virtual void decorationsPlaced(const std::vector<engine::Node*>& /*placed*/) {}
    // Progress bars by station identity (the others stay off screen).
    virtual std::vector<std::pair<int, engine::Vec2>> barPositions() const { return {}; }
    // Its station set-ups in its order; each registers its stations.
    virtual void buildStations() {}
    // The sprites served by a tap on any of them (glasses), then the tap
    // lists in hit-test order; lists of stations not built stay empty.
    virtual std::vector<MSSprite*> directServe() const { return {}; }
    // Several rows served so, each by its own first ready dish (glasses and
    // pie plates); by default the one row of directServe.
    virtual std::vector<std::vector<MSSprite*>> serveRows() const { return {directServe()}; }
    virtual std::vector<std::vector<MSSprite*>> tapOrder() const { return {}; }
    // Where each serve row is tried among the tap lists (see setServeRows);
    // by default all of them first.
    virtual std::vector<std::size_t> serveRowPlaces() const { return {}; }
    // Fills `scripts` once the stations stand.
    virtual void buildTutorials() {}

    // --- Rows from tables ---------------------------------------------------
    // Three sprites of the row in the play area, each with its layers; the
    // slots above the item's count are left for lockRow, once registered.
    std::array<MSSprite*, 3> spriteRow(const SpriteRowSpec& spec, const char* layerStem = nullptr,
                                       std::span<const DishLayer> layers = {});
    void lockRow(const SpriteRowSpec& spec, const std::array<MSSprite*, 3>& row, TruckConfig* cfg);
    // A storage in the play area (::storageOf): stem<first>.png with its
    // pieces stem<first+1>..stem<pieces> over it.
    MSSprite* storageOf(TruckConfig* cfg, const char* stem, int pieces, const StoragePlace& place);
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

    int truckNumber;
    SceneParams params;
    engine::Node* playArea = nullptr;
    PATopPanel* topPanel = nullptr;
    BoostTopPanel* boostPanel = nullptr;
    Walkthrough* walkthrough = nullptr;
    // A node without a picture that carries the dustbin's timed sound: the one
    // action holder every kitchen shares, so no truck builds its own.
    MSSprite* soundTimer = nullptr;
    std::vector<MSSprite*> progressBars;
    engine::RefPtr<engine::Animation> fireAnimation;
    StationRegistry stations;
    std::vector<TutorialScript> scripts;
    bool autoActionsStarted = false;
    int hintStep = 0;

private:
    void showStep(const TutorialRow& row);
    const TutorialScript* runningScript() const;
    MSSprite* directServeTarget(const std::vector<MSSprite*>& row, const engine::Vec2& point);
    // The first sprite of a tap list the tap takes, or null.
    MSSprite* listTarget(const std::vector<MSSprite*>& list, const engine::Vec2& point);
    void burnedStep(MSSprite* item, MSSprite* bar);
    // A dustbin flight's draw order: the item's, its children's too where
    // the kitchen lifts them.
    void liftFlight(MSSprite* item, float z);
    // The report of a broken rule (third goal `goal`) at `world`, made now and
    // run later: it reports only when the level has not failed meanwhile.
    std::function<void()> laterRuleReport(int goal, const engine::Vec2& world);
    MSSprite* makeProgressBar(const engine::Vec2& at);
    // The station of a sprite: its own, else its identity's.
    const Station* stationOf(const MSSprite* item) const;

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    // What a tap tries, in hit-test order: tap lists and rows served by
    // their first ready dish.
    struct TapGroup {
        std::vector<MSSprite*> sprites;
        bool servesFirstReady;
    };
    std::vector<TapGroup> tapGroups;
    std::vector<std::vector<MSSprite*>> tapLists;
    std::vector<MSSprite*> effectOnlyTaps;
    struct HitRect {
        MSSprite* sprite;
        engine::Rect rect;
        bool beyondPicture;
    };
    std::vector<HitRect> hitRects;
    std::vector<std::pair<const MSSprite*, MSSprite*>> ownBars;  // sprite -> its own bar
    std::vector<std::pair<std::string, engine::RefPtr<engine::Animation>>> namedAnimations;
    std::vector<std::string> soundNames;
    std::vector<MSSprite*> dustbinFlights;  // food on its way to the dustbin
    MSSprite* closedLid = nullptr;
    MSSprite* openLid = nullptr;
    engine::Vec2 touchPoint, firstTapPoint, secondTapPoint;
    int tapCount = 0;
};

// The scene and factory every truck layer has: createScene() puts a new
// layer into a new scene; create() builds it by init(). `cfg()` is the
// truck's configuration (Cfg::getInstance(), made on first use); a kitchen
// without one (a test fixture) leaves Cfg out.
template <class Kitchen, class Cfg = void>
class KitchenScene : public TruckLayer {
public:
    static engine::Scene* createScene() {
        engine::Scene* scene = engine::Scene::create();
        if (Kitchen* layer = create()) scene->addChild(layer);
        return scene;
    }
    static Kitchen* create() {
        auto* layer = new (std::nothrow) Kitchen();
        if (layer && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

protected:
    using TruckLayer::TruckLayer;
    static Cfg* cfg() { return Cfg::getInstance(); }
};

// Whether a node is a dish of the kitchen it stands in (a slot of a dish
// station: a plate, a glass, a bowl), for the tools that judge what a
// player lays on it (the screen check).
bool isKitchenDish(const engine::Node* node);

// What every kitchen's header declares, written once at the top of its
// private part: the factory as its friend, its constructor (defined in the
// kitchen's .cpp with its truck number and SceneParams) and the hooks of the
// framed set-up that every kitchen gives. A kitchen declares the optional
// hooks it overrides (decorationsPlaced, directServe, serveRows,
// serveRowPlaces) itself.
#define FRAMED_KITCHEN(Kitchen, Cfg)                                         \
    friend class KitchenScene<Kitchen, Cfg>;                                 \
    Kitchen();                                                               \
    std::span<const DecorRow> decorations() const override;                  \
    std::vector<std::pair<int, engine::Vec2>> barPositions() const override; \
    void buildStations() override;                                           \
    std::vector<std::vector<MSSprite*>> tapOrder() const override;           \
    void buildTutorials() override
