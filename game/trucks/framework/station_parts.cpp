/*
 * Turns a kitchen's options into Station records, moving the option groups across and settling
 * what a tap does. A kitchen's own tap is used where the options carry one, otherwise a closure is
 * built here; toppingTapRow and stockToppingRow build theirs and pass it through toppingRow. Taps
 * run long after the builder has returned, so the layer, lines, stocks, platings and rules they
 * point to must outlive the station.
 */
#include "trucks/framework/station_parts.h"

#include <algorithm>

#include "core/double_tap.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "trucks/framework/plating.h"
#include "trucks/framework/portion_stock.h"
#include "trucks/framework/stock_buffer.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

Station dishRow(TruckLayer* layer, DishRowOptions o) {
    std::function<void(MSSprite*)> tap = std::move(o.tap);
    // The default tap copies `throwable` here because `o.dish` is moved out below.
    if (!tap)
        tap = [layer, throwable = o.dish.throwable](MSSprite* dish) {
            layer->serveOrThrow(dish, throwable);
        };
    return {.role = StationRole::Dish,
            .slots = rowOf(o.dishes),
            .item = o.item,
            .tap = std::move(tap),
            .reset = std::move(o.reset),
            .dish = std::move(o.dish),
            .filling = std::move(o.filling),
            .cooking = std::move(o.cooking)};
}

// The station keeps the rule's address as well as its part, so the rule must not be a temporary.
Station toppingRow(ToppingRowOptions o) {
    return {.role = StationRole::Topping,
            .slots = {o.storage},
            .item = o.item,
            .tap = std::move(o.tap),
            .reset = std::move(o.reset),
            .output = {.targets = rowOf(o.dishes), .part = o.rule.part, .topping = &o.rule},
            .cooking = std::move(o.cooking),
            .stock = o.stock};
}

Station startedMachineRow(TruckLayer* layer, StartedMachineRowOptions o) {
    // Read once while the station is built: the line's `hintCook` must be set before this call,
    // and one given in the options is replaced.
    o.cooking.hintCook = o.line->hintCook;
    return {.role = StationRole::Machine,
            .slots = {o.machine},
            .item = o.item,
            .tap =
                [layer, line = o.line](MSSprite* m) {
                    line->start();
                    layer->nextHintStep(m);
                },
            .reset = std::move(o.reset),
            .output = {.targets = rowOf(o.dishes)},
            .cooking = std::move(o.cooking)};
}

namespace {

// A storage feeding its line; the lesson moves on after a tap that fed a
// slot, or after every tap.
Station feedStorage(TruckLayer* layer, FeedStorageOptions o, bool everyTap) {
    std::function<void(MSSprite*)> tap = std::move(o.tap);
    if (!tap)
        tap = [layer, line = o.line, hop = o.hop, everyTap](MSSprite* item) {
            // feed() stands first in the test so that it runs whatever `everyTap` says; when it
            // returns 0, the lesson moves on just for `everyTap`. A kitchen's own tap replaces
            // this closure, and `everyTap` then has no effect.
            if (line->feed(item, hop) > 0 || everyTap) layer->nextHintStep(item);
        };
    return {.role = StationRole::Storage,
            .slots = {o.storage},
            .tap = std::move(tap),
            .feeds = o.feeds};
}

}  // namespace

Station feedStorageLessonWhenFed(TruckLayer* layer, FeedStorageOptions options) {
    return feedStorage(layer, std::move(options), false);
}

Station feedStorageLessonEveryTap(TruckLayer* layer, FeedStorageOptions options) {
    return feedStorage(layer, std::move(options), true);
}

Station platedCookerRow(TruckLayer* layer, PlatedCookerRowOptions o) {
    return {.role = StationRole::Cooker,
            .slots = rowOf(o.slots),
            .item = o.item,
            .tap =
                [layer, plate = std::move(o.plate), anyStep = o.anyStep](MSSprite* slot) {
                    plate(slot);
                    if (anyStep)
                        layer->nextHintStep();
                    else
                        layer->nextHintStep(slot);
                },
            .reset = std::move(o.reset),
            .output = {.targets = rowOf(o.plates), .part = o.part},
            .cooking = std::move(o.cooking)};
}

std::vector<int> ruleItems(const Station& dishes, const RecipeRule& rule) {
    std::vector<int> items;
    // One entry is pushed per needed tag, so the length matches `rule.need`. Needs 1302 and 1305,
    // mapped to items 7 and 4, give 7, 4, sorted to 4, 7.
    for (int tag : rule.need) {
        int item = -1;
        for (const auto& [part, id] : dishes.dish.partItems)
            if (part == tag) item = id;
        items.push_back(item);
    }
    std::sort(items.begin(), items.end());
    return items;
}

