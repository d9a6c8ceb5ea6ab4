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

Station dishRow(TruckLayer* layer, SpriteRow dishes, int item, DishThrow thrown,
                const char* pickUpSound, const std::vector<RecipeRule>& rules,
                const std::vector<std::pair<int, int>>& partItems) {
    const bool throwable = thrown == DishThrow::OnDoubleTap;
    Station s{StationRole::Dish, rowOf(dishes), item};
    s.tap = [layer, throwable](MSSprite* dish) { layer->serveOrThrow(dish, throwable); };
    s.throwable = throwable;
    s.pickUpSound = pickUpSound;
    s.rules = &rules;
    s.partItems = partItems;
    return s;
}

Station soundOnReset(Station dishes) {
    dishes.pickUpOnReset = true;
    return dishes;
}

Station toppingRow(MSSprite* storage, SpriteRow dishes, const ToppingRule& rule) {
    Station s{StationRole::Topping, {storage}};
    s.targets = rowOf(dishes);
    s.topping = &rule;
    s.part = rule.part;
    return s;
}

Station startedMachineRow(TruckLayer* layer, MSSprite* machine, int item, SpriteRow dishes,
                          BatchMachine* line) {
    Station s{StationRole::Machine, {machine}, item};
    s.targets = rowOf(dishes);
    s.reset = SlotReset::StateOnly;
    s.barScale = 1.0f;
    s.hintCook = line->hintCook;
    s.tap = [layer, line](MSSprite* m) {
        line->start();
        layer->nextHintStep(m);
    };
    return s;
}

namespace {

// A storage feeding `line`; the lesson moves on after a tap that fed a
// slot, or after every tap.
Station feedStorage(TruckLayer* layer, MSSprite* storage, int feeds, SlotCooker* line,
                    StorageHop hop, bool everyTap) {
    Station s{StationRole::Storage, {storage}};
    s.feeds = feeds;
    s.tap = [layer, line, hop, everyTap](MSSprite* item) {
        if (line->feed(item, hop) > 0 || everyTap) layer->nextHintStep(item);
    };
    return s;
}

}  // namespace

Station feedStorageLessonWhenFed(TruckLayer* layer, MSSprite* storage, int feeds, SlotCooker* line,
                                 StorageHop hop) {
    return feedStorage(layer, storage, feeds, line, hop, false);
}

Station feedStorageLessonEveryTap(TruckLayer* layer, MSSprite* storage, int feeds, SlotCooker* line,
                                  StorageHop hop) {
    return feedStorage(layer, storage, feeds, line, hop, true);
}

Station platedCookerRow(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                        std::function<void(MSSprite*)> plate, bool anyStep) {
    Station s{StationRole::Cooker, rowOf(slots), item};
    s.targets = rowOf(plates);
    s.part = part;
    s.tap = [layer, plate = std::move(plate), anyStep](MSSprite* slot) {
        plate(slot);
        if (anyStep)
            layer->nextHintStep();
        else
            layer->nextHintStep(slot);
    };
    return s;
}

std::vector<int> ruleItems(const Station& dishes, const RecipeRule& rule) {
    std::vector<int> items;
    for (int tag : rule.need) {
        int item = -1;
        for (const auto& [part, id] : dishes.partItems)
            if (part == tag) item = id;
        items.push_back(item);
    }
    std::sort(items.begin(), items.end());
    return items;
}

Station toppingTapRow(TruckLayer* layer, MSSprite* storage, SpriteRow dishes,
                      const ToppingRule& rule, const char* sound, ToppingMotion motion,
                      ToppingLesson lesson) {
    Station s = toppingRow(storage, dishes, rule);
    s.tap = [layer, dishes = rowOf(dishes), &rule, sound, motion, lesson](MSSprite* item) {
        if (refuseBusyTap(item)) return;
        const ToppingSource source{item, dishes, [&rule](MSSprite* d) { return rule.accepts(d); },
                                   [layer, &rule, &motion](MSSprite* d) {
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
            return;
        }
        playSound(sound, false);
        dish->setActionStep(dish->getActionStep() + 1);
        layer->updateRecipe(dish);
        if (lesson == ToppingLesson::Tapped) layer->nextHintStep(item);
        if (lesson == ToppingLesson::PartOn || lesson == ToppingLesson::Always)
            layer->nextHintStep();
        hopStorage(item, motion.hop);
        for (const StorageHop& more : motion.moreHops) hopStorage(item, more);
    };
    return s;
}

Station stockToppingRow(TruckLayer* layer, MSSprite* storage, SpriteRow dishes,
                        const ToppingRule& rule, PortionStock* stock, const char* sound,
                        ToppingMotion motion) {
    Station s = toppingRow(storage, dishes, rule);
    s.stock = stock;
    s.tap = [layer, dishes = rowOf(dishes), &rule, stock, sound, motion](MSSprite* item) {
        if (refuseBusyTap(item)) return;
        const ToppingSource source{item, dishes,
                                   [stock, &rule](MSSprite* d) {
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
        if (layer->addTopping(source, sound, motion.hop)) layer->nextHintStep(item);
    };
    return s;
}

Station cookerRow(TruckLayer* layer, SpriteRow slots, int item, SpriteRow plates, int part,
                  Plating* plating) {
    Station s{StationRole::Cooker, rowOf(slots), item};
    s.targets = rowOf(plates);
    s.part = part;
    s.topping = plating->getRule();
    s.tap = [layer, plating](MSSprite* slot) {
        if (plating->tap(slot) != Plating::Result::Busy) layer->nextHintStep(slot);
    };
    return s;
}
