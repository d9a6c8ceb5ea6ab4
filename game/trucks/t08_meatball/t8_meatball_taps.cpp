// What a tap does in the meatball kitchen: its stations, the toppings and the
// pumpkin bread, meatball and pastry tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t08_meatball/t8_cfg.h"
#include "trucks/t08_meatball/t8_kitchen_parts.h"
#include "trucks/t08_meatball/t8_meatball.h"

using namespace engine;
using namespace t8parts;

namespace {}  // namespace

// ToppingSource looks for a plate the rule accepts and returns it, or null when none takes the
// part. The callback puts the part on the plate; the code after it counts the part and then calls
// updateRecipe.
void T8_Meatball::addTopping(const Line& line, const Topping& topping) {
    MSSprite* storage = topping.storage;
    // While the storage is still busy with an earlier tap the new one is dropped, and the shared
    // double-tap flag is cleared with it.
    if (storage->getIsBusy()) {
        IsDoubleTap = false;
        return;
    }
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const ToppingRule& rule = *topping.rule;
    MSSprite* plate = ToppingSource{
        storage, plates, [&rule](MSSprite* d) { return rule.accepts(d); },
        [this, storage, &rule](MSSprite* d) {
            addPart(d, rule.part);
            // Bread is the one topping with a tutorial row, in the pumpkin script.
            if (rule.part == kBread) nextHintStep(storage);
            // The topping squashes as it lands, then its plate.
            for (MSSprite* p : childrenTagged(d, rule.part)) TapEffect(p);
            TapEffect(d);
        }}.add();
    if (!plate) return;
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
    playSound(topping.sound, false);
    nextHintStep(storage);
    jumpEffectItem(storage, 0.02f);
}

void T8_Meatball::registerLine(Line& line, int panItem, int plateItem, int basePart,
                               const std::vector<RecipeRule>* rules,
                               std::vector<std::pair<int, int>> partItems, const char* pickUp) {
    // The stations keep references to line, its cooker and its toppings long after this returns,
    // so line has to be a member of the kitchen, not a local copy.
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const std::vector<MSSprite*> pans = rowOf(line.pans);

    Plating::Params plating;
    plating.targets = plates;
    plating.show = [basePart](MSSprite* plate, MSSprite*) {
        TapEffect(plate);
        enterPart(plate, basePart, {.grow = 0.3f});
    };
    plating.stopBurnt = true;
    line.plating = Plating(this, plating);

    Station storage = feedingStorage(this, line.storage, line.pans[0]->getIdentity(), &line.cooker);
    storage.startsOneSlot = true;
    stations.add(storage);

    Station panRow{StationRole::Cooker, pans, panItem};
    panRow.targets = plates;
    panRow.part = basePart;
    panRow.barScale = 1.0f;
    // Only a tap that really plated moves the tutorial on; with another result the hint stays
    // where it is.
    panRow.tap = [this, &line](MSSprite* pan) {
        if (line.plating.tap(pan) == Plating::Result::Plated) nextHintStep(pan);
    };
    stations.add(panRow);

    Station plateRow{StationRole::Dish, plates, plateItem};
    plateRow.rules = rules;
    plateRow.partItems = std::move(partItems);
    plateRow.tap = [this](MSSprite* d) { serveOrThrow(d, true); };
    // The pointer is kept, not the text, so pickUp has to be a string that lives on, such as a
    // literal.
    plateRow.afterReset = [pickUp](MSSprite*) { playSound(pickUp, false); };
    stations.add(plateRow);

    // Each callback holds a reference to an element of line.toppings, so the vector must be
    // complete by now and mustn't grow later.
    for (const Topping& t : line.toppings) {
        Station topping{StationRole::Topping, {t.storage}};
        topping.targets = plates;
        topping.topping = t.rule;
        topping.part = t.rule->part;
        topping.tap = [this, &line, &t](MSSprite*) { addTopping(line, t); };
        stations.add(topping);
    }
    // Pans and plates are locked by separate items, so the number of open pans can differ from the
    // number of open plates.
    lockSlotsAbove(pans, cfg(), panItem);
    lockSlotsAbove(plates, cfg(), plateItem);
}

void T8_Meatball::registerPastry() {
    const std::vector<MSSprite*> plates = {pastryPlates[0], pastryPlates[1], pastryPlates[2]};
    Station pan{StationRole::Machine, {pastryPan}, 10};
    pan.reset = SlotReset::StateOnly;
    pan.barScale = 1.0f;
    pan.targets = plates;
    pan.tap = [this](MSSprite* s) {
        // When no batch could be started the tap shows the no-space popup, and the tutorial stays
        // on its row.
        if (!pastryMaker.start())
            showNoSpace(s, 2, Vec2(0, 0));
        else
            nextHintStep();
    };
    stations.add(pan);
    Station plateRow{StationRole::Dish, plates, 10};
    plateRow.rules = &kPastryRules;
    plateRow.partItems = {{kPastry, 13}};
    plateRow.tap = [this](MSSprite* d) { serveOrThrow(d, true); };
    plateRow.afterReset = [](MSSprite*) { playSound("pick 3_common.mp3", false); };
    stations.add(plateRow);
}

void T8_Meatball::buildTutorials() {
    using F = TutorialRow::First;
    // The sprite is captured now, when the rows are written, so the kitchen's stations have to be
    // built first.
    auto at = [](MSSprite* s) { return [s] { return s; }; };
    // Clearing first keeps a second call from adding the same scripts twice.
    scripts.clear();
    // A script is written only if its line was built. The second row shows no hand or circle: it
    // stands between the tap on the storage and the hint to take the food from the same pan, which
    // the third row gives.
    if (pumpkin.storage) {
        // clang-format off
            scripts.push_back({505, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 21, .target = at(pumpkin.storage), .showMessage = true, .message = "Customer wants a Pumpkin Bread. Let's get cooking!", .highlightSeat = 0},
            {.target = at(pumpkin.pans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = 25, .target = at(pumpkin.pans[0])},
            {.hintIdentity = 22, .target = at(pumpkin.toppings[0].storage)},
            {.hintIdentity = 28, .target = at(pumpkin.plates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 5, .target = at(juiceGlasses[0]), .message = "", .title = "", .highlightSeat = 2},
        }});
        // clang-format on
    }
    // Same path as the pumpkin script, but with no topping: storage, pan, plate.
    if (meatball.storage) {
        // clang-format off
        scripts.push_back({501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 8, .target = at(meatball.storage), .offsetY = 30, .showMessage = true, .message = "Customer wants a Meatball. Let's get cooking!", .highlightSeat = 3},
            {.target = at(meatball.pans[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = 11, .target = at(meatball.pans[0]), .scale = 0.7f},
            {.hintIdentity = 14, .target = at(meatball.plates[0]), .message = "", .title = "", .highlightSeat = 3},
        }});
        // clang-format on
    }
    // Pastry has no row for plating, as the pan fills the plates itself: after the quiet second
    // row the hint goes straight to the first plate.
    if (pastryPan) {
        // clang-format off
        scripts.push_back({510, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 17, .target = at(pastryPan), .showMessage = true, .message = "Customer wants a Pastry. Let's get cooking!", .highlightSeat = 0},
            {.target = at(pastryPan), .showHand = false, .showCircle = false},
            {.hintIdentity = 18, .target = at(pastryPlates[0]), .message = "", .title = "", .highlightSeat = 0},
        }});
        // clang-format on
    }
}
