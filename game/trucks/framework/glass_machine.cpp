/*
 * Turns a machine and its glasses into two registered stations and arranges when the pour's start
 * hook runs by itself. The glass row gets the hook for its own triggers, while the delayed and the
 * repeating start run from the layer.
 */
#include "trucks/framework/glass_machine.h"

#include <string>
#include <utility>

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/truck_layer.h"

void addGlassMachine(TruckLayer* layer, StationRegistry& stations, const GlassMachine& m) {
    stations.add({.role = StationRole::Machine,
                  .slots = m.machines,
                  .item = m.item,
                  .reset = m.machineReset,
                  .output = {.targets = m.glasses},
                  .cooking = m.machineCooking});

    Station::Filling filling = m.filling;
    filling.byMachine = true;
    // The row starts at set-up only without a delay, or the pour would start twice: with
    // setUpDelay 2 this flag is false and the action below makes the one start.
    filling.atSetUp = m.filling.atSetUp && m.setUpDelay <= 0;
    stations.add(dishRow(layer, {.dishes = m.glasses,
                                 .item = m.item,
                                 .reset = m.glassReset,
                                 .dish = m.glass,
                                 .filling = std::move(filling),
                                 .cooking = m.glassCooking}));

    // Read from m because the copy above has been moved from. The callbacks below copy the
    // function, as they run after this call has returned.
    const std::function<bool()>& fill = m.filling.start;
    if (!fill) return;
    if (m.filling.atSetUp && m.setUpDelay > 0)
        layer->runAction(engine::Sequence::create(engine::DelayTime::create(m.setUpDelay),
                                                  engine::CallFunc::create([f = fill] { f(); })));
    // The first glass's identity tells the timers of several machines apart: identity 12 gives the
    // key "fill 12".
    if (m.fillPeriod > 0 && !m.glasses.empty() && m.glasses.front())
        layer->schedule([f = fill](float) { f(); }, m.fillPeriod,
                        "fill " + std::to_string(m.glasses.front()->getIdentity()));
}
