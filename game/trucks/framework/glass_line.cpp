/*
 * Runs a row of timed glass fills and keeps one machine's busy state and effects in step with
 * them. The constructor wraps the truck's hooks into the filler's per-slot hooks, and start()
 * either asks the filler for one glass or begins a timed machine run and fills every free glass.
 * In the first mode the machine is reset from the glasses' done hook, in the second from an action
 * on the machine itself.
 */
#include "trucks/framework/glass_line.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/truck_layer.h"

using namespace engine;

GlassLine::GlassLine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine,
                     SpriteRow glasses, Hooks hooks, MachineRun run)
    : layer(layer), machine(machine), hooks(hooks), run(run) {
    // Each glass is its own filler. The hooks hold copies, never this line,
    // which kitchens assign by value.
    PerSlotFiller::Hooks each;
    each.hintWhenDone = false;  // a full glass moves no lesson on
    const bool whileAnyFills = run == MachineRun::WhileAnyFills;
    std::vector<MSSprite*> row = rowOf(glasses);
    each.onStart = [row, machine, hooks, whileAnyFills](int k, float t) {
        if (hooks.fill) hooks.fill(row[k], t);
        // Later glasses of a run find the machine busy and stop here, so its start hook runs once
        // per run.
        if (!whileAnyFills || !machine || machine->getIsBusy()) return;
        machine->setIsBusy(true);
        if (hooks.machineStart) hooks.machineStart(t);
    };
    each.onDone = [row, machine, hooks, layer, whileAnyFills](int k) {
        MSSprite* glass = row[k];
        if (hooks.full) hooks.full(glass);
        glass->setActionStep(glass->getActionStep() + 1);
        layer->updateRecipe(glass);
        if (!whileAnyFills) return;  // the run's own end resets the machine
        for (MSSprite* g : row)
            if (g && g->getIsBusy()) return;
        // Reached only when no glass of the row is still busy.
        if (!machine) return;
        layer->resetItem(machine);
        if (hooks.machineStop) hooks.machineStop();
    };
    filler = PerSlotFiller(layer, cfg, item, glasses, glasses, each);
}

bool GlassLine::start() {
    if (run == MachineRun::WhileAnyFills) return filler.start();
    if (!machine) return false;
    const float t = filler.cookTime();
    // Cancels the reset an earlier run left pending, which would stop this run early: with t = 3
    // and a second start after 1 s, the reset comes at 4 s, not at 3 s.
    machine->stopAllActions();
    machine->setIsBusy(true);
    if (hooks.machineStart) hooks.machineStart(t);
    machine->runAction(Sequence::create(
        DelayTime::create(t), CallFunc::create([layer = layer, machine = machine, hooks = hooks] {
            layer->resetItem(machine);
            if (hooks.machineStop) hooks.machineStop();
        })));
    // Each call fills one glass, so the loop goes on until the filler can start no more.
    bool started = false;
    while (filler.start()) started = true;
    return started;
}
