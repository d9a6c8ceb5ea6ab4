/*
 * Runs the timed work of a kitchen: a start finds a free slot by its sprite's flags, marks it busy
 * and queues a delay with a callback that sets the outcome. The progress lives on the sprites, so
 * a reset or serve that changes their flags changes what the next start finds free. The queued
 * callbacks hold a pointer to their station object, so it must stay at its address until they have
 * run or been stopped. Times and counts are looked up by upgrade level on use, not stored.
 */
#include "trucks/framework/stations.h"

#include <algorithm>

#include "core/sound.h"
#include "core/tap_test.h"
#include "core/truck_config.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

using namespace engine;

bool isUsable(const MSSprite* s) { return s && s->isVisible() && s->getOpacity() == 255; }

// Looks at opacity but not at visibility, so a hidden dish at 255 still reaches the test; a caller
// that needs it shown must check that in the test.
MSSprite* firstDish(const std::vector<MSSprite*>& dishes,
                    const std::function<bool(MSSprite*)>& test) {
    for (MSSprite* d : dishes)
        if (d && d->getOpacity() == 255 && test(d)) return d;
    return nullptr;
}

std::vector<MSSprite*> rowOf(SpriteRow row) { return {row.begin(), row.end()}; }

void lockSlotsAbove(SpriteRow slots, TruckConfig* cfg, int item, bool keepShown) {
    const Item it = cfg->getItemDetails(item);
    // The fallback of -1 keeps "no count" apart from a count of 0, which locks the whole row.
    const int n = listAt(it.count, it.level, -1);
    if (n < 0) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slot i is number i + 1: with a count of 2 in a row of four, indexes 0 and 1 stay and 2
        // and 3 are locked.
        if (static_cast<int>(i) + 1 <= n || !slots[i]) continue;
        slots[i]->setOpacity(kLockedSlotOpacity);
        if (!keepShown) slots[i]->setVisible(false);
    }
}

bool hasPart(MSSprite* dish, int tag) { return partCount(dish, tag) > 0; }

// Clears the old result first, so a dish that fits no rule ends with recipe -1 and not ready. The
// first fit wins, so a narrow rule must stand before a wider one: with {need 1} ahead of {need 1,
// 2}, a dish holding both parts takes the first.
void applyRecipeRules(MSSprite* dish, const std::vector<RecipeRule>& rules) {
    dish->setReceipe(-1);
    dish->setIsItemReady(false);
    for (const RecipeRule& rule : rules) {
        bool fits = true;
        for (int tag : rule.need) fits = fits && hasPart(dish, tag);
        for (int tag : rule.without) fits = fits && !hasPart(dish, tag);
        for (const PieceCount& c : rule.pieces)
            fits = fits && piecesPlaced(dish, c.tag) == c.pieces;
        if (!fits) continue;
        dish->setReceipe(rule.recipe);
        dish->setIsItemReady(true);
        return;
    }
}

// --- SlotCooker --------------------------------------------------------------

SlotCooker::SlotCooker(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow slots, Hooks hooks,
                       SlotFill fill)
    : layer(layer),
      cfg(cfg),
      item(item),
      slots(rowOf(slots)),
      fill(fill),
      hooks(std::move(hooks)),
      soundIds(this->slots.size(), 0) {}

bool SlotCooker::isFree(const MSSprite* s) const {
    // A registered slot is judged by inPlay, which lets a slot that stands hidden while empty be
    // started; without a layer or station it must be visible.
    const Station* station = layer ? layer->getStations().stationOf(s) : nullptr;
    return (station ? inPlay(*station, s) : isUsable(s)) && !s->getIsBurned() &&
           !s->getIsItemReady() && !s->getIsBusy();
}

int SlotCooker::start() {
    int started = 0;
    for (MSSprite* s : slots) {
        if (!isFree(s)) continue;
        startSlot(s);
        ++started;
        // Without this break the loop goes on through the row, and slots that are not free are
        // passed over.
        if (fill == SlotFill::FirstFree) break;
    }
    return started;
}

MSSprite* SlotCooker::startWith(int recipe) {
    for (MSSprite* s : slots) {
        if (!isFree(s)) continue;
        // Recipe and step are set before startSlot because onStart runs inside it and may read
        // them. Only one slot starts here, whatever `fill` says.
        s->setReceipe(recipe);
        s->setActionStep(s->getActionStep() + 1);
        startSlot(s);
        return s;
    }
    return nullptr;
}

