// What a tap does in the burger kitchen: its stations, the toppings and the
// burger and tacos tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/particle_system.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t07_burger/t7_burger.h"
#include "trucks/t07_burger/t7_cfg.h"
#include "trucks/t07_burger/t7_kitchen_parts.h"

using namespace engine;
using namespace t7parts;

namespace {

// Child tags by which registerLine finds a grill's glow and fire after a reset; they must match
// the tags the grill's children were given.
constexpr int kGlow = 1018;
constexpr int kFire = 1212;

// How a topping's pictures land on a plate: where they start above it,
// whether they grow from nothing, how long the move takes and the delay
// between pictures.
struct Landing {
    int part;
    // Measured from the plate's centre, where each picture ends its move.
    float fromY;
    bool grows;
    float move, step;
    const char* sound;
};
const Landing kLandings[] = {
    {kMozzarella, 80, false, 0.15f, 0.1f, "cream add.mp3"},
    {kSauce, 80, true, 0.15f, 0.08f, "extra item add.mp3"},
    {kCabbage, 20, true, 0.1f, 0, "extra item add.mp3"},
    {kCheese, 80, true, 0.15f, 0.08f, "extra item add.mp3"},
};

// A part without a row gets the mozzarella's landing, so the result can be used unchecked. The
// table is static, so the reference stays valid for as long as a caller keeps it.
const Landing& landingOf(int part) {
    for (const Landing& l : kLandings)
        if (l.part == part) return l;
    return kLandings[0];
}

// Starts only the pictures that carry the part's tag and are still at action step 0; other
// children of the plate are left as they are. Child positions count from the plate's lower left
// corner, so half its size is the centre.
void land(MSSprite* plate, const Landing& l) {
    const Vec2 c(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
    // The wait before the next picture; it grows only when a picture is used. Three mozzarella
    // pictures start at 0.1, 0.2 and 0.3 s, and the last lands at 0.45 s.
    float v = 0.1f;
    for (Node* child : plate->getChildren()) {
        auto* pic = dynamic_cast<MSSprite*>(child);
        if (!pic || pic->getTag() != l.part || pic->getActionStep() != 0) continue;
        showPart(pic);
        pic->setPosition(c + Vec2(0, l.fromY));
        // Cabbage starts at once, without the wait. It arrives after 0.1 s but grows until 0.18 s,
        // so it is still springing open as it lies on the plate.
        if (l.part == kCabbage) {
            pic->setScale(0);
            pic->runAction(Spawn::create(EaseBackOut::create(ScaleTo::create(0.18f, 1)),
                                         MoveTo::create(l.move, c)));
            continue;
        }
        if (l.grows) {
            pic->setScale(0);
            pic->runAction(Sequence::create(
                DelayTime::create(v),
                Spawn::create(ScaleTo::create(0.08f, 1), MoveTo::create(l.move, c))));
        } else {
            // A picture that doesn't grow has its full size already, so it must be hidden until
            // its turn or it would hang above the plate. This has to follow showPart; growing
            // pictures are out of sight at scale 0.
            pic->setVisible(false);
            pic->runAction(
                Sequence::create(DelayTime::create(v), Show::create(), MoveTo::create(l.move, c)));
        }
        v += l.step;
    }
}

}  // namespace

// Offers the topping to the line's plates and lets the rule decide which may take it. A busy
// storage only clears the double-tap flag, and if no plate takes the topping, nothing is counted
// and no sound is played.
void T7_Burger::addTopping(const Line& line, MSSprite* storage, const ToppingRule& rule) {
    if (storage->getIsBusy()) {
        IsDoubleTap = false;
        return;
    }
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const Landing& landing = landingOf(rule.part);
    MSSprite* plate = ToppingSource{
        storage, plates, [&rule](MSSprite* d) { return rule.accepts(d); },
        [this, storage, &landing](MSSprite* d) {
            TapEffect(d);
            // Cabbage is the one topping here that moves the hint on.
            if (landing.part == kCabbage) nextHintStep(storage);
            land(d, landing);
        }}.add();
    if (!plate) return;
    // The step counts the toppings on the plate and is raised before the recipe is worked out
    // again.
    plate->setActionStep(plate->getActionStep() + 1);
    updateRecipe(plate);
    playSound(landing.sound, false);
    jumpEffectItem(storage, 0.02f);
}

// Serves both lines; basePart tells the burger's grills from the tacos pans. The storage, cookers,
// plates, toppings and cooker scales must be filled in before the call, as the first cooker is
// read without a null check. Stations keep pointers and references into line, so it must live as
// long as they do, as the members tacos and burger do.
void T7_Burger::registerLine(Line& line, int cookerItem, int plateItem, int basePart,
                             const char* pickUp, const char* platingSound) {
    const std::vector<MSSprite*> plates = rowOf(line.plates);
    const std::vector<MSSprite*> cookers = rowOf(line.cookers);

    Plating::Params plating;
    plating.targets = plates;
    plating.sound = platingSound;
    // The base pictures drop from 60 above the centre, 0.03 s apart: the third starts at 0.06 s
    // and lands at 0.16 s. basePart is captured by value because this runs long after registerLine
    // has returned.
    plating.show = [basePart](MSSprite* plate, MSSprite*) {
        const Vec2 c(plate->getContentSize().width / 2, plate->getContentSize().height / 2);
        float x = 0;
        for (Node* child : plate->getChildren()) {
            auto* pic = dynamic_cast<MSSprite*>(child);
            if (!pic || pic->getTag() != basePart || pic->getActionStep() != 0) continue;
            showPart(pic);
            pic->setPosition(c + Vec2(0, 60));
            pic->runAction(Sequence::create(DelayTime::create(x), MoveTo::create(0.1f, c)));
            x += 0.03f;
        }
    };
    plating.stopBurnt = true;
    // Assigned before the cookers are registered with its address, so they find a complete
    // plating.
    line.plating = Plating(this, plating);

    // The raw storage itself does not move when it starts a slot.
    Station storage =
        feedingStorage(this, line.storage, line.cookers[0]->getIdentity(), &line.cooker, kNoHop);
    storage.startsOneSlot = true;
    stations.add(storage);

    // The leading :: is needed: the variable's own name hides the function of the same name from
    // here on.
    Station cookerRow = ::cookerRow(this, cookers, cookerItem, plates, basePart, &line.plating);
    // The bars of the slots further back are as much smaller as the slots.
    cookerRow.barScales = {line.cookerScale.begin(), line.cookerScale.end()};
    if (basePart == kBurger)
        cookerRow.afterReset = [this](MSSprite* grill) {
            // The cast gives null when the grill has no such child or it isn't a particle system,
            // and the restart is then skipped.
            if (auto* fire = dynamic_cast<ParticleSystem*>(grill->getChildByTag(kFire)))
                fire->resetSystem();
            if (auto* glow = grill->getChildByTag<MSSprite*>(kGlow)) flicker(glow);
        };
    stations.add(cookerRow);

    Station plateRow{StationRole::Dish, plates, plateItem};
    plateRow.rules = basePart == kBurger ? &kBurgerRules : &kTacosRules;
    plateRow.tap = [this](MSSprite* d) { serveOrThrow(d, true); };
    plateRow.afterReset = [pickUp](MSSprite*) { playSound(pickUp, false); };
    stations.add(plateRow);

    // The order must match line.toppings, since both are read with the same index k.
    const ToppingRule* rules[2] = {basePart == kBurger ? &kCabbageRule : &kMozzarellaRule,
                                   basePart == kBurger ? &kCheeseRule : &kSauceRule};
    for (int k = 0; k < 2; ++k) {
        // Bound to the rule object itself, not to the local pointer array, so the tap lambda's
        // reference doesn't dangle once this function ends.
        const ToppingRule& rule = *rules[k];
        Station topping{StationRole::Topping, {line.toppings[k]}};
        topping.targets = plates;
        topping.topping = &rule;
        topping.part = rule.part;
        topping.tap = [this, &line, &rule](MSSprite* s) { addTopping(line, s, rule); };
        stations.add(topping);
    }
    lockSlotsAbove(cookers, cfg(), cookerItem);
    lockSlotsAbove(plates, cfg(), plateItem);
}

// Pot and bowls are two stations under the same item number, and the pot names the bowls as its
// targets. The bowls' throwable flag and the false passed to serveOrThrow belong together.
void T7_Burger::registerSoup() {
    const std::vector<MSSprite*> bowls = {soupBowls[0], soupBowls[1], soupBowls[2]};
    Station pot{StationRole::Machine, {soupPot}, 9};
    pot.reset = SlotReset::StateOnly;
    pot.barScale = 1.0f;
    pot.targets = bowls;
    pot.tap = [this](MSSprite*) { soupMaker.start(); };
    stations.add(pot);
    Station bowlRow{StationRole::Dish, bowls, 9};
    bowlRow.rules = &kSoupRules;
    bowlRow.throwable = false;
    bowlRow.tap = [this](MSSprite* d) { serveOrThrow(d, false); };
    bowlRow.afterReset = [](MSSprite*) { playSound("pick 3_common.mp3", false); };
    stations.add(bowlRow);
}

// Clears the list first, so a second call doesn't double the lessons. Each lesson is added only if
// its line's storage exists, which keeps the kitchen usable with either line missing.
void T7_Burger::buildTutorials() {
    using F = TutorialRow::First;
    scripts.clear();
    if (burger.storage) {
        MSSprite* glass0 = juiceGlasses[0];
        // The glass is anchored at its bottom edge, so half its height lifts the mark to its
        // middle. The content size ignores scale, so this works while the glass is still at scale
        // 0. The juice may not be owned, hence the null check.
        const float glassUp = glass0 ? glass0->getContentSize().height / 2 : 0;
        // clang-format off
            scripts.push_back({502, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 27, .target = at(burger.storage), .showMessage = true, .message = "Customer wants a Burger. Let's get cooking!", .highlightSeat = 0},
            {.target = at(burger.cookers[0]), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 21, .target = at(burger.cookers[0]), .scale = 1},
            {.hintIdentity = 24, .target = at(burger.plates[0]), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 5, .target = at(glass0), .offsetY = glassUp, .showMessage = true, .message = "Customer wants a Drink!", .highlightSeat = 1},
        }});
        // clang-format on
    }
    // The numbers are station identities and must stay paired with their targets: 18 with the
    // storage, 12 with the first pan, 15 with the first plate.
    if (tacos.storage) {
        const float rawUp = tacos.storage->getContentSize().height - 10;
        // clang-format off
        scripts.push_back({506, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 18, .target = at(tacos.storage), .offsetY = rawUp, .showMessage = true, .message = "Customer wants a Tacos. Let's get cooking!", .highlightSeat = 3},
            {.target = at(tacos.cookers[0]), .offsetY = -20, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 12, .target = at(tacos.cookers[0]), .scale = 1},
            {.hintIdentity = 15, .target = at(tacos.plates[0]), .message = "", .title = "", .highlightSeat = 3},
        }});
        // clang-format on
    }
}
