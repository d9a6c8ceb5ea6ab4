// What a tap does in the noodles kitchen: its stations, the toppings and the
// two first-level tutorials.
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t02_noodles/t2_kitchen_parts.h"
#include "trucks/t02_noodles/t2_noodles.h"

using namespace engine;
using namespace t2parts;

namespace {

auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// Jam and chatani come on (shown, at full opacity) at half size and hop 60
// high onto their place while they grow to full size.
void hopOn(MSSprite* dish, int tag) {
    addPart(dish, tag);
    for (Node* child : dish->getChildren()) {
        auto* layer = dynamic_cast<MSSprite*>(child);
        if (!layer || layer->getTag() != tag) continue;
        const Vec2 home = centredCorner(layer);
        layer->setPosition(home);
        layer->setScale(0.5f);
        layer->runAction(JumpTo::create(0.2f, home, 60, 1));
        layer->runAction(ScaleTo::create(0.1f, 1));
    }
}

// The gravy storage's own bounce: it swells to 1.05 and back after 0.05 s,
// and each piece not already bouncing hops 20 high, the first four 0.1 s
// after the tap and each later one 0.05 s after the one before.
constexpr int kGravyBounce = 2424;
void bounceGravy(MSSprite* storage) {
    hopStorage(storage, {.bodyWait = 0.05f, .pieces = false});
    float delay = 0.1f;
    int hopped = 0;
    for (Node* piece : storage->getChildren()) {
        if (piece->getActionByTag(kGravyBounce)) continue;
        Action* hop =
            Sequence::create(DelayTime::create(delay), JumpBy::create(0.1f, Vec2::ZERO, 20, 1));
        hop->setTag(kGravyBounce);
        piece->runAction(hop);
        if (++hopped >= 4) delay += 0.05f;
    }
}

}  // namespace

void T2_Noodles::registerDrinkStations() {
    Station machines{StationRole::Machine, {mixers[1], mixers[2], mixers[3]}, 2};
    machines.reset = SlotReset::NoChildren;
    machines.afterReset = [this](MSSprite* m) {
        liquids[m->getIndex()]->stopAllActions();
        liquids[m->getIndex()]->setVisible(false);
        streams[m->getIndex()]->setVisible(false);
    };
    stations.add(machines);
    Station glassRow =
        dishRow(this, drinkPlates, 2, false, "juice glass pick_truck 1.mp3", kDrinkRules);
    glassRow.selfFilling = true;
    glassRow.afterReset = [this](MSSprite* glass) {
        pourCopies[glass->getIndex()]->setVisible(false);
        drinkMixerProcess();
    };
    stations.add(glassRow);
}

void T2_Noodles::registerAppleStations() {
    Station machine{StationRole::Machine, {fryer}, 7};
    machine.reset = SlotReset::NoChildren;
    machine.afterReset = [this](MSSprite*) {
        fryerApple->stopAllActions();
        fryerApple->setVisible(false);
        fryerApple->setScale(1);
        fryerApple->setTexture("T2_AppleInDoughAnim1.png");
        fryerCream->stopAllActions();
        fryerCream->setTexture("T2_AppleDoughCreamAnim1.png");
    };
    stations.add(machine);
    Station plateRow =
        dishRow(this, applePlates, 7, true, "donut plate pick_truck 1.mp3", kAppleRules);
    plateRow.selfFilling = true;
    plateRow.afterReset = [this](MSSprite*) { appleDoughProcess(); };
    stations.add(plateRow);
}

