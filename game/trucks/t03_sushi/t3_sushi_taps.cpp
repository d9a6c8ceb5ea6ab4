// What a tap does in the sushi kitchen: its stations, the toppings and the
// first level's lesson.
#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_sushi.h"

using namespace engine;
using namespace t3parts;

namespace {

auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// Every child with the tag shows, growing from nothing.
void growAll(MSSprite* dish, int tag, float seconds) {
    addPart(dish, tag);
    for (Node* child : dish->getChildren())
        if (child->getTag() == tag) {
            child->setScale(0);
            child->runAction(ScaleTo::create(seconds, 1));
        }
}

// A cooker's food holder goes back to the slot's centre, hidden, its burnt
// look clear.
void emptyHolder(MSSprite* holder, MSSprite* burnt, const Vec2& at) {
    holder->stopAllActions();
    holder->setVisible(false);
    resetNode(holder, false, true);
    holder->setScale(1);
    holder->setOpacity(255);
    holder->setPosition(at);
    burnt->setOpacity(0);
}

void stopSmokes(ParticleSystem* steam, ParticleSystem* smoke) {
    for (ParticleSystem* e : {steam, smoke})
        if (e) e->stopSystem();
}

}  // namespace

void T3_Sushi::registerSausageStations() {
    const std::vector<MSSprite*> dishes = sausagePlateList;
    Station storage{StationRole::Storage, {sausageStorage}};
    storage.feeds = 7;
    storage.tap = [this](MSSprite* item) {
        sousageGrillProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station bun = toppingRow(bunStorage, dishes, kBunRule);
    bun.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kBunRule),
                    [this](MSSprite* d) {
                        SausagePlate& p = sausagePlates[d->getIndex()];
                        const Vec2 c = centreOf(d);
                        addPart(d, kBun);
                        p.bun[0]->setPosition(c + Vec2(0, 40));
                        p.bun[1]->setPosition(c + Vec2(0, 60));
                        for (MSSprite* half : p.bun) half->runAction(MoveTo::create(0.1f, c));
                        p.sausage->setPosition(c);  // on the bun it rests at the centre
                        p.pestoBar->setPosition(c);
                    }},
                   "extra item add.mp3", kFromSecondPiece);
    };
    stations.add(bun);
    Station pesto = toppingRow(pestoStorage, dishes, kPestoRule);
    pesto.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kPestoRule),
                    [this](MSSprite* d) {
                        SausagePlate& p = sausagePlates[d->getIndex()];
                        addPart(d, kPesto);
                        p.pesto->setVisible(false);
                        // Without a bun the sausage, and its pesto, lie 20 lower.
                        const bool bun = partCount(d, kBun) > 0;
                        p.pestoBar->stopAllActions();
                        p.pestoBar->setPosition(centreOf(d) + Vec2(0, bun ? 0 : -20));
                        p.pestoBar->setPercentage(0);
                        p.pestoBar->setOpacity(255);
                        p.pestoBar->setVisible(true);
                        p.pestoBar->runAction(ProgressTo::create(0.5f, 100));
                    }},
                   "cream add.mp3", kFromFourthPiece);
    };
    stations.add(pesto);
    Station grillRow{StationRole::Cooker, {getGrill(1), getGrill(2), getGrill(3)}, 0};
    grillRow.targets = dishes;
    grillRow.part = kSausage;
    grillRow.tap = [this](MSSprite* slot) {
        showSousageInUsePlate(slot);
        nextHintStep(0, nullptr);
    };
    grillRow.reset = SlotReset::NoChildren;
    grillRow.afterReset = [this](MSSprite* slot) {
        Grill& g = grills[slot->getIndex()];
        stopSmokes(g.steam, g.smoke);
        emptyHolder(g.food, g.burnt, centreOf(slot) + Vec2(-10, 15));
    };
    stations.add(grillRow);
    Station plates = dishRow(this, dishes, 3, true, "donut plate pick_truck 1.mp3", kSausageRules,
                             kSausageItems);
    plates.afterReset = [this](MSSprite* plate) {
        ProgressTimer* bar = sausagePlates[plate->getIndex()].pestoBar;
        bar->stopAllActions();
        bar->setVisible(false);
        bar->setPercentage(0);
    };
    stations.add(plates);
}

