// What every built truck's kitchen keeps, read from its station registry:
// cook and burn times by upgrade level, the hint and booster rules, locked
// slots, which dishes may be thrown away, the dustbin and burn goals' timing,
// a rule for every recipe, and resets that leave a slot empty. Each truck's
// own kitchen test keeps only what is its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ostream>
#include <set>

#include "core/globals.h"
#include "core/glv.h"
#include "core/item.h"
#include "core/level_numbers.h"
#include "core/picture_lookup.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/truck_dispatch.h"
#include "core/truck_registry.h"
#include "engine/node_query.h"
#include "engine/texture.h"
#include "game/trucks/built_truck_param.h"
#include "game/trucks/kitchen_fixture.h"
#include "levelselect/truck_scene_registry.h"
#include "trucks/built_trucks.h"
#include "trucks/framework/cook_rules.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/station_registry.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/table_config.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/framework/truck_layer.h"

namespace {

// Recipes whose design ingredients (what the dish pays) are not the parts its
// dish is made of, each with its reason.
struct IngredientException {
    int truck, recipe;
    const char* reason;
};
constexpr IngredientException kIngredientExceptions[] = {
    {21, 506, "plain bread: the design gives it no ingredients, so it pays no coins"},
    {23, 504, "the design lists biryani and egg; the plate holds the beans as well"},
    {28, 507, "the design lists 504's parts; the plate holds the strawberry as well"},
};
const char* ingredientException(int truck, int recipe) {
    for (const IngredientException& e : kIngredientExceptions)
        if (e.truck == truck && e.recipe == recipe) return e.reason;
    return nullptr;
}

class KitchenContract : public trucktest::KitchenTest,
                        public ::testing::WithParamInterface<BuiltTruck> {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        bootTruck(GetParam().number);
        levels = getTruckLevels(truck);
        setReachLevel(truck, levels);
        CMNCfgOnLevelScreen(truck, true);
    }

    // The kitchen of the truck's last level, tier 3 (no lessons), as the
    // level select starts it.
    TruckLayer* build() {
        CMNCfgOnLevelScreen(truck, false);
        enterLevel(getLevelNumPref(truck) + levels, 3);
        // Customers outwait every case: a level whose rule is to lose no
        // customer must not end while a slot is still burning.
        CustWaitTime = 1000;
        return startKitchen();
    }

    std::vector<const Station*> stationsOf(StationRole role) const {
        std::vector<const Station*> out;
        for (const Station& s : layer->getStations().all())
            if (s.role == role) out.push_back(&s);
        return out;
    }
    // Each cooker with what starts it, by identity (a rebuilt kitchen has new
    // sprites): a storage whose tap starts it, a row of dishes that are put
    // into it (a tart into the oven), or the pan itself (an egg pan).
    struct Fed {
        int storage, slot, item;
        bool byDish;
        HintCook hintCook;
    };
    std::vector<Fed> fedCookers() const {
        std::vector<Fed> out;
        for (const Station* store : stationsOf(StationRole::Storage)) {
            const Station* cooker = layer->getStations().find(store->feeds.station);
            if (cooker && cooker->role == StationRole::Cooker)
                out.push_back({store->slots.at(0)->getIdentity(), store->feeds.station,
                               cooker->item, false, cooker->cooking.hintCook});
        }
        // A topping cooked in its own pan is its own storage.
        for (const Station* pan : stationsOf(StationRole::Topping))
            if (pan->stock.spreads)
                out.push_back({pan->slots.at(0)->getIdentity(), pan->slots.at(0)->getIdentity(),
                               pan->item, false, pan->cooking.hintCook});
        for (const Station* dishes : stationsOf(StationRole::Dish)) {
            const Station* cooker = layer->getStations().find(dishes->dish.loadsInto);
            if (cooker && cooker->role == StationRole::Cooker)
                out.push_back({dishes->slots.at(0)->getIdentity(), dishes->dish.loadsInto,
                               cooker->item, true, cooker->cooking.hintCook});
        }
        return out;
    }
    // Starts the cooker as a player does: a tap on its storage, or a dish of
    // the row's first recipe laid on its first free dish and tapped.
    bool feed(const Fed& fed) {
        if (!fed.byDish) return tap(station(fed.storage));
        const Station* row = layer->getStations().find(fed.storage);
        MSSprite* dish = firstDish(
            row->slots, [](MSSprite* d) { return d->getActionStep() == 0 && !d->getIsBusy(); });
        if (!dish || !row->dish.rules || row->dish.rules->empty()) return false;
        const RecipeRule& rule = row->dish.rules->front();
        for (int tag : rule.need) addPart(dish, tag);
        dish->setActionStep(int(rule.need.size()));
        layer->updateRecipe(dish);
        return tap(dish);
    }
    // Its time while a lesson shows.
    float hintSeconds(const Fed& fed) {
        return fed.hintCook == HintCook::HalfItemTime ? 0.5f * cookSeconds(fed.item) : 1.0f;
    }
    int topLevel(int item) const {
        for (const ItemRow& row : cfg->getTables().items)
            if (row.id == item) return int(row.upgradeCost.size());
        return 1;
    }
    float cookSeconds(int item) {
        return float(listAt(cfg->getItemDetails(item).time, getItemLevel(truck, item), 5));
    }
    float burnSeconds(int item) {
        return float(listAt(cfg->getItemDetails(item).burnTime, getItemLevel(truck, item), 0));
    }
    int dustbinSounds() {
        int n = 0;
        for (std::string r : sound().requests()) {
            for (char& c : r) c = char(std::tolower(static_cast<unsigned char>(c)));
            n += r.find("dustbin throw") != std::string::npos;
        }
        return n;
    }

