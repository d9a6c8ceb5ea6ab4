#include "trucks/framework/glass_line.h"

#include "trucks/framework/truck_layer.h"

GlassLine::GlassLine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine,
                     SpriteRow glasses, Hooks hooks) {
    // Each glass is its own filler; the machine works while any of them does.
    // The hooks hold copies, never this line, which kitchens assign by value.
    PerSlotFiller::Hooks each;
    each.hintWhenDone = false;  // a full glass moves no lesson on
    std::vector<MSSprite*> row = rowOf(glasses);
    each.onStart = [row, machine, hooks](int k, float t) {
        if (hooks.fill) hooks.fill(row[k], t);
        if (!machine || machine->getIsBusy()) return;
        machine->setIsBusy(true);
        if (hooks.machineStart) hooks.machineStart(t);
    };
    each.onDone = [row, machine, hooks, layer](int k) {
        MSSprite* glass = row[k];
        if (hooks.full) hooks.full(glass);
        glass->setActionStep(glass->getActionStep() + 1);
        layer->updateRecipe(glass);
        for (MSSprite* g : row)
            if (g && g->getIsBusy()) return;
        if (!machine) return;
        layer->resetItem(machine, -1, -1);
        if (hooks.machineStop) hooks.machineStop();
    };
    filler = PerSlotFiller(layer, cfg, item, glasses, glasses, each);
}

bool GlassLine::start() { return filler.start(); }
