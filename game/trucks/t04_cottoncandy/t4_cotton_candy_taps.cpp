// What a tap does in the cotton candy kitchen: its stations as the registry
// holds them, the toppings, and the two tutorials.
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "trucks/framework/kitchen_parts.h"
#include "trucks/framework/slot_tags.h"
#include "trucks/framework/station_parts.h"
#include "trucks/framework/tap_motions.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t04_cottoncandy/t4_cotton_candy.h"
#include "trucks/t04_cottoncandy/t4_kitchen_parts.h"

using namespace engine;
using namespace t4parts;

namespace {

// Every part with the tag appears at the given scale and counts as present.
void showParts(MSSprite* dish, int tag, float scale) {
    for (Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (!part || part->getTag() != tag) continue;
        showPart(part);
        part->setScale(scale);
    }
}

}  // namespace

// Registers the shake storage, its two toppings, the mixers and the plates. The stations are built
// from the sprite pointers held at this moment, so the sprites must be created first.
void T4_CottonCandy::registerShakeStations() {
    Station storage{StationRole::Storage, {shakeStorage}};
    storage.feeds = 7;
    storage.tap = [this](MSSprite* s) {
        // Its parts 4 to 6 hop 0.05 s apart, the storage itself still; those
        // still hopping from the last tap do not hop again.
        mixerLine.feed(s, {.stagger = 0.05f, .only = "hop", .body = StorageHop::Body::Still});
        nextHintStep(s);
    };
    stations.add(storage);

    // The shake toppings wait while their storage is busy.
    auto shakeTopping = [this](MSSprite* storage, const ToppingRule& rule,
                               std::function<void(MSSprite*)> look) {
        // Starts from the shared topping station and replaces its tap. The tap keeps a reference
        // to the rule but a copy of the look, so a rule passed in must outlive the station and
        // cannot be a temporary.
        Station s = toppingRow(storage, rowOf(shakePlates), rule);
        s.tap = [this, &rule, look](MSSprite* st) {
            // A busy storage adds nothing and plays no sound; the refused tap also clears
            // IsDoubleTap.
            if (st->getIsBusy()) {
                IsDoubleTap = false;
                return;
            }
            // The rule decides which plates can take the topping, and the look then draws it on
            // the plate.
            addTopping(
                {st, rowOf(shakePlates), [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                "topping add.mp3", kNoHop);
        };
        return s;
    };
    stations.add(shakeTopping(strawberryStorage, kStrawberryRule, [](MSSprite* plate) {
        // The berries start at 0.3 of their size and reach full size just as their 30-high jump
        // lands on the plate's centre, both after 0.3 s.
        showParts(plate, kStrawberry, 0.3f);
        const Vec2 c = centreOf(plate);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStrawberry)
                part->runAction(
                    Spawn::create(ScaleTo::create(0.3f, 1.0f), JumpTo::create(0.3f, c, 30, 1)));
    }));
    stations.add(shakeTopping(strawStorage, kStrawRule, [](MSSprite* plate) {
        // The straw only grows, from 0.3 to full size in 0.2 s, and does not jump.
        showParts(plate, kStraw, 0.3f);
        for (Node* part : plate->getChildren())
            if (part->getTag() == kStraw) part->runAction(ScaleTo::create(0.2f, 1.0f));
    }));

    Station cookers{StationRole::Cooker, rowOf(mixers), 0};
    cookers.targets = rowOf(shakePlates);
    cookers.part = kShake;
    // Mixer taps go through mixerPlating, with the shake plates as the station's targets.
    cookers.tap = [this](MSSprite* mixer) {
        mixerPlating.tap(mixer);
        nextHintStep();
    };
    cookers.afterReset = [this](MSSprite* mixer) {
        // Slot indexes count from 1 and the arrays from 0, so mixer 1 uses entry 0 and mixer 3
        // entry 2. A mixer without an index of 1 to 3 would reach outside the arrays.
        const int k = mixer->getIndex() - 1;
        stopEffect(mixerSoundIds[k]);
        // Forgetting the id keeps a later reset from stopping a sound by an old number.
        mixerSoundIds[k] = -1;
        mixerBerries[k]->setSpriteFrame("T4_MilkShakeBerryAnim1.png");
        // The filling action has to stop before the level is set to 0, or its next step would
        // raise the liquid again.
        mixerLiquids[k]->stopAllActions();
        mixerLiquids[k]->setPercentage(0);
        mixerLiquids[k]->setVisible(false);
    };
    stations.add(cookers);
    stations.add(dishRow(this, rowOf(shakePlates), 2, true, "", kShakeRules, kShakeItems));
}

// The ice-cream counterpart of registerShakeStations, with the same need for sprites that already
// exist. Its pans have more to restore after a reset than the mixers.
void T4_CottonCandy::registerIceCreamStations() {
    Station storage{StationRole::Storage, {iceCreamStorage}};
    storage.feeds = 20;
    storage.tap = [this](MSSprite* s) {
        // The storage swells after 0.05 s; its parts hop 0.05 s apart.
        panLine.feed(s, {.bodyWait = 0.05f, .stagger = 0.05f});
        nextHintStep(s);
    };
    stations.add(storage);

    // The roll toppings do not look at their storage's busy flag.
    auto rollTopping = [this](MSSprite* storage, const ToppingRule& rule,
                              std::function<void(MSSprite*)> look) {
        // As with the shake toppings, the rule is held by reference and must outlive the station,
        // while the look is copied.
        Station s = toppingRow(storage, rowOf(rollPlates), rule);
        s.tap = [this, &rule, look](MSSprite* st) {
            addTopping(
                {st, rowOf(rollPlates), [&rule](MSSprite* d) { return rule.accepts(d); }, look},
                "cream add.mp3", kNoHop);
        };
        return s;
    };
    stations.add(rollTopping(creamStorage, kCreamRule, [](MSSprite* plate) {
        const Vec2 c = centreOf(plate);
        // The cream starts at scale 0, so it is present at once but not seen until it grows.
        showParts(plate, kCream, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kCream) continue;
            // Each part is put on the centre first, so the dollop's jump to the same point goes
            // straight up and down. It is full size after 0.2 s and lands after 0.3 s.
            part->setPosition(c);
            part->runAction(ScaleTo::create(0.2f, 1.0f));
            if (part->getName() == "dollop") part->runAction(JumpTo::create(0.3f, c, 50, 1));
        }
    }));
    stations.add(rollTopping(stickStorage, kStickRule, [](MSSprite* plate) {
        showParts(plate, kStick, 0);
        for (Node* part : plate->getChildren()) {
            if (part->getTag() != kStick) continue;
            // Clears any tilt left from a wobble that was cut short, so the stick grows upright.
            // It then tips 20 degrees and returns, 0.5 s in all.
            part->setRotation(0);
            part->runAction(Sequence::create(ScaleTo::create(0.2f, 1.0f),
                                             RotateTo::create(0.15f, -20),
                                             RotateTo::create(0.15f, 0)));
        }
    }));

    Station cookers{StationRole::Cooker, rowOf(pans), 1};
    cookers.targets = rowOf(rollPlates);
    cookers.part = kRoll;
    // Pan taps go through panPlating, with the roll plates as the station's targets.
    cookers.tap = [this](MSSprite* pan) {
        panPlating.tap(pan);
        nextHintStep();
    };
    cookers.afterReset = [this](MSSprite* pan) {
        // Pan indexes count from 1 as well: pan 2 uses entry 1 of the sound ids and of the sheets.
        const int k = pan->getIndex() - 1;
        stopEffect(panSoundIds[k]);
        panSoundIds[k] = -1;
        // Both sheets of the pan go back to full and opaque but hidden, unlike the mixer's liquid,
        // which goes back to 0. Their actions stop first, or a running one could change these
        // values again.
        for (ProgressTimer* sheet : panSheets[k]) {
            sheet->stopAllActions();
            sheet->setPercentage(100);
            sheet->setVisible(false);
            sheet->setOpacity(255);
        }
        for (Node* child : pan->getChildren()) {
            // The cooked and burnt pictures are put back by opacity alone; their visible flags are
            // not touched here.
            if (child->getTag() == slot::kCooked) child->setOpacity(255);
            if (child->getTag() == slot::kBurnt) child->setOpacity(0);
            // The stream is a child of the bottle, not of the pan, so it takes this second lookup.
            if (child->getName() == "bottle")
                if (Node* stream = child->getChildByName("stream")) stream->setVisible(false);
        }
    };
    stations.add(cookers);
    stations.add(dishRow(this, rowOf(rollPlates), 3, true, "", kRollRules, kRollItems));
}