    int levels = 0;
};

TEST_P(KitchenContract, CookersCookThenBurnByTheirUpgradeLevel) {
    build();
    const auto cookers = fedCookers();
    ASSERT_FALSE(cookers.empty());
    for (const Fed& fed : cookers)
        for (bool top : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "cooker " << fed.slot << (top ? " at its top level" : " at level 1"));
            setItemLevel(truck, fed.item, top ? topLevel(fed.item) : 1);
            build();
            MSSprite* slot = station(fed.slot);
            const float cook = cookSeconds(fed.item), burn = burnSeconds(fed.item);
            ASSERT_GT(burn, 0);
            ASSERT_TRUE(feed(fed));
            EXPECT_TRUE(slot->getIsBusy());
            runFor(cook - 0.1f);
            EXPECT_FALSE(slot->getIsItemReady());
            runFor(0.2f);
            EXPECT_TRUE(slot->getIsItemReady());
            EXPECT_FALSE(slot->getIsBusy());
            runFor(burn - 0.2f);
            EXPECT_FALSE(slot->getIsBurned());
            runFor(0.3f);
            EXPECT_TRUE(slot->getIsBurned());
            tap(slot);  // burnt food is never plated by a single tap
            EXPECT_TRUE(slot->getIsBurned());
            EXPECT_TRUE(slot->getIsItemReady());
        }
}

// A storage that says a tap starts one slot of its cooker starts one, with
// more free (the bot lets such a tap share the free dishes); any other starts
// at least one.
TEST_P(KitchenContract, AStorageTapStartsTheSlotsItSays) {
    build();
    for (const Fed& fed : fedCookers()) setItemLevel(truck, fed.item, topLevel(fed.item));
    build();
    for (const Station* store : stationsOf(StationRole::Storage)) {
        const Station* cooker = layer->getStations().find(store->feeds.station);
        if (!cooker || cooker->role != StationRole::Cooker) continue;
        SCOPED_TRACE(testing::Message() << "storage feeding " << store->feeds.station);
        // Several storages may feed one cooker (an egg or a bread into the
        // same pans): count the slots this tap starts.
        int usable = 0, busyBefore = 0;
        for (MSSprite* s : cooker->slots) {
            usable += inPlay(*cooker, s);
            busyBefore += inPlay(*cooker, s) && s->getIsBusy();
        }
        ASSERT_TRUE(tap(store->slots.at(0)));
        int busy = -busyBefore;
        for (MSSprite* s : cooker->slots) busy += inPlay(*cooker, s) && s->getIsBusy();
        if (store->feeds.oneSlot) {
            EXPECT_GT(usable, 1) << "one slot of one proves nothing";
            EXPECT_EQ(busy, 1);
        } else {
            EXPECT_GE(busy, 1);
        }
    }
}

