/*
 * Spreads a kitchen's set-up over several frames and turns table rows into sprites, stations and
 * machines. setupPlayArea queues scenery, bars and stations, then the serve rows and tutorials,
 * which come last because they use what the stations built. A kitchen makes its rows of three with
 * spriteRow, and hands them to cookerLine, lockRow or popOnto. stockMachine and cookerLine
 * register stations first and reset their sprites afterwards, so the reset rules are in place by
 * then.
 */
#include <functional>
#include <memory>
#include <utility>

#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/staged_build.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/truck_layer.h"

// TruckLayer's framed set-up and its rows from tables.

using namespace engine;

namespace {

// Runs the next part of `parts` and hands what is left to the next frame;
// `last` runs in the frame of the last part.
void partsThenLast(std::shared_ptr<StagedBuild> parts, std::function<void()> last) {
    parts->runNext();
    if (parts->done()) {
        last();
        return;
    }
    // The queued lambda shares ownership of `parts` and holds its own `last`, because this call's
    // locals are gone by the next frame. A build of three parts thus takes three frames, with
    // `last` in the third.
    buildPart([parts, last = std::move(last)] { partsThenLast(parts, last); });
}

}  // namespace

// Built in parts, each a frame of its own under the loading overlay.
void TruckLayer::setupPlayArea() {
    auto scenery = [this] { decorationsPlaced(placeDecorations(this, playArea, decorations())); };
    auto bars = [this] { createProgressBars(36, barPositions()); };
    // The rows are asked for when this part runs, not when it is queued. A kitchen such as
    // T1_Donut fills the vectors behind tapOrder() only in buildStations().
    auto serves = [this] {
        setServeRows(serveRows(), tapOrder(), serveRowPlaces());
        buildTutorials();
    };
    if (!params.decorationsWithStations) buildPart(scenery);
    if (!params.barsWithStations) buildPart(bars);
    auto stationsPart = [this, scenery, bars] {
        if (params.decorationsWithStations) scenery();
        if (params.barsWithStations) bars();
        buildStations();
    };
    // A kitchen's stations may build in parts of their own: the serve rows
    // and tutorials wait for them, in a frame of their own or in the last
    // part's.
    if (params.servesWithStations) {
        buildPart([stationsPart, serves] {
            partsThenLast(std::make_shared<StagedBuild>(stationsPart), serves);
        });
        return;
    }
    buildPart(stationsPart);
    buildPart(serves);
}

std::array<MSSprite*, 3> TruckLayer::spriteRow(const SpriteRowSpec& spec, const char* layerStem,
                                               std::span<const DishLayer> layers) {
    std::array<MSSprite*, 3> row{};
    for (int n = 0; n < 3; ++n) {
        // With backFirst the sprites are made in the order 2, 1, 0, but each is stored under its
        // own k, so callers index the row the same way either way.
        const int k = spec.backFirst ? 2 - n : n;
        MSSprite* s = rowSprite(playArea, spec, k);
        for (const DishLayer& l : layers)
            cornerLayer(
                s, numbered(layerStem, l.picture),
                {.z = l.z, .tag = l.tag, .visible = l.tag == slot::kKeep, .anchor = l.anchor});
        row[k] = s;
    }
    return row;
}

void TruckLayer::lockRow(const SpriteRowSpec& spec, const std::array<MSSprite*, 3>& row,
                         TruckConfig* cfg) {
    // A negative item means the row belongs to no upgradable item, and none of its slots are
    // locked.
    if (spec.item >= 0) lockSlotsAbove(row, cfg, spec.item);
}

