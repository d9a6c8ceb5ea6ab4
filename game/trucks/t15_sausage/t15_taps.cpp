// What a tap does in the sausage kitchen: its stations as the registry holds
// them, the toppings (red sauce from the bowl the pot fills), and the three
// lessons.
#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/looks.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t15_sausage/t15_kitchen_parts.h"
#include "trucks/t15_sausage/t15_looks.h"
#include "trucks/t15_sausage/t15_sausage.h"
#include "trucks/t15_sausage/t15_station_ids.h"

using namespace engine;
using namespace t15parts;
using namespace t15looks;

namespace {

// A piece that grows in 0.15 s while it hops once in place over 0.3 s.
PartEntry growingHop(float height, float spacing) {
    return {
        .grow = 0.15f, .eased = false, .jumpTime = 0.3f, .jumpHeight = height, .stagger = spacing};
}

const StorageHop kBottleSquash{.body = StorageHop::Body::Tapped, .pieces = false};

// A sauce that lands turning: shown 30 above the plate's centre at 30
// degrees, it turns upright while it moves onto the centre in 0.2 s.
void sauceLands(MSSprite* plate, int tag) {
    const Vec2 centre = centreOf(plate);
    for (MSSprite* sauce : childrenTagged(plate, tag)) {
        showPart(sauce);
        sauce->setPosition(centre + Vec2(0, 30));
        sauce->setRotation(30);
        sauce->runAction(Spawn::create(RotateTo::create(0.2f, 0), MoveTo::create(0.2f, centre)));
    }
}

}  // namespace

void QorT15_Sausage::registerJuiceStations() {
    Station machine{StationRole::Machine, {juiceMachine}, 0};
    machine.reset = SlotReset::StateOnly;
    // At rest: no pulse, no sound repeat, the lever up, the jug's juice and
    // the stream hidden.
    machine.afterReset = [](MSSprite* m) {
        m->setScale(1);
        for (MSSprite* part : childrenTagged(m, kPulse)) part->stopAllActions();
        forChildren(m, kLever, [](Node* lever) {
            lever->stopAllActions();
            lever->setRotation(90);
        });
        for (MSSprite* jug : childrenTagged(m, slot::kKeep))
            for (int tag : {kJugJuice, kStream})
                forChildren(jug, tag, [](Node* n) {
                    n->stopAllActions();
                    n->setVisible(false);
                    n->setScaleY(0);
                });
    };
    stations.add(machine);
    Station glasses =
        dishRow(this, juiceGlasses, 0, false, "pick 4_common.mp3", kJuiceRules, {{kJuice, 16}});
    glasses.selfFilling = true;
    glasses.barScale = 1.0f;
    // A served glass fills again at once, once the level's auto actions ran.
    glasses.afterReset = [this](MSSprite*) {
        if (autoActionsStarted) juiceMachineProcess();
    };
    stations.add(glasses);
}