void T2_Noodles::registerNoodleStations() {
    const std::vector<MSSprite*> dishes = {getNoodlePlate(1), getNoodlePlate(2), getNoodlePlate(3)};
    Station storage{StationRole::Storage, {noodleStorage}};
    storage.feeds = 17;
    storage.tap = [this](MSSprite* item) {
        noodlesStoveProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station egg = toppingRow(eggStorage, dishes, kEggRule);
    egg.tap = [this, dishes](MSSprite* item) {
        // The plate squashes as the egg lands, 0.12 s on.
        addTopping({item, dishes, accepts(kEggRule), [this](MSSprite* d) { addEggLook(d); }},
                   "topping add.mp3", kFeedHop, 0.12f);
    };
    stations.add(egg);
    Station sauce = toppingRow(sauceStorage, dishes, kSauceRule);
    sauce.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kSauceRule),
                    [this](MSSprite* d) {
                        nextHintStep(0, nullptr);
                        addSauceLook(d);
                    }},
                   // The plate squashes as the sauce spreads, 0.375 s on.
                   "cream add.mp3", kFeedHop, 0.375f);
    };
    stations.add(sauce);
    Station stoveRow{StationRole::Cooker, {getPan(1), getPan(2), getPan(3)}, 1};
    stoveRow.targets = dishes;
    stoveRow.part = kNoodles;
    stoveRow.tap = [this](MSSprite* pan) {
        showNoodlesInUsePlate(pan);
        nextHintStep(0, nullptr);
    };
    stoveRow.afterReset = [this](MSSprite* pan) {
        Pan& p = pans[pan->getIndex()];
        const Size size = pan->getContentSize();
        p.noodles->setPosition(Vec2(size.width / 2, size.height / 2 + 5));
        p.burnt->setOpacity(0);
    };
    stations.add(stoveRow);
    stations.add(dishRow(this, dishes, 4, true, "noodles plate pick_truck 2.mp3", kNoodleRules));
}

void T2_Noodles::registerBreadStations() {
    const std::vector<MSSprite*> dishes = {getBreadPlate(1), getBreadPlate(2), getBreadPlate(3)};
    Station storage{StationRole::Storage, {breadStorage}};
    storage.feeds = 27;
    storage.tap = [this](MSSprite* item) {
        breadOvenProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station gravy = toppingRow(gravyStorage, dishes, kGravyRule);
    gravy.tap = [this, dishes](MSSprite* item) {
        MSSprite* dish = ToppingSource{
            item, dishes, accepts(kGravyRule), [this](MSSprite* d) {
                addGravyLook(d);
            }}.add();
        if (!dish) return;
        TapEffect(dish);
        nextHintStep(0, nullptr);
        bounceGravy(item);
        playSound("extra item add.mp3", false);
        dish->setActionStep(dish->getActionStep() + 1);
        updateRecipe(dish);
    };
    stations.add(gravy);
    Station chatani = toppingRow(chataniStorage, dishes, kChataniRule);
    chatani.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kChataniRule), [](MSSprite* d) { hopOn(d, kChatani); }},
                   "topping add.mp3");
    };
    stations.add(chatani);
    Station jam = toppingRow(jamStorage, dishes, kJamRule);
    jam.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kJamRule), [](MSSprite* d) { hopOn(d, kJam); }},
                   "cream add.mp3");
    };
    stations.add(jam);
    Station ovenRow{StationRole::Cooker, {getOvenDoor(1), getOvenDoor(2), getOvenDoor(3)}, 0};
    ovenRow.targets = dishes;
    ovenRow.part = kBread;
    ovenRow.tap = [this](MSSprite* door) {
        showBreadInUsePlate(door);
        nextHintStep(1, door);
    };
    ovenRow.reset = SlotReset::NoChildren;
    ovenRow.afterReset = [this](MSSprite* door) {
        OvenSlot& s = ovenSlots[door->getIndex()];
        // A locked oven keeps its lock.
        door->setTexture(door->getOpacity() == kLockedSlotOpacity ? "T2_BreadOvenDoor_CloseLock.png"
                                                                  : "T2_BreadOvenDoor_Open.png");
        for (MSSprite* l : {s.loaf, s.readyLoaf, s.burntLoaf}) {
            l->stopAllActions();
            l->setVisible(false);
            l->setOpacity(0);
        }
        s.light->setVisible(false);
        for (ParticleSystem* e : {s.steam, s.smoke})
            if (e) e->stopSystem();
    };
    stations.add(ovenRow);
    Station plateRow = dishRow(this, dishes, 3, true, "oven plate pick_truck 2.mp3", kBreadRules);
    plateRow.afterReset = [this](MSSprite* plate) {
        breadPlateSlots[plate->getIndex()].gravy->setScale(1.15f);
    };
    stations.add(plateRow);
}

// --- Topping looks (the parts count as present at once) --------------------------

