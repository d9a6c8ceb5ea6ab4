// What a tap does in the surf and turf kitchen: its stations as the registry
// holds them, and the three lessons.
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/particle_system.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/station_parts.h"
#include "trucks/t12_surfturf/t12_kitchen_parts.h"
#include "trucks/t12_surfturf/t12_station_ids.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

using namespace engine;
using namespace t12parts;
using namespace t12station;

namespace {

// The mixer's resting place, restored with its scale on each reset, so that whatever a blend did
// to either is undone.
const Vec2 kMixerHome(177, 304);

// A grill topping grows in over 0.2 s while it hops once in place; its
// storage's pieces hop one after another by the topping's own stagger.
ToppingMotion grillTopping(float stagger) {
    // The stagger is the wait between one piece and the next: at 0.06 the third piece starts 0.12
    // s after the first.
    return {.hop = restartHop(stagger, 0.11f, 25),
            .entry = {.grow = 0.2f, .jumpTime = 0.3f, .jumpHeight = 20}};
}

}  // namespace

// The mixer gets no tap handler here: blends are asked for through smoothieLine, and the glasses'
// reset closes the loop by calling refill() for each emptied glass.
void QorT12_SurfTurf::registerSmoothieStations() {
    Station machine{StationRole::Machine, {mixer}, 2};
    machine.reset = SlotReset::NoChildren;
    machine.barScale = 1.0f;
    // At rest every picture shows still, but the fill and the blade; the jar
    // is clear again and its particles stop.
    machine.afterReset = [](MSSprite* m) {
        // Children that are not sprites are left as they are. Actions stop before any value is
        // set, since one still running would overwrite it on a later frame.
        for (Node* c : m->getChildren()) {
            auto* part = dynamic_cast<MSSprite*>(c);
            if (!part) continue;
            part->stopAllActions();
            part->setVisible(true);
            part->setOpacity(255);
            part->setActionStep(0);
            // This must follow the general setVisible(true), which it overrides: the fill and the
            // blade wait unseen at scale 0, so the next blend has to show and scale them again.
            if (part->getTag() == kMixerFill || part->getTag() == kMixerSpin) {
                part->setScale(0);
                part->setPosition(Vec2(0, 0));
                part->setVisible(false);
            }
            if (part->getTag() == kMixerJar) {
                part->setTexture("QorT12_JuiceMachine7.png");
                for (Node* p : part->getChildren())
                    if (auto* ps = dynamic_cast<ParticleSystem*>(p)) ps->stopSystem();
            }
        }
        m->setScale(1);
        m->setPosition(kMixerHome);
    };
    stations.add(machine);
    stations.add(toppingTapRow(this, strawberryTopping, rowOf(smoothieGlasses), kStrawberryRule,
                               "extra item add.mp3",
                               {.hop = restartHop(0.03f, 0.11f, 25), .entry = {.grow = 0.1f}}));
    Station glasses = dishRow(this, rowOf(smoothieGlasses), 2, true, "pick 4_common.mp3",
                              kSmoothieRules, {{kSmoothie, 8}, {kStrawberry, 12}});
    glasses.selfFilling = true;
    // An emptied glass clinks and asks the mixer for the next blend.
    glasses.afterReset = [this](MSSprite*) {
        playSound("pick 4_common.mp3", false);
        smoothieLine.refill();
    };
    stations.add(glasses);
}

// The fridge starts from a tap, unlike the mixer. It must carry a child tagged kFridgeDoor before
// it resets, because the reset hook uses that child directly.
void QorT12_SurfTurf::registerIceCreamStations() {
    Station machine{StationRole::Machine, {fridge}, 5};
    machine.targets = rowOf(iceCreamPlates);
    machine.barScale = 1.0f;
    machine.tap = [this](MSSprite* item) {
        // A refused start shows the no-space sign and leaves the lesson on its step; only a batch
        // that really began moves the hint on.
        if (!fridgeLine.start()) {
            showNoSpace(item, 2, Vec2(0, 0));
            return;
        }
        nextHintStep(item);
    };
    // Closed: the door shows again (the inside light stays, unseen).
    machine.afterReset = [](MSSprite* f) { f->getChildByTag(kFridgeDoor)->setVisible(true); };
    stations.add(machine);
    stations.add(dishRow(this, rowOf(iceCreamPlates), 5, false, "pick 2_common.mp3", kIceCreamRules,
                         {{kIceCream, 10}}));
}