// A cooker row that several storages feed plates what was fed: each
// storage's food goes on the first free dish as its own part, no other.
TEST_P(KitchenContract, ACookerFedBySeveralStoragesPlatesWhatWasFed) {
    build();
    std::vector<std::pair<int, int>> fed;  // cooker, storage identities
    for (const Station* cooker : stationsOf(StationRole::Cooker)) {
        if (!cooker->output.partOf) continue;
        const int identity = cooker->slots.at(0)->getIdentity();
        for (const Station* store : stationsOf(StationRole::Storage))
            if (store->feeds.station == identity)
                fed.push_back({identity, store->slots.at(0)->getIdentity()});
    }
    if (fed.empty()) GTEST_SKIP() << "no cooker of the truck is fed by several storages";
    for (const auto& [identity, storage] : fed) {
        SCOPED_TRACE(testing::Message() << "cooker " << identity << " fed by " << storage);
        build();
        const Station* cooker = layer->getStations().find(identity);
        const Station* store = layer->getStations().find(storage);
        ASSERT_NE(cooker, nullptr);
        ASSERT_GE(store->output.part, 0) << "a storage feeding such a cooker names its food's part";
        MSSprite* slot = cooker->slots.at(0);
        ASSERT_TRUE(tap(station(storage)));
        EXPECT_EQ(cooker->output.partOf(slot), store->output.part);
        runFor(cookSeconds(cooker->item) + 0.1f);
        ASSERT_TRUE(slot->getIsItemReady());
        MSSprite* dish = nullptr;
        for (MSSprite* d : cooker->output.targets)
            if (!dish && isUsable(d) && d->getActionStep() == 0) dish = d;
        ASSERT_NE(dish, nullptr);
        tap(slot);
        runFor(0.5f);
        EXPECT_GT(partCount(dish, store->output.part), 0);
        for (const auto& [c, other] : fed) {
            const int part = layer->getStations().find(other)->output.part;
            if (c == identity && part != store->output.part) {
                EXPECT_EQ(partCount(dish, part), 0) << "part " << part;
            }
        }
        EXPECT_EQ(cooker->output.partOf(slot), -1) << "the slot is empty again";
    }
}

TEST_P(KitchenContract, HintsAndBoostersSetTheCookTime) {
    struct Case {
        const char* name;
        bool hint;
        std::vector<int> boosters;
        float cook;  // 0: the item's own time
        bool burns;
    };
    const Case cases[] = {
        {"plain", false, {}, 0, true},
        {"hint", true, {}, 1, false},
        {"instant", false, {kBoosterInstantCooking}, 0.1f, true},
        {"instant wins over hint", true, {kBoosterInstantCooking}, 0.1f, false},
        {"no burning", false, {kBoosterNoBurning}, 0, false},
    };
    build();
    const auto cookers = fedCookers();
    for (std::size_t k = 0; k < cookers.size(); ++k)
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "cooker " << k << ": " << c.name);
            GLV::getInstance()->resetAll();
            for (int b : c.boosters) GLV::getInstance()->enableBooster(b);
            build();
            const Fed fed = cookers[k];
            MSSprite* storage = station(fed.storage);
            MSSprite* slot = station(fed.slot);
            // A lesson's time is the cooker's own (one second, or half its time).
            const bool lesson = c.hint && c.boosters.empty();
            const float cook = lesson       ? hintSeconds(fed)
                               : c.cook > 0 ? c.cook
                                            : cookSeconds(fed.item);
            isHintAvailable = c.hint;
            HintIdentity = c.hint ? storage->getIdentity() : -1;
            ASSERT_TRUE(feed(fed));
            runFor(cook - 0.05f);
            EXPECT_FALSE(slot->getIsItemReady());
            runFor(0.1f);
            EXPECT_TRUE(slot->getIsItemReady());
            isHintAvailable = false;
            HintIdentity = -1;
            runFor(burnSeconds(fed.item) + 1);
            EXPECT_EQ(slot->getIsBurned(), c.burns);
        }
    GLV::getInstance()->resetAll();
}