// Script 501 teaches a shake at seat 0 and then an ice-cream roll at seat 3, each as storage,
// cooker with hand and circle hidden, cooker with its hint, and plate. Script 505 teaches candy in
// three rows: the machine, a row that only hides, and plate 1. It has no second row on the
// machine, because the candy reaches the plates without another tap.
void T4_CottonCandy::buildTutorials() {
    using F = TutorialRow::First;
    // As at() is given the address of the holder of each sprite pointer, these point at the first
    // array elements and not at the sprites themselves.
    MSSprite* const* mixer1 = &mixers[0];
    MSSprite* const* shakePlate1 = &shakePlates[0];
    MSSprite* const* pan1 = &pans[0];
    MSSprite* const* rollPlate1 = &rollPlates[0];
    MSSprite* const* candyPlate1 = &candyPlates[0];
    const char* shake = "Customer wants a spooktacular shake. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 4, .target = at(&shakeStorage), .offsetX = -15, .showMessage = true, .message = shake, .highlightSeat = 0},
            {.target = at(mixer1), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = 7, .target = at(mixer1), .scale = 1},
            {.hintIdentity = 10, .target = at(shakePlate1), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 17, .target = at(&iceCreamStorage), .message = "", .title = "", .highlightSeat = 3},
            {.target = at(pan1), .scale = 0.9f, .showHand = false, .showCircle = false},
            {.hintIdentity = 20, .target = at(pan1), .scale = 0.9f},
            {.hintIdentity = 23, .target = at(rollPlate1), .message = "", .title = "", .highlightSeat = 3},
        }},
        {505, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 13, .target = at(&candyMachine)},
            {.first = F::HideOnly},
            {.hintIdentity = 14, .target = at(candyPlate1), .offsetY = 80, .scale = 0.75f, .message = "", .title = ""},
        }},
    };
    // clang-format on
}