void QorT15_Sausage::registerKoftaStations() {
    // A kofta going into a pan: the storage's pieces 3 to 8 hop 30 high, 0.03 s
    // apart, the first at once.
    Station storage = feedingStorage(this, koftaRawStorage, t15station::kKoftaPan1, &panLine,
                                     piecesHop(3, 8, 30, 0.03f));
    storage.startsOneSlot = true;
    stations.add(storage);

    Station pans = cookerRow(this, koftaPans, 1, koftaPlates, kKofta, &panPlating);
    pans.barScale = 1.0f;
    // Empty: the tray and its pieces hidden and still, the calm oil bubbling.
    pans.afterReset = [](MSSprite* pan) {
        for (MSSprite* back : childrenTagged(pan, kItemBack))
            for (MSSprite* raw : childrenTagged(back, slot::kRaw)) {
                raw->stopAllActions();
                raw->setVisible(false);
                for (int tag : {slot::kCooked, slot::kBurnt})
                    for (MSSprite* look : childrenTagged(raw, tag)) {
                        look->stopAllActions();
                        look->setVisible(false);
                    }
            }
        restartParticles(pan, kCalmBubbles);
        stopParticles(pan, slot::kSmoke);
    };
    stations.add(pans);
    Station plates = dishRow(this, koftaPlates, 14, true, "pick 1_common.mp3", kKoftaRules,
                             {{kKofta, 7}, {kRedSauce, 12}, {kLemon, 11}});
    plates.partsBackHome = true;
    stations.add(plates);

    Station pot{StationRole::Machine, {saucePot}, 3};
    pot.stock = &sauceStock;
    pot.reset = SlotReset::StateOnly;
    pot.barScale = 1.0f;
    pot.tap = [this](MSSprite* item) {
        if (!sauceLine.start()) showNoSpace(item, 2, Vec2(0, 0));
        nextHintStep(item);
    };
    // At rest: the ladle home, the ingredients back, no bubbles, no steam.
    pot.afterReset = [](MSSprite* p) {
        p->setVisible(true);
        forChildren(p, kLadle, [](Node* l) {
            l->stopAllActions();
            l->setPosition(kLadleAt);
            l->setRotation(0);
        });
        forChildren(p, kPotItem, [](Node* item) {
            item->stopAllActions();
            item->setOpacity(255);
            item->setVisible(true);
        });
        forChildren(p, kPotBubble, [](Node* b) { b->setVisible(false); });
        stopParticles(p, slot::kSteam);
    };
    stations.add(pot);

    // Red sauce comes from the portions the pot cooked into the bowl: it
    // swells and turns as it lands, hopping 50 high from 0.1 s on.
    stations.add(stockToppingRow(
        this, sauceBowl, koftaPlates, kRedSauceRule, &sauceStock, "cream add.mp3",
        {.hop = piecesHop(1, 3, 20, 0.1f), .look = [](MSSprite* d) {
             for (MSSprite* s : childrenTagged(d, kRedSauce)) {
                 showPart(s);
                 s->setScale(0);
                 s->setRotation(-20);
                 s->runAction(
                     Sequence::create(ScaleTo::create(0.2f, 1.2f), ScaleTo::create(0.1f, 1.0f)));
                 s->runAction(
                     Sequence::create(RotateTo::create(0.2f, 20), RotateTo::create(0.1f, 0)));
                 s->runAction(Sequence::create(DelayTime::create(0.1f),
                                               JumpBy::create(0.2f, Vec2(0, 0), 50, 1)));
             }
         }}));
    // The first slice takes its place at once after 0.2 s; the others grow
    // in one after another.
    PartEntry lemon = growingHop(30, 0.05f);
    lemon.firstAfter = 0.2f;
    stations.add(toppingTapRow(this, lemonStorage, koftaPlates, kLemonRule, "extra item add.mp3",
                               {.hop = piecesHop(4, 10, 20, 0.03f), .entry = lemon}));
}

void QorT15_Sausage::registerStarterStations() {
    for (auto [storage, rule, sound, motion] :
         {std::tuple{
              waffleStorage, &kWaffleRule, "extra item add.mp3",
              ToppingMotion{.hop = piecesHop(2, 4, 40, 0.1f), .entry = growingHop(40, 0.1f)}},
          std::tuple{iceCreamStorage, &kIceCreamRule, "cream add.mp3",
                     ToppingMotion{.hop = piecesHop(4, 5, 40, 0.1f), .entry = growingHop(40, 0)}},
          std::tuple{
              strawberryStorage, &kStrawberryRule, "extra item add.mp3",
              ToppingMotion{.hop = piecesHop(2, 7, 20, 0.03f), .entry = growingHop(30, 0.1f)}}}) {
        Station topping = toppingTapRow(this, storage, {starterPlate}, *rule, sound, motion);
        // The waffle lesson moves on once the waffle is on the plate.
        topping.tap = [this, tap = topping.tap](MSSprite* item) {
            const int before = starterPlate->getActionStep();
            tap(item);
            if (starterPlate->getActionStep() != before) nextHintStep(item);
        };
        stations.add(topping);
    }
    stations.add(dishRow(this, {starterPlate}, -1, true, "pick 3_common.mp3", kStarterRules,
                         {{kWaffle, 5}, {kIceCream, 8}, {kStrawberry, 4}}));
}