TEST_P(KitchenContract, NoBurnBoosterSwitchedOnWhileFoodWaitsSavesIt) {
    build();
    for (const Fed& fed : fedCookers()) {
        SCOPED_TRACE(fed.slot);
        GLV::getInstance()->resetAll();
        build();
        MSSprite* slot = station(fed.slot);
        feed(fed);
        runFor(cookSeconds(fed.item) + 0.5f * burnSeconds(fed.item));
        ASSERT_TRUE(slot->getIsItemReady());
        GLV::getInstance()->enableBooster(kBoosterNoBurning);
        runFor(burnSeconds(fed.item));
        EXPECT_FALSE(slot->getIsBurned());
    }
    GLV::getInstance()->resetAll();
}

// Whether a picture of a lock (its file names one) shows over the slot's
// centre: the slot's own picture, one of its layers or one beside it.
bool lockShownOver(engine::Node* root, const MSSprite* slot) {
    const engine::Vec2 centre = engine::worldBoundingBox(slot).center();
    std::vector<engine::Node*> todo{root};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (!n->isVisible()) continue;
        for (engine::Node* child : n->getChildren()) todo.push_back(child);
        if (n->getDisplayFrameName().find("Lock") != std::string::npos &&
            engine::isNodeVisible(n) && engine::worldBoundingBox(n).containsPoint(centre))
            return true;
    }
    return false;
}

// A slot above its item's count is locked (opacity 254) and never used:
// cookers never start it, plating never fills it. (A batch machine may fill
// its locked holders too: they wait unseen.) A person sees no locked slot,
// or sees it behind its lock, after the kitchen's own resets too.
TEST_P(KitchenContract, LockedSlotsAreNeverUsed) {
    build();
    std::set<int> items;
    for (const Station& s : layer->getStations().all())
        if (s.item >= 0 && !cfg->getItemDetails(s.item).count.empty()) items.insert(s.item);
    for (int item : items) setItemLevel(truck, item, 1);
    build();
    auto lockedOutOfSight = [this](MSSprite* slot) {
        return !engine::isNodeVisible(slot) || lockShownOver(layer, slot);
    };
    for (const Station& s : layer->getStations().all()) {
        if (s.item < 0 || !items.count(s.item) || s.cooking.opacityMarksWork) continue;
        const int count = listAt(cfg->getItemDetails(s.item).count, 1, 3);
        for (std::size_t k = 0; k < s.slots.size(); ++k) {
            MSSprite* slot = s.slots[k];
            if (!slot) continue;
            SCOPED_TRACE(testing::Message() << "slot " << slot->getIdentity());
            EXPECT_EQ(slot->getOpacity() == kLockedSlotOpacity, int(k) + 1 > count);
            if (slot->getOpacity() != kLockedSlotOpacity) continue;
            EXPECT_TRUE(lockedOutOfSight(slot)) << "a locked slot shows as if it were usable";
            const bool shown = slot->isVisible();
            layer->resetItem(slot);
            EXPECT_EQ(slot->getOpacity(), kLockedSlotOpacity) << "the reset unlocked it";
            EXPECT_EQ(slot->isVisible(), shown) << "the reset showed or hid a locked slot";
            EXPECT_TRUE(lockedOutOfSight(slot)) << "after its reset";
        }
    }
    // Cook and plate a few rounds on every cooker.
    for (int round = 0; round < 3; ++round) {
        for (const Fed& fed : fedCookers()) feed(fed);
        runFor(0.5f);
        for (const Fed& fed : fedCookers()) feed(fed);
        runFor(8);
        for (const Fed& fed : fedCookers())
            for (MSSprite* slot : layer->getStations().find(fed.slot)->slots) {
                if (slot && slot->getOpacity() == 254) {
                    EXPECT_FALSE(slot->getIsBusy());
                }
                if (slot && slot->getOpacity() == 255) tap(slot);
            }
        runFor(0.5f);
    }
    for (const Station* dishes : stationsOf(StationRole::Dish))
        for (MSSprite* d : dishes->slots)
            if (d && d->getOpacity() == 254 && !dishes->filling.byMachine) {
                EXPECT_EQ(d->getActionStep(), 0) << d->getIdentity();
                EXPECT_FALSE(d->getIsBusy()) << d->getIdentity();
            }
}

