// What a tap does in the sushi kitchen: its stations, the toppings and the
// first level's lesson.
#include <vector>

#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t03_sushi/t3_cfg.h"
#include "trucks/t03_sushi/t3_kitchen_parts.h"
#include "trucks/t03_sushi/t3_rows.h"
#include "trucks/t03_sushi/t3_sushi.h"

using namespace engine;
using namespace t3parts;

namespace {

// The returned check holds a reference to the rule, not a copy. That works for the namespace-scope
// rules of t3parts; a local or temporary rule would be gone by the time of the tap.
auto accepts(const ToppingRule& rule) {
    return [&rule](MSSprite* d) { return rule.accepts(d); };
}

// Every child with the tag shows, growing from nothing.
void growAll(MSSprite* dish, int tag, float seconds) {
    // The part is added before its pictures grow, so the recipe and the next topping need not wait
    // for the animation. One part may consist of several children, and all of them grow together.
    addPart(dish, tag);
    for (Node* child : dish->getChildren())
        if (child->getTag() == tag) {
            child->setScale(0);
            child->runAction(ScaleTo::create(seconds, 1));
        }
}

// The grill's and the pan's bars stand at 0.9 of their size.
const std::vector<float> kCookerBars = {0.9f, 0.9f, 0.9f};

// A cooker slot at rest: its steam and smoke stopped, its food holder back
// at `at`, hidden and whole, its looks hidden and its burnt look clear.
void slotAtRest(MSSprite* slot, MSSprite* holder, const Vec2& at) {
    // Shared by both cookers, which differ in what they pass as holder: a grill its separate food
    // holder, set off-centre, and a pan its raw crab, at the centre.
    stopParticles(slot, slot::kSteam);
    stopParticles(slot, slot::kSmoke);
    restartLayer(holder, at, 255);
    holder->setVisible(false);
    resetNode(holder, false, true);
    burntUnseen(holder);
}

}  // namespace

// Needs the storages, grills, plates and pesto bars to exist already, because the row of dishes is
// copied from the arrays here and into the tap callbacks. The storages are added one by one, while
// the grills and plates go in together through cookerLine.
void T3_Sushi::registerSausageStations() {
    const std::vector<MSSprite*> dishes = rowOf(sausagePlates);
    stations.add(feederStorage(this, sausageStorage, 7, &grill, kFromSecondPiece));
    Station bun = toppingRow(bunStorage, dishes, kBunRule);
    // The row's tap is replaced so that the topping gets its own look; the acceptance check is
    // still kBunRule.
    bun.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kBunRule),
                    [this](MSSprite* d) {
                        const Vec2 c = centreOf(d);
                        addPart(d, kBun);
                        const std::vector<MSSprite*> bun = childrenTagged(d, kBun);
                        // The two pieces start 40 and 60 above the centre and reach it in the same
                        // 0.1 s, so the upper one falls faster and they close together.
                        bun[0]->setPosition(c + Vec2(0, 40));
                        bun[1]->setPosition(c + Vec2(0, 60));
                        for (MSSprite* half : bun) half->runAction(MoveTo::create(0.1f, c));
                        pieceOf(d, kSausage)->setPosition(c);  // on the bun it rests at the centre
                        // Pesto may have been poured before the bun, with its bar 20 below the
                        // centre. It has to rise with the sausage. Slot numbers start at 1, hence
                        // the index less one.
                        pestoBars[d->getIndex() - 1]->setPosition(c);
                    }},
                   "extra item add.mp3", kFromSecondPiece);
    };
    stations.add(bun);
    Station pesto = toppingRow(pestoStorage, dishes, kPestoRule);
    pesto.tap = [this, dishes](MSSprite* item) {
        addTopping({item, dishes, accepts(kPestoRule),
                    [this](MSSprite* d) {
                        addPart(d, kPesto);
                        // The piece is hidden because the bar draws the pesto as it pours. The
                        // part stays on the plate for the recipe: a sausage with pesto alone
                        // matches 503, and with a bun as well 504.
                        pieceOf(d, kPesto)->setVisible(false);
                        // Without a bun the sausage, and its pesto, lie 20 lower.
                        const bool bun = partCount(d, kBun) > 0;
                        ProgressTimer* bar = pestoBars[d->getIndex() - 1];
                        // An earlier pour still running would go on driving the percentage, so it
                        // is stopped before the bar is emptied and run from 0 to 100 in half a
                        // second.
                        bar->stopAllActions();
                        bar->setPosition(centreOf(d) + Vec2(0, bun ? 0 : -20));
                        bar->setPercentage(0);
                        bar->setOpacity(255);
                        bar->setVisible(true);
                        bar->runAction(ProgressTo::create(0.5f, 100));
                    }},
                   "cream add.mp3", kFromFourthPiece);
    };
    stations.add(pesto);
    Station grillRow = platedCookerRow(
        this, grills, 0, dishes, kSausage, [this](MSSprite* slot) { showSousageInUsePlate(slot); },
        true);
    grillRow.reset = SlotReset::NoChildren;
    grillRow.barScales = kCookerBars;
    // The food rests 10 left of and 15 above the grill's centre, and each reset returns it there.
    grillRow.afterReset = [](MSSprite* slot) {
        slotAtRest(slot, pieceOf(slot, kGrillFood), centreOf(slot) + Vec2(-10, 15));
    };
    Station plates = dishRow(this, dishes, 3, true, "donut plate pick_truck 1.mp3", kSausageRules,
                             kSausageItems);
    // The pesto bar is kept in its own array and has to be cleared here, or the next sausage on
    // this plate would show the last one's pesto. Stopping it comes first, so that no pour can
    // fill it again.
    plates.afterReset = [this](MSSprite* plate) {
        ProgressTimer* bar = pestoBars[plate->getIndex() - 1];
        bar->stopAllActions();
        bar->setVisible(false);
        bar->setPercentage(0);
    };
    cookerLine(grillRow, kGrills, grills, plates, kSausagePlates, sausagePlates, cfg());
}