void QorT15_Sausage::registerSausageStations() {
    // A sausage going onto a grill: the storage's pieces 3 to 8 hop 20 high,
    // 0.05 s apart, the first at once.
    Station storage = feedingStorage(this, sausageRawStorage, t15station::kGrill1, &grillLine,
                                     piecesHop(3, 8, 20, 0.05f));
    storage.startsOneSlot = true;
    stations.add(storage);
    // The sauces land turning and their bottles only squash; the cabbage
    // grows in while two of its leaves hop. Each that goes on tells a
    // running lesson so.
    stations.add(toppingTapRow(
        this, chutneyStorage, sausagePlates, kChutneyRule, "cream add.mp3",
        {.hop = kBottleSquash, .look = [](MSSprite* plate) { sauceLands(plate, kChutney); }},
        ToppingLesson::PartOn));
    stations.add(toppingTapRow(
        this, mayonnaiseStorage, sausagePlates, kMayonnaiseRule, "cream add.mp3",
        {.hop = kBottleSquash, .look = [](MSSprite* plate) { sauceLands(plate, kMayonnaise); }},
        ToppingLesson::PartOn));
    stations.add(
        toppingTapRow(this, cabbageStorage, sausagePlates, kCabbageRule, "extra item add.mp3",
                      {.hop = piecesHop(3, 4, 20, 0.1f), .entry = {.grow = 0.3f, .eased = false}},
                      ToppingLesson::PartOn));

    Station grillRow = cookerRow(this, grills, 2, sausagePlates, kSausage, &grillPlating);
    grillRow.barScale = 1.0f;
    // Empty: the glow pulses, the fires burn, the burnt look is clear.
    grillRow.afterReset = [](MSSprite* grill) {
        forChildren(grill, kGlow, [](Node* glow) {
            glow->setVisible(true);
            glow->setOpacity(200);
            fadeLoop(glow, 0.2f, 150, 0.2f, 200);
        });
        for (MSSprite* sausage : childrenTagged(grill, slot::kRaw))
            for (MSSprite* burnt : childrenTagged(sausage, slot::kBurnt)) {
                burnt->stopAllActions();
                burnt->setOpacity(0);
            }
        stopParticles(grill, slot::kSmoke);
        restartParticles(grill, kFire);
        restartParticles(grill, kFire2);
    };
    stations.add(grillRow);
    stations.add(dishRow(this, sausagePlates, 15, true, "pick 2_common.mp3", kSausageRules,
                         {{kSausage, 9}, {kMayonnaise, 10}, {kChutney, 13}, {kCabbage, 6}}));
}

void QorT15_Sausage::buildTutorials() {
    using F = TutorialRow::First;
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    const char* sausage = "Customer wants a Sausage. Let's get cooking!";
    const char* kofta = "Customer wants a Kofta. Let's get cooking!";
    // clang-format off
    const std::vector<TutorialRow> koftaSteps = {
        {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t15station::kKoftaRawStorage, .target = at(&koftaRawStorage), .scale = 0.7f, .showMessage = true, .message = kofta, .highlightSeat = 1},
        {.target = at(&koftaPans[0]), .offsetY = 40, .scale = 0.7f, .showHand = false, .showCircle = false},
        {.hintIdentity = t15station::kKoftaPan1, .target = at(&koftaPans[0]), .offsetY = 40, .scale = 0.7f},
    };
    const TutorialRow koftaServe{.hintIdentity = t15station::kKoftaPlate1, .target = at(&koftaPlates[0]), .message = "", .title = "", .highlightSeat = 1};
    std::vector<TutorialRow> withSauce = koftaSteps;
    withSauce.push_back({.hintIdentity = t15station::kSaucePot, .target = at(&saucePot), .offsetY = 30});
    withSauce.push_back({.target = at(&saucePot), .offsetY = 30, .showHand = false, .showCircle = false});
    withSauce.push_back({.hintIdentity = t15station::kSauceBowl, .target = at(&sauceBowl), .scale = 0.7f});
    withSauce.push_back(koftaServe);
    std::vector<TutorialRow> plain = koftaSteps;
    plain.push_back(koftaServe);
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t15station::kSausageRawStorage, .target = at(&sausageRawStorage), .showMessage = true, .message = sausage, .highlightSeat = 3},
            {.target = at(&grills[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t15station::kGrill1, .target = at(&grills[0])},
            {.hintIdentity = t15station::kSausagePlate1, .target = at(&sausagePlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t15station::kWaffleStorage, .target = at(&waffleStorage), .scale = 0.6f, .showMessage = true, .message = "Customer wants a Waffle!", .highlightSeat = 2},
            {.hintIdentity = t15station::kStarterPlate, .target = at(&starterPlate), .scale = 0.6f, .message = "", .title = "", .highlightSeat = 2},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t15station::kGlass1, .target = at(&juiceGlasses[0]), .showMessage = true, .message = "Customer wants a Juice!", .highlightSeat = 1},
        }},
        {507, plain},
        {508, withSauce},
    };
    // clang-format on
}