// A cooker whose move fills every free dish (a grill's batch) puts one
// cooking on all the free dishes of its row at once.
TEST_P(KitchenContract, ABatchCookerServesEveryFreeDishAtOnce) {
    build();
    for (const Fed& fed : fedCookers()) {
        const Station* cooker = layer->getStations().find(fed.slot);
        if (!cooker || !cooker->output.everyFreeDish) continue;
        SCOPED_TRACE(testing::Message() << "cooker " << fed.slot);
        const Station* row = layer->getStations().find(cooker->output.targets.at(0)->getIdentity());
        ASSERT_NE(row, nullptr);
        setItemLevel(truck, row->item, topLevel(row->item));
        build();
        cooker = layer->getStations().find(fed.slot);
        int free = 0;
        for (MSSprite* d : cooker->output.targets) free += isUsable(d) && d->getActionStep() == 0;
        EXPECT_GT(free, 1) << "one free dish proves nothing";
        ASSERT_TRUE(feed(fed));
        runFor(cookSeconds(fed.item) + 0.2f);
        tap(station(fed.slot));
        for (MSSprite* d : cooker->output.targets)
            if (isUsable(d)) {
                EXPECT_GT(d->getActionStep(), 0) << d->getIdentity();
            }
        EXPECT_FALSE(station(fed.slot)->getIsItemReady());
    }
}

TEST_P(KitchenContract, ADoubleTapThrowsAThrowableDishOnly) {
    build();
    LevelGoalType = {6, 0};  // the dustbin is allowed here, whatever the last level says
    runFor(10);              // machines have filled what they fill
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        MSSprite* dish = dishes->slots.at(0);
        SCOPED_TRACE(dish->getIdentity());
        // Something nobody can be served.
        dish->setActionStep(std::max(dish->getActionStep(), 1));
        dish->setReceipe(-1);
        dish->setIsItemReady(false);
        const int before = dustbinSounds();
        doubleTap(dish);
        runFor(0.5f);
        EXPECT_EQ(dustbinSounds() - before, dishes->dish.throwable ? 1 : 0);
        if (dishes->dish.throwable) {
            EXPECT_EQ(dish->getActionStep(), 0);
        }
    }
}

TEST_P(KitchenContract, ThrowingBurntFoodFailsTheNoDustbinGoalAfterTheFlight) {
    build();
    const Fed fed = fedCookers().at(0);
    LevelGoalType = {6, 0, 2};
    runFor(1);  // a storage's one-time unlock highlight leaves it untappable meanwhile
    ASSERT_TRUE(feed(fed));
    runFor(cookSeconds(fed.item) + burnSeconds(fed.item) + 0.5f);
    MSSprite* slot = station(fed.slot);
    ASSERT_TRUE(slot->getIsBurned());
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1) << "burning is allowed here";
    // Most kitchens report 0.4 s after the throw starts; these after 0.2 s.
    const std::set<int> soonerReport = {21, 25, 31};
    const float report = soonerReport.count(truck) ? 0.2f : 0.4f;
    doubleTap(slot);
    runFor(report - 0.1f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
    EXPECT_FALSE(slot->getIsBurned()) << "the slot is empty again";
}

TEST_P(KitchenContract, BurntFoodFailsTheNoBurnGoalJustAfterBurning) {
    build();
    const Fed fed = fedCookers().at(0);
    LevelGoalType = {6, 0, 4};
    runFor(1);  // a storage's one-time unlock highlight leaves it untappable meanwhile
    ASSERT_TRUE(feed(fed));
    runFor(cookSeconds(fed.item) + burnSeconds(fed.item) - 0.1f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    ASSERT_TRUE(station(fed.slot)->getIsBurned());
    EXPECT_EQ(GLV::getInstance()->getFailReason(), -1);
    runFor(0.2f);
    EXPECT_EQ(GLV::getInstance()->getFailReason(), kFailRestriction);
}

TEST_P(KitchenContract, EveryRecipeHasARule) {
    build();
    std::set<int> made;
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        ASSERT_NE(dishes->dish.rules, nullptr) << dishes->slots[0]->getIdentity();
        for (const RecipeRule& rule : *dishes->dish.rules) made.insert(rule.recipe);
    }
    for (const RecipeRow& r : cfg->getTables().recipes) EXPECT_TRUE(made.count(r.id)) << r.id;
    // Where a row names the item of each part, a rule needs the parts of
    // exactly its recipe's ingredients, but for the listed recipes, whose
    // design list is not what their dish is made of (and stays so).
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        if (dishes->dish.partItems.empty()) continue;
        for (const RecipeRule& rule : *dishes->dish.rules) {
            std::vector<int> want = cfg->getIngredients(rule.recipe, false);
            std::sort(want.begin(), want.end());
            if (const char* why = ingredientException(truck, rule.recipe)) {
                EXPECT_NE(ruleItems(*dishes, rule), want)
                    << "recipe " << rule.recipe << " is made of its ingredients now: take it off "
                    << "the list (" << why << ")";
                std::printf("[design] truck %d recipe %d: %s\n", truck, rule.recipe, why);
            } else {
                EXPECT_EQ(ruleItems(*dishes, rule), want) << "recipe " << rule.recipe;
            }
        }
    }
}

