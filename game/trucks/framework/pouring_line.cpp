/*
 * Sets up a machine that fills its row of glasses by itself. One BatchMachine runs the pour and
 * calls the hooks built here, while the station registry gets the machine and its glasses, with a
 * start callback that leads back to that same BatchMachine. The hooks hold copies of the row's
 * values they need later, so they do not refer back to the row.
 */
#include "trucks/framework/pouring_line.h"

#include "core/custom_actions.h"
#include "core/sound.h"
#include "trucks/framework/glass_machine.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

void pouringLine(TruckLayer* layer, TruckConfig* cfg, StationRegistry& stations,
                 const PouringRow& row, BatchMachine& line) {
    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;  // a pour moves no lesson on
    hooks.onStart = [layer, look = row.machineLook](float t) {
        layer->runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        if (look) look(t);
    };
    // The part goes in before updateRecipe, so that the recipe is worked out from a glass that
    // already holds it.
    hooks.fillDish = [layer, pour = row.pour, part = row.part](MSSprite* glass) {
        glass->setActionStep(1);
        glass->setVisible(true);
        if (pour) pour(glass);
        addPart(glass, part);
        layer->updateRecipe(glass);
    };
    hooks.onDone = row.machineDone;
    BatchOptions options;
    // The two filters are opposites: with hiddenWhenEmpty the lock alone decides, so a hidden
    // glass can still be filled.
    options.openHoldersOnly = !row.hiddenWhenEmpty;
    options.unlockedHoldersOnly = row.hiddenWhenEmpty;
    line = BatchMachine(layer, cfg, row.item, row.machine, row.glasses, hooks, options);

    // The start callback keeps a reference to `line`, so the caller's machine must outlive the
    // stations and stay at its address.
    addGlassMachine(layer, stations,
                    {.machines = {row.machine},
                     .glasses = row.glasses,
                     .item = row.item,
                     .machineReset = {.kind = SlotReset::StateOnly},
                     .machineCooking = {.barScale = 1.0f},
                     .glass = {.throwable = false, .rules = row.rules, .partItems = row.partItems},
                     .glassReset = {.hiddenWhenEmpty = row.hiddenWhenEmpty,
                                    .after = [sound = row.emptiedSound](
                                                 MSSprite*) { playSound(sound, false); }},
                     .filling = {.start = [&line] { return line.start(); },
                                 .atSetUp = row.setUpDelay > 0,
                                 .refills = row.refills},
                     .setUpDelay = row.setUpDelay});
    lockSlotsAbove(row.glasses, cfg, row.item);
    if (row.hiddenWhenEmpty)
        for (MSSprite* glass : row.glasses) glass->setVisible(false);
}