void TruckLayer::stockMachine(BatchMachine& line, const StockMachine& m, TruckConfig* cfg,
                              BatchMachine::Hooks hooks, std::function<void(MSSprite*)> atRest) {
    // The stock count at the start of a batch, shared by the two hooks below. A batch that starts
    // at 3 and ends at 3 gives no effect or sound; one that ends at 5 gives both.
    auto before = std::make_shared<int>(0);
    BatchMachine::Hooks wrapped = hooks;
    wrapped.hintWhenDone = false;  // the lesson steps after the truck's own onDone
    wrapped.onStart = [m, before, onStart = hooks.onStart](float t) {
        m.storage->setIsBusy(true);
        *before = m.stock->stocked();
        if (onStart) onStart(t);
    };
    wrapped.onDone = [this, m, before, onDone = hooks.onDone] {
        m.storage->setIsBusy(false);
        if (onDone) onDone();
        nextHintStep();
        if (m.stock->stocked() > *before) {
            TapEffect(m.holder);
            playSound("extra item add.mp3", false);
        }
        nextHintStep(m.machine);
        resetItem(m.machine);
    };
    BatchOptions options;
    options.runWhenFull = true;  // a batch with the stock full makes it for nothing
    options.countByLevel = true;
    options.stock = m.stock;
    // The tap below captures `line` by reference, so it uses the caller's object itself: that
    // object must stay at the same address for as long as the station can be tapped.
    line = BatchMachine(this, cfg, m.item, m.machine, {}, wrapped, options);
    stations.add({.role = StationRole::Machine,
                  .slots = {m.storage},
                  .item = m.item,
                  .tap =
                      [this, &line, machine = m.machine](MSSprite* tapped) {
                          // start() is not tried on an unusable machine. Both refusals show the
                          // same notice, and the lesson is stepped whether or not a batch began.
                          if (!isUsable(machine) || !line.start())
                              showNoSpace(tapped, 2, Vec2(0, 0));
                          nextHintStep(tapped);
                      },
                  .reset = {.kind = SlotReset::StateOnly},
                  .stock = {.portions = m.stock}});
    stations.add({.role = StationRole::Machine,
                  .slots = {m.machine},
                  .item = m.item,
                  .reset = {.kind = SlotReset::StateOnly,
                            .after =
                                [atRest = std::move(atRest)](MSSprite* s) {
                                    // Visibility and scale are restored before atRest, so the
                                    // truck's hook can still change them.
                                    s->setVisible(true);
                                    s->setScale(1);
                                    if (atRest) atRest(s);
                                }},
                  .cooking = {.barScale = 1.0f}});
    resetItem(m.machine);
}

void TruckLayer::cookerLine(Station cookers, const SpriteRowSpec& cookerSpec,
                            const std::array<MSSprite*, 3>& slots, Station dishes,
                            const SpriteRowSpec& dishSpec, const std::array<MSSprite*, 3>& plates,
                            TruckConfig* cfg) {
    cookers.cooking.barScale = 1.0f;
    // Used only when the caller gave no hook. A caller's own hook replaces this one whole, so
    // steam, smoke and the burnt look are then its to clear.
    if (!cookers.reset.after)
        cookers.reset.after = [](MSSprite* s) {
            stopParticles(s, slot::kSteam);
            stopParticles(s, slot::kSmoke);
            burntUnseen(s);
        };
    stations.add(std::move(cookers));
    stations.add(std::move(dishes));
    for (MSSprite* s : slots) resetItem(s);
    for (MSSprite* d : plates) resetItem(d);
    lockRow(cookerSpec, slots, cfg);
    lockRow(dishSpec, plates, cfg);
}

MSSprite* TruckLayer::storageOf(TruckConfig* cfg, const char* stem, int pieces,
                                const StoragePlace& place) {
    // The leading :: picks the free function; a plain name would find this four-argument member
    // and not compile.
    return ::storageOf(playArea, cfg, stem, pieces, place);
}

Plating TruckLayer::popOnto(const std::array<MSSprite*, 3>& dishes, int part, float step,
                            std::function<void(MSSprite* dish)> squash) {
    Plating::Params p;
    p.targets = rowOf(dishes);
    p.show = [part, step, squash](MSSprite* dish, MSSprite*) {
        enterPart(dish, part, popsIn({.stagger = step}));
        // An empty `squash` falls back to the common tap effect.
        if (squash)
            squash(dish);
        else
            TapEffect(dish);
    };
    return Plating(this, p);
}