// Each rule of a row, its needed parts on an empty dish of the row and no
// other, makes its recipe: any set of parts that a rule names is data (the
// shrimp truck's mix plate takes its four portions in any of fifteen sets).
TEST_P(KitchenContract, EveryRuleMakesItsRecipeFromItsPartsAlone) {
    build();
    for (const Station* dishes : stationsOf(StationRole::Dish)) {
        MSSprite* dish = dishes->slots.at(0);
        for (const RecipeRule& rule : *dishes->dish.rules) {
            // A rule that counts pieces (a cake of two layers) is the truck's
            // own test's to place.
            if (!rule.pieces.empty()) continue;
            SCOPED_TRACE(testing::Message()
                         << "dish " << dish->getIdentity() << " recipe " << rule.recipe);
            layer->resetItem(dish);
            runFor(0.1f);
            for (engine::Node* child : dish->getChildren())
                if (auto* part = dynamic_cast<MSSprite*>(child)) part->setActionStep(0);
            for (int tag : rule.need) addPart(dish, tag);
            layer->updateRecipe(dish);
            EXPECT_EQ(dish->getReceipe(), rule.recipe);
            EXPECT_TRUE(dish->getIsItemReady());
        }
    }
}

TEST_P(KitchenContract, ResetsLeaveASlotEmpty) {
    build();
    for (const Station& s : layer->getStations().all()) {
        if (s.role == StationRole::Storage || s.role == StationRole::Topping) continue;
        for (MSSprite* slot : s.slots) {
            if (!slot || slot->getOpacity() != 255) continue;
            SCOPED_TRACE(slot->getIdentity());
            slot->setActionStep(2);
            slot->setIsItemReady(true);
            slot->setIsBurned(true);
            slot->setReceipe(501);
            layer->resetItem(slot);
            EXPECT_EQ(slot->getActionStep(), 0);
            EXPECT_FALSE(slot->getIsItemReady());
            EXPECT_FALSE(slot->getIsBurned());
            EXPECT_EQ(slot->getReceipe(), -1);
            EXPECT_EQ(slot->isVisible(), !s.reset.hiddenWhenEmpty);
            // What a refill started at once (a glass the mixer fills) is not left over.
            if (s.reset.kind == SlotReset::Full && !slot->getIsBusy())
                for (engine::Node* child : slot->getChildren())
                    if (auto* part = dynamic_cast<MSSprite*>(child)) {
                        EXPECT_EQ(part->getActionStep(), 0) << "part " << part->getTag();
                    }
        }
    }
}

// What the kitchen puts into the texture cache as it starts is there before
// its first draw: each name a picture of the catalog, loaded or in a sheet.
TEST_P(KitchenContract, ThePicturesItCachesAreLoadedBeforeTheyShow) {
    ASSERT_NE(build(), nullptr);
    for (const std::string& name : layer->truckTextures()) {
        const PictureSource source = findPicture(name);
        EXPECT_TRUE(source.frame ||
                    engine::TextureCache::getInstance()->getTextureForKey(source.path))
            << name << " is not cached";
    }
}

INSTANTIATE_TEST_SUITE_P(Trucks, KitchenContract, ::testing::ValuesIn(builtTrucks()),
                         trucktest::builtTruckName);

}  // namespace
