#include "trucks/framework/pouring_line.h"

#include "core/custom_actions.h"
#include "core/sound.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

BatchMachine pouringLine(TruckLayer* layer, TruckConfig* cfg, StationRegistry& stations,
                         const PouringRow& row) {
    BatchMachine::Hooks hooks;
    hooks.hintWhenDone = false;  // a pour moves no lesson on
    hooks.onStart = [layer, look = row.machineLook](float t) {
        layer->runAction(SoundAction::create("drink pour_truck 2.mp3", t, 0));
        if (look) look(t);
    };
    hooks.fillDish = [layer, pour = row.pour, part = row.part](MSSprite* glass) {
        glass->setActionStep(1);
        glass->setVisible(true);
        if (pour) pour(glass);
        addPart(glass, part);
        layer->updateRecipe(glass);
    };
    hooks.onDone = row.machineDone;
    BatchOptions options;
    options.openHoldersOnly = !row.hiddenWhenEmpty;
    options.unlockedHoldersOnly = row.hiddenWhenEmpty;
    BatchMachine machine(layer, cfg, row.item, row.machine, row.glasses, hooks, options);

    Station juicer{StationRole::Machine, {row.machine}, row.item};
    juicer.reset = SlotReset::StateOnly;
    juicer.barScale = 1.0f;
    stations.add(juicer);
    Station glasses{StationRole::Dish, row.glasses, row.item};
    glasses.rules = row.rules;
    glasses.partItems = row.partItems;
    glasses.throwable = false;
    glasses.selfFilling = true;
    glasses.hiddenWhenEmpty = row.hiddenWhenEmpty;
    glasses.tap = [layer](MSSprite* d) { layer->serveOrThrow(d, false); };
    glasses.afterReset = [sound = row.emptiedSound, refill = row.refill](MSSprite*) {
        playSound(sound, false);
        if (refill) refill();
    };
    stations.add(glasses);
    lockSlotsAbove(row.glasses, cfg, row.item);
    if (row.hiddenWhenEmpty)
        for (MSSprite* glass : row.glasses) glass->setVisible(false);
    return machine;
}