void T3_Sushi::registerCrabStations() {
    const std::vector<MSSprite*> dishes = crabPlateList;
    Station storage{StationRole::Storage, {crabStorage}};
    storage.feeds = 24;
    storage.tap = [this](MSSprite* item) {
        crabPanProcess();
        nextHintStep(1, item);
    };
    stations.add(storage);
    Station topping = toppingRow(crabPestoStorage, dishes, kCrabPestoRule);
    topping.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kCrabPestoRule),
                    [](MSSprite* d) { growAll(d, kCrabPesto, 0.3f); }},
                   "cream add.mp3");
    };
    stations.add(topping);
    Station lettuce = toppingRow(lettuceStorage, dishes, kLettuceRule);
    lettuce.tap = [this, dishes](MSSprite* item) {
        addTopping(
            {item, dishes, accepts(kLettuceRule), [this](MSSprite* d) { addLettuceLook(d); }},
            "extra item add.mp3", kFromFourthPiece);
    };
    stations.add(lettuce);
    Station panRow{StationRole::Cooker, {getPan(1), getPan(2), getPan(3)}, 1};
    panRow.targets = dishes;
    panRow.part = kCrab;
    panRow.tap = [this](MSSprite* slot) {
        showCrabInUsePlate(slot);
        nextHintStep(0, nullptr);
    };
    panRow.reset = SlotReset::NoChildren;
    panRow.afterReset = [this](MSSprite* slot) {
        Pan& p = pans[slot->getIndex()];
        stopSmokes(p.steam, p.smoke);
        emptyHolder(p.crab, p.burnt, centreOf(slot));
        if (p.bubbles) p.bubbles->resetSystem();
    };
    stations.add(panRow);
    stations.add(
        dishRow(this, dishes, 4, true, "oven plate pick_truck 2.mp3", kCrabRules, kCrabItems));
}

void T3_Sushi::registerSoupStations() {
    Station pot{StationRole::Machine, {soupPot}, 2};
    pot.reset = SlotReset::StateOnly;
    stations.add(pot);
    Station plates = dishRow(this, soupPlateList, 2, false, "", kSoupRules, kSoupItems);
    plates.selfFilling = true;
    plates.afterReset = [this](MSSprite* plate) {
        soupLooks[plate->getIndex()].pour->setTexture("T3_SoupPlatePourAnim1.png");
        soupLine.refill();
    };
    stations.add(plates);
}

void T3_Sushi::registerSushiStations() {
    Station maker{StationRole::Machine, {sushiMaker}, 9};
    maker.reset = SlotReset::NoChildren;
    maker.afterReset = [](MSSprite* m) { m->setTexture("T3_SushiStorageAnim1.png"); };
    stations.add(maker);
    Station plates = dishRow(this, sushiPlateList, 9, false, "noodles plate pick_truck 2.mp3",
                             kSushiRules, kSushiItems);
    plates.selfFilling = true;
    plates.afterReset = [this](MSSprite* plate) {
        sushiMeats[plate->getIndex()]->setTexture("T3_SushiPlate_MeatAnim1.png");
        sushiLine.refill();
    };
    stations.add(plates);
}

// The lettuce spoon tips over the plate and its leaves fall one by one while
// the lettuce grows in (the part counts as present at once).
void T3_Sushi::addLettuceLook(MSSprite* plate) {
    addPart(plate, kLettuce);
    CrabPlate& c = crabPlates[plate->getIndex()];
    c.lettuce->setOpacity(255);
    c.lettuce->setScale(0);
    c.lettuce->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.4f, 1)));
    MSSprite* spoon = c.leafSpoon;
    spoon->stopAllActions();
    spoon->setRotation(0);
    spoon->setPosition(plate->getPosition() + Vec2(60, 20));
    spoon->setVisible(true);
    Random& rnd = Random::get();
    float wait = 0.05f;
    for (MSSprite* leaf : c.leaves) {
        leaf->stopAllActions();
        leaf->setPosition(float(rnd.uniformInt(40, 80)), 59);
        leaf->setVisible(true);
        leaf->runAction(
            Sequence::create(DelayTime::create(wait + 0.1f), MoveBy::create(0.07f, Vec2(0, -20))));
        wait += 0.05f;
    }
    const float drop = plate->getContentSize().height * 0.5f * plate->getScale();
    spoon->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.1f, plate->getPosition() + Vec2(0, drop)),
                                       RotateTo::create(0.1f, -10)),
                         DelayTime::create(wait), Hide::create()));
}

void T3_Sushi::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    MSSprite* const* grill1 = &grills[1].grill;
    MSSprite* const* sausagePlate1 = &sausagePlates[1].plate;
    MSSprite* const* pan1 = &pans[1].pan;
    MSSprite* const* crabPlate1 = &crabPlates[1].plate;
    MSSprite* const* soupPlate1 = &soupPlates[1];
    const char* sausage = "Customer wants a tangy sausage. Let's get cooking!";
    const char* crab = "Customer wants a Crispy Crab Fry. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 4, .target = at(&sausageStorage), .showMessage = true, .message = sausage, .highlightSeat = 0},
            {.target = at(grill1), .offsetX = -20, .showHand = false, .showCircle = false},
            {.hintIdentity = 7, .target = at(grill1), .offsetX = -20},
            {.hintIdentity = 10, .target = at(sausagePlate1), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 21, .target = at(&crabStorage), .showMessage = true, .message = crab, .highlightSeat = 3},
            {.target = at(pan1), .showHand = false, .showCircle = false},
            {.hintIdentity = 24, .target = at(pan1)},
            {.hintIdentity = 27, .target = at(crabPlate1), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = 14, .target = at(soupPlate1), .offsetY = 15, .message = "", .title = "", .highlightSeat = 2},
        }},
    };
    // clang-format on
}