void QorT12_SurfTurf::registerGrillerStations() {
    // Both storages feed the one grillLine, so sausages and meat share the four grillers. With a
    // stagger of 0 the sausage pieces hop together, while the meat pieces start 0.04 s apart.
    stations.add(inputStorage(this, &grillLine, sausageStorage, nullptr, restartHop(0, 0.11f, 25)));
    stations.add(
        inputStorage(this, &grillLine, meatStorage, nullptr, restartHop(0.04f, 0.11f, 25)));
    // The four toppings aim at the same row of plates, which holds tacos as well as surf and turf,
    // so each topping's rule decides where it may go.
    stations.add(toppingTapRow(this, shrimpTopping, rowOf(foodPlates), kShrimpRule,
                               "extra item add.mp3", grillTopping(0.06f)));
    stations.add(toppingTapRow(this, asparagusTopping, rowOf(foodPlates), kAsparagusRule,
                               "extra item add.mp3", grillTopping(0.05f)));
    stations.add(toppingTapRow(this, cabbageTopping, rowOf(foodPlates), kCabbageRule,
                               "extra item add.mp3", grillTopping(0.04f)));
    stations.add(toppingTapRow(this, onionTopping, rowOf(foodPlates), kOnionRule,
                               "extra item add.mp3", grillTopping(0.03f)));
    Station grills = inputCookerRow(this, &grillLine, 1);
    grills.barScale = 1.0f;
    // The grill's flames burn on at rest.
    grills.afterReset = [](MSSprite* griller) { restartParticles(griller, kGrillFlames); };
    stations.add(grills);
    stations.add(dishRow(
        this, rowOf(foodPlates), 1, true, "pick 1_common.mp3", kGrillRules,
        {{kTaco, 3}, {kCabbage, 6}, {kOnion, 7}, {kSurfTurf, 4}, {kShrimp, 11}, {kAsparagus, 9}}));
}

void QorT12_SurfTurf::buildTutorials() {
    // Takes the address of a sprite member and reads it only when a step asks for its target, so
    // the step follows the sprite held at that moment. The address is copied into the inner
    // closure, which outlives this function's locals.
    auto at = [](MSSprite* const* s) { return [s] { return *s; }; };
    using F = TutorialRow::First;
    // The second step covers the cooking: it targets the griller with neither hand nor circle and
    // names no hint identity.
    auto grill = [&](int storage, MSSprite* const* sprite, const char* message) {
        return std::vector<TutorialRow>{
            {.first = F::SeatCustomer,
             .seat = 0,
             .hintIdentity = storage,
             .target = at(sprite),
             .showMessage = true,
             .message = message,
             .highlightSeat = 0},
            {.target = at(&grillers[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = kGriller1, .target = at(&grillers[0])},
            {.hintIdentity = kFoodPlate1, .target = at(&foodPlates[0])},
        };
    };
    // clang-format off
    scripts = {
        {501, grill(kSausageStorage, &sausageStorage, "Customer wants a Tacos. Let's get cooking!")},
        {507, grill(kMeatStorage, &meatStorage, "Customer wants a SurfTurf. Let's get cooking!")},
        {511, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = kFridge, .target = at(&fridge), .showMessage = true, .message = "Customer wants IceCream. Let's get cooking!", .highlightSeat = 0},
            {.target = at(&fridge), .showHand = false, .showCircle = false},
            {.hintIdentity = kIcePlate1, .target = at(&iceCreamPlates[0])},
        }},
    };
    // clang-format on
}