// Follows the sausage side: storage and toppings first, then pans and plates as one line. Both
// toppings need the crab, and kLettuceRule needs the pesto as well, so a plate goes from recipe
// 507 to 508 to 509 and never holds lettuce without pesto.
void T3_Sushi::registerCrabStations() {
    const std::vector<MSSprite*> dishes = rowOf(crabPlates);
    stations.add(feederStorage(this, crabStorage, 24, &pan, kOneCrabHops));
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
    Station panRow = platedCookerRow(
        this, pans, 1, dishes, kCrab, [this](MSSprite* slot) { showCrabInUsePlate(slot); }, true);
    panRow.reset = SlotReset::NoChildren;
    panRow.barScales = kCookerBars;
    panRow.afterReset = [](MSSprite* slot) {
        slotAtRest(slot, pieceOf(slot, slot::kRaw), centreOf(slot));
        // slotAtRest stops steam and smoke but not the oil, so the bubbles are started again here
        // and an empty pan keeps bubbling.
        restartParticles(slot, kBubbles);
    };
    cookerLine(
        panRow, kPans, pans,
        dishRow(this, dishes, 4, true, "oven plate pick_truck 2.mp3", kCrabRules, kCrabItems),
        kCrabPlates, crabPlates, cfg());
}

void T3_Sushi::registerSoupStations() {
    Station pot{StationRole::Machine, {soupPot}, 2};
    pot.reset = SlotReset::StateOnly;
    stations.add(pot);
    Station plates = dishRow(this, soupPlateList, 2, false, "", kSoupRules, kSoupItems);
    plates.selfFilling = true;
    plates.afterReset = [this](MSSprite* plate) {
        // The pour's animation changes this sprite's picture, so it goes back to frame 1 before
        // refill is called.
        childrenTagged(plate, kSoup).front()->setTexture("T3_SoupPlatePourAnim1.png");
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
        // The meat is the last sushi piece; it goes back to its first frame, ready for the next
        // landing.
        childrenTagged(plate, kSushi).back()->setTexture("T3_SushiPlate_MeatAnim1.png");
        sushiLine.refill();
    };
    stations.add(plates);
}

// The lettuce spoon tips over the plate and its leaves fall one by one while
// the lettuce grows in (the part counts as present at once).
void T3_Sushi::addLettuceLook(MSSprite* plate) {
    addPart(plate, kLettuce);
    // The slot number, less one, picks the spoon and the set of leaves that belong to this plate.
    const int k = plate->getIndex() - 1;
    MSSprite* lettuce = pieceOf(plate, kLettuce);
    lettuce->setOpacity(255);
    lettuce->setScale(0);
    lettuce->runAction(Sequence::create(DelayTime::create(0.1f), ScaleTo::create(0.4f, 1)));
    MSSprite* spoon = leafSpoons[k];
    // The spoon is reused for each topping, so its old actions, tilt and place are cleared before
    // it shows.
    spoon->stopAllActions();
    spoon->setRotation(0);
    spoon->setPosition(plate->getPosition() + Vec2(60, 20));
    spoon->setVisible(true);
    Random& rnd = Random::get();
    float wait = 0.05f;
    for (MSSprite* leaf : leaves[k]) {
        leaf->stopAllActions();
        // Each leaf starts again at height 59, since its last fall left it 20 lower, with a random
        // x from 40 to 80 so that the shower looks different each time.
        leaf->setPosition(float(rnd.uniformInt(40, 80)), 59);
        leaf->setVisible(true);
        // The added 0.1 s is the time the spoon takes to tip. The first leaf therefore falls at
        // 0.15 s and the fifteenth at 0.85 s.
        leaf->runAction(
            Sequence::create(DelayTime::create(wait + 0.1f), MoveBy::create(0.07f, Vec2(0, -20))));
        wait += 0.05f;
    }
    // Half the plate's height as drawn. The scale matters because the back plates are smaller: a
    // picture 100 high at 0.8 gives 40, not 50.
    const float drop = plate->getContentSize().height * 0.5f * plate->getScale();
    // After fifteen leaves wait has grown to 0.8 s, so with the 0.1 s of tipping the spoon hides
    // at 0.9 s, just after the last leaf has started to fall. More leaves lengthen the delay by
    // themselves.
    spoon->runAction(
        Sequence::create(Spawn::create(MoveTo::create(0.1f, plate->getPosition() + Vec2(0, drop)),
                                       RotateTo::create(0.1f, -10)),
                         DelayTime::create(wait), Hide::create()));
}

// The lesson leads from sausage storage to grill to plate, then along the same path for the crab,
// and ends at the first soup plate. The hintIdentity numbers are values of t3station, such as 4
// for the sausage storage, 24 for the first pan and 14 for the first soup plate, so renumbering
// that enum means changing the script.
void T3_Sushi::buildTutorials() {
    using F = TutorialRow::First;
    // These are addresses of the array elements, not the sprites themselves. They stay valid as
    // long as the kitchen does, because the arrays are members of fixed size.
    MSSprite* const* grill1 = &grills[0];
    MSSprite* const* sausagePlate1 = &sausagePlates[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* crabPlate1 = &crabPlates[0];
    MSSprite* const* soupPlate1 = &soupPlates[0];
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