void T2_Noodles::addEggLook(MSSprite* plate) {
    addPart(plate, kEgg);
    NoodlePlate& p = noodlePlateSlots[plate->getIndex()];
    const Size size = plate->getContentSize();
    const Size egg = p.egg->getContentSize();
    const Vec2 spoonPoint(0.75f * egg.width, 0.5f * egg.height + 10);
    for (MSSprite* spoon : p.eggSpoons) {
        spoon->stopAllActions();
        spoon->setScale(1);
        spoon->setPosition(spoonPoint);
        spoon->setVisible(true);
    }
    p.egg->setPosition(size.width / 2 + 50, size.height / 2 - 40);
    p.egg->setScale(0.8f);
    p.egg->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.15f, Vec2(size.width / 2, size.height / 2)),
                                       ScaleTo::create(0.15f, 1)),
                         CallFunc::create([&p] {
                             for (MSSprite* spoon : p.eggSpoons)
                                 spoon->runAction(Sequence::create(
                                     MoveBy::create(0.1f, Vec2(15, 0)), Hide::create()));
                         })));
}

void T2_Noodles::addSauceLook(MSSprite* plate) {
    addPart(plate, kSauce);
    NoodlePlate& p = noodlePlateSlots[plate->getIndex()];
    const Size size = plate->getContentSize();
    const Vec2 at = plate->getPosition();
    MSSprite* spoon = p.sauceSpoon;
    spoon->stopAllActions();
    spoon->setScale(1);
    spoon->setRotation(-10);
    spoon->setPosition(at - Vec2(70, 0));
    spoon->setVisible(true);
    spoon->runAction(
        Sequence::create(MoveTo::create(0.15f, at + Vec2(-30, 40)), RotateTo::create(0.3f, 0)));
    for (MSSprite* l : p.spoonLiquids) {
        l->stopAllActions();
        l->setScale(1);
    }
    p.spoonLiquids[0]->setVisible(true);
    p.spoonLiquids[0]->runAction(
        Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.45f, 0)));
    p.spoonLiquids[1]->setVisible(false);
    p.spoonLiquids[1]->setScaleY(0);
    p.spoonLiquids[1]->runAction(
        Sequence::create(DelayTime::create(0.15f), Show::create(), ScaleTo::create(0.3f, 1, 2)));
    p.sauce[0]->stopAllActions();
    p.sauce[0]->setScale(0);
    p.sauce[0]->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.3f, 1),
                                           CallFunc::create([spoon] {
                                               spoon->setVisible(false);
                                               spoon->setPosition(style::kOffScreen);
                                           })));
    const Vec2 centre(size.width / 2, size.height / 2);
    for (int i = 1; i < 5; ++i) {
        MSSprite* l = p.sauce[i];
        l->stopAllActions();
        l->setVisible(false);
        l->setScale(0.7f);
        l->setPosition(centre);
        l->runAction(Sequence::create(
            DelayTime::create(0.375f + 0.1f * (i - 1)), Show::create(),
            Spawn::create(JumpTo::create(0.1f, centre, 30, 1), ScaleTo::create(0.1f, 1))));
    }
}

void T2_Noodles::addGravyLook(MSSprite* plate) {
    addPart(plate, kGravy);
    MSSprite* gravy = breadPlateSlots[plate->getIndex()].gravy;
    gravy->stopAllActions();
    gravy->setTexture("T2_BreadPlateGravyAnim1.png");
    gravy->setOpacity(255);
    gravy->runAction(framesOnce("T2_BreadPlateGravyAnim", 1, 20, 0.04f));
}

void T2_Noodles::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* door1 = &ovenSlots[1].door;
    MSSprite* const* plate1 = &breadPlateSlots[1].plate;
    MSSprite* const* glass1 = &glasses[1];
    MSSprite* const* pan1 = &pans[1].pan;
    MSSprite* const* noodlePlate1 = &noodlePlateSlots[1].plate;
    const char* bake = "Customer wants a Bread BeanBowl. Let's get cooking!";
    // clang-format off
    scripts = {
        {504, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 23, .target = at(&breadStorage), .scale = 1, .showMessage = true, .message = bake, .highlightSeat = 3},
            {.target = at(door1), .offsetX = -30, .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 27, .target = at(door1), .offsetX = -30, .scale = 1},
            {.hintIdentity = 24, .target = at(&gravyStorage), .scale = 1},
            {.hintIdentity = 30, .target = at(plate1), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 7, .target = at(glass1), .offsetX = -10, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 14, .target = at(&noodleStorage)},
            {.first = F::HideOnly},
            {.hintIdentity = 17, .target = at(pan1), .scale = 1},
            {.hintIdentity = 16, .target = at(&sauceStorage), .offsetX = -15},
            {.hintIdentity = 20, .target = at(noodlePlate1)},
        }},
    };
    // clang-format on
}