int SlotCooker::feed(MSSprite* storage, const StorageHop& hop) {
    const int started = start();
    if (started == 0)
        showNoSpace(storage, 2, Vec2(0, 0));
    else
        hopStorage(storage, hop);
    return started;
}

int& SlotCooker::soundOf(const MSSprite* slot) {
    // The slot must be one of this cooker's own: its position in `slots` is the index of its
    // sound.
    const auto at = std::find(slots.begin(), slots.end(), slot) - slots.begin();
    return soundIds[std::size_t(at)];
}

void SlotCooker::stopCookSound(const MSSprite* slot) {
    int& id = soundOf(slot);
    if (id != 0) stopEffect(id);
    // Zeroing the id makes a second stop do nothing, so a reset after the food is cooked is
    // harmless.
    id = 0;
}

// Queues one sequence for the slot's whole life: with t = 5 and b = 3 it is ready after 5 seconds
// and burnt after 8. The burn step does not check that food is still there, so whatever empties
// the slot must also stop its actions.
void SlotCooker::startSlot(MSSprite* slot) {
    slot->setIsBusy(true);
    const Item it = cfg->getItemDetails(item);
    const float t = cookDuration(float(listAt(it.time, it.level, 5)), hintCook);
    const int b = listAt(it.burnTime, it.level, 0);
    // Settled at the start, so the hooks and the progress bar agree; a burn time of 0 means the
    // food never burns.
    const bool burning = burnAllowed() && b > 0;
    if (hooks.cookSound) soundOf(slot) = playSound(hooks.cookSound, false);
    if (hooks.onStart)
        hooks.onStart(slot, t, float(b), burning);
    else
        cookedFadesIn(slot, slot::kCooked, t);
    slot->runAction(
        Sequence::create(DelayTime::create(t), CallFunc::create([this, slot, b, burning] {
                             slot->setIsItemReady(true);
                             slot->setIsBusy(false);
                             if (hooks.hintWhenCooked) layer->nextHintStep();
                             if (hooks.cookSound) stopCookSound(slot);
                             if (hooks.onCooked)
                                 hooks.onCooked(slot, float(b), burning);
                             else
                                 cookedTurnsBurnt(slot, float(b), burning);
                         }),
                         DelayTime::create(float(b)), CallFunc::create([this, slot, burning] {
                             // Asked again (a mend, see burnAllowed): a booster or a
                             // lesson since the start saves the food.
                             if (!burning || !burnAllowed()) return;
                             slot->setIsBurned(true);
                             if (hooks.onBurnt)
                                 hooks.onBurnt(slot);
                             else
                                 burntStartsSmoke(slot);
                         })));
    layer->startItemProgress(slot, t, {.burns = burning, .seconds = b});
}

// --- PerSlotFiller -----------------------------------------------------------

PerSlotFiller::PerSlotFiller(TruckLayer* layer, TruckConfig* cfg, int item, SpriteRow machines,
                             SpriteRow dishes, Hooks hooks)
    : layer(layer),
      cfg(cfg),
      item(item),
      machines(rowOf(machines)),
      dishes(rowOf(dishes)),
      hooks(std::move(hooks)) {}

// Machine k fills dish k, and the shorter row sets how many pairs there are. Each call starts one
// pair; its busy flag makes the next call move on, which is what ends fillEvery.
bool PerSlotFiller::start() {
    for (std::size_t k = 0; k < dishes.size() && k < machines.size(); ++k) {
        MSSprite* dish = dishes[k];
        MSSprite* machine = machines[k];
        if (!dish || !machine || dish->getIsItemReady() || !isUsable(dish) || machine->getIsBusy())
            continue;
        machine->setIsBusy(true);
        dish->setIsBusy(true);
        const float t = cookTime();
        const int slot = static_cast<int>(k);
        if (hooks.onStart) hooks.onStart(slot, t);
        // Both flags are cleared before onDone, so the hook may start the pair again. The ready
        // flag is not set here: unless a hook sets it, the pair counts as free once more.
        machine->runAction(Sequence::create(DelayTime::create(t), CallFunc::create([this, slot] {
                                                dishes[slot]->setIsBusy(false);
                                                machines[slot]->setIsBusy(false);
                                                if (hooks.hintWhenDone) layer->nextHintStep();
                                                if (hooks.onDone) hooks.onDone(slot);
                                            })));
        layer->startItemProgress(machine, t);
        return true;
    }
    return false;
}