Station toppingTapRow(TruckLayer* layer, ToppingTapRowOptions o) {
    const ToppingRule& rule = o.rule;
    // Shared by both forms of the tap below. It returns the dish the part went on, or null when
    // the storage was busy or no dish took it. A busy storage leaves before the lesson checks, so
    // even `Always` stays silent then.
    auto put = [layer, dishes = rowOf(o.dishes), &rule, sound = o.sound, motion = o.motion,
                lesson = o.lesson](MSSprite* item) -> MSSprite* {
        if (refuseBusyTap(item)) return nullptr;
        const ToppingSource source{item, dishes, [&rule](MSSprite* d) { return rule.accepts(d); },
                                   [layer, &rule, &motion](MSSprite* d) {
                                       // Counted before the look runs, so the answer knows how
                                       // many pieces this part added: 2 shown before and 3 after
                                       // pass 1 to answerDish. TapEffect needs no count and goes
                                       // first.
                                       const int before = piecesShown(d);
                                       if (motion.dish == DishAnswer::TapEffect) TapEffect(d);
                                       if (motion.look)
                                           motion.look(d);
                                       else
                                           enterPart(d, rule.part, motion.entry);
                                       if (motion.dish != DishAnswer::TapEffect)
                                           answerDish(d, motion.dish, piecesShown(d) - before,
                                                      layer->getStations().homeScale(d));
                                   }};
        MSSprite* dish = source.add();
        if (!dish) {
            if (lesson == ToppingLesson::Always) layer->nextHintStep();
            return nullptr;
        }
        playSound(sound, false);
        dish->setActionStep(dish->getActionStep() + 1);
        layer->updateRecipe(dish);
        if (lesson == ToppingLesson::Tapped) layer->nextHintStep(item);
        // `Always` is handled here and in the refused branch above, so a tap on a storage that is
        // not busy gives one lesson step whichever way it ends.
        if (lesson == ToppingLesson::PartOn || lesson == ToppingLesson::Always)
            layer->nextHintStep();
        hopStorage(item, motion.hop);
        for (const StorageHop& more : motion.moreHops) hopStorage(item, more);
        return dish;
    };
    std::function<void(MSSprite*)> tap;
    if (o.then)
        tap = [put = std::move(put), then = std::move(o.then)](MSSprite* item) {
            // put() finishes first, its sound and lesson step included; the hook then gets null
            // for a busy storage as well as for a refused part.
            then(item, put(item));
        };
    else
        tap = [put = std::move(put)](MSSprite* item) { put(item); };
    return toppingRow(
        {.storage = o.storage, .dishes = o.dishes, .rule = rule, .tap = std::move(tap)});
}

Station stockToppingRow(TruckLayer* layer, StockToppingRowOptions o) {
    const ToppingRule& rule = o.rule;
    PortionStock* stock = o.stock;
    return toppingRow({.storage = o.storage,
                       .dishes = o.dishes,
                       .rule = rule,
                       .tap =
                           [layer, dishes = rowOf(o.dishes), &rule, stock, sound = o.sound,
                            motion = o.motion](MSSprite* item) {
                               if (refuseBusyTap(item)) return;
                               const ToppingSource source{
                                   item, dishes,
                                   [stock, &rule](MSSprite* d) {
                                       // The stock is tested here but taken from in the look
                                       // below, so a tap that no dish accepts costs no portion.
                                       // Once the last portion is placed, this test refuses every
                                       // dish until the stock has more.
                                       return !stock->isEmpty() && !d->getIsBusy() &&
                                              rule.accepts(d);
                                   },
                                   [stock, &rule, &motion](MSSprite* d) {
                                       stock->take();
                                       if (motion.look)
                                           motion.look(d);
                                       else
                                           enterPart(d, rule.part, motion.entry);
                                   }};
                               if (layer->addTopping(source, sound, motion.hop))
                                   layer->nextHintStep(item);
                           },
                       .stock = {.portions = stock}});
}

Station cookerRow(TruckLayer* layer, CookerRowOptions o) {
    Plating* plating = o.plating;
    // A topping named by the kitchen wins. Otherwise `plating` is read here, so it must not be
    // null even when the kitchen gives its own tap.
    if (!o.output.topping) o.output.topping = plating->getRule();
    std::function<void(MSSprite*)> tap = std::move(o.tap);
    if (!tap)
        tap = [layer, plating](MSSprite* slot) {
            // Results such as NotReady or NoTarget move the lesson on too; Busy alone holds it
            // back.
            if (plating->tap(slot) != Plating::Result::Busy) layer->nextHintStep(slot);
        };
    return {.role = StationRole::Cooker,
            .slots = rowOf(o.slots),
            .item = o.item,
            .tap = std::move(tap),
            .reset = std::move(o.reset),
            .feeds = o.feeds,
            .output = std::move(o.output),
            .cooking = std::move(o.cooking),
            .stock = o.stock};
}