float PerSlotFiller::cookTime() const {
    const Item it = cfg->getItemDetails(item);
    return cookDuration(float(listAt(it.time, it.level, 5)), hintCook);
}

// --- BatchMachine ------------------------------------------------------------

BatchMachine::BatchMachine(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* machine,
                           SpriteRow dishes, Hooks hooks, BatchOptions options)
    : layer(layer),
      cfg(cfg),
      item(item),
      machine(machine),
      dishes(rowOf(dishes)),
      hooks(std::move(hooks)),
      options(options) {}

// A holder must be at step 0 as well as not ready, so one already begun is left alone. With
// neither holder option set, opacity and visibility are not looked at.
bool BatchMachine::takes(MSSprite* d) const {
    if (!d || d->getIsItemReady() || d->getActionStep() != 0) return false;
    if (options.unlockedHoldersOnly && d->getOpacity() != 255) return false;
    return !options.openHoldersOnly || isUsable(d);
}

int BatchMachine::freeHolders() const {
    if (options.stock) {
        int n = 0;
        for (MSSprite* p : options.stock->getPlaces())
            n += options.stock->isOpen(p) && !p->getIsItemReady();
        return n;
    }
    int n = 0;
    for (MSSprite* d : dishes) n += takes(d);
    return n;
}

bool BatchMachine::allHeld() const {
    // Null entries count as held, so a row with no sprites is all held and the machine does not
    // run for it.
    return std::all_of(dishes.begin(), dishes.end(), [](const MSSprite* d) {
        return !d || d->getIsItemReady() || d->getIsBusy();
    });
}

int BatchMachine::batchSize() const {
    // Without countByLevel the size is the full row, locked and null places included.
    if (!options.countByLevel)
        return int(options.stock ? options.stock->getPlaces().size() : dishes.size());
    const Item it = cfg->getItemDetails(item);
    return listAt(it.count, it.level, 1);
}

bool BatchMachine::start() {
    if (!machine || machine->getIsBusy()) return false;
    // The option picks the test: with runsUnlessAllHeld only allHeld decides, and runWhenFull then
    // matters only for counting what is lost.
    if (options.runsUnlessAllHeld ? allHeld() : freeHolders() == 0 && !options.runWhenFull)
        return false;
    machine->setIsBusy(true);
    const Item it = cfg->getItemDetails(item);
    const float t = cookDuration(float(listAt(it.time, it.level, 5)), hintCook);
    if (hooks.onStart) hooks.onStart(t);
    machine->runAction(Sequence::create(DelayTime::create(t), CallFunc::create([this] {
                                            // Size and free holders are read as the batch ends, so
                                            // a dish emptied during cooking is filled too. A batch
                                            // of 3 with two holders to take it leaves `made` at 1.
                                            int made = batchSize();
                                            if (options.stock) {
                                                made -= options.stock->fill(made);
                                            } else {
                                                for (MSSprite* d : dishes) {
                                                    if (made <= 0 || !takes(d)) continue;
                                                    if (hooks.fillDish) hooks.fillDish(d);
                                                    --made;
                                                }
                                            }
                                            // Set before onDone, so the hook can read this batch's
                                            // loss; it stays 0 unless the machine runs when full.
                                            lost = options.runWhenFull ? std::max(made, 0) : 0;
                                            machine->setIsBusy(false);
                                            if (hooks.hintWhenDone) layer->nextHintStep();
                                            if (hooks.onDone) hooks.onDone();
                                        })));
    layer->startItemProgress(machine, t);
    return true;
}

// --- ToppingSource -----------------------------------------------------------

MSSprite* ToppingSource::add() const {
    // Both `accepts` and `apply` must be set before this is called. `apply` has to change what
    // `accepts` looks at, or the next tap picks the same dish again.
    MSSprite* dish =
        firstDish(dishes, [this](MSSprite* d) { return !d->getIsBusy() && accepts(d); });
    if (!dish) {
        showNoSpace(storage, 2, Vec2(0, 0));
        return nullptr;
    }
    apply(dish);
    return dish;
}
