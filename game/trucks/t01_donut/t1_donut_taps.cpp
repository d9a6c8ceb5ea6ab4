// What a tap does in the donut kitchen, its tutorials and how the level bot
// reads it.
#include "core/globals.h"
#include "core/item.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "level/pa_top_panel.h"
#include "level/walkthrough.h"
#include "trucks/framework/topping_rules.h"
#include "trucks/t01_donut/t1_donut.h"
#include "trucks/t01_donut/t1_kitchen_parts.h"

using namespace engine;
using namespace t1parts;

namespace {

// Handed to scheduleOnce as the delay before endComboLesson runs, so it alone sets how long the
// message stays.
constexpr float kComboLessonSeconds = 3.0f;
// The label gets this name when it is made and is looked up by it for removal, so both combo
// methods must use the same one.
const char* const kComboText = "ComboText1";
}  // namespace

// --- Taps ------------------------------------------------------------------------

void T1_Donut::addTopping(MSSprite* storage, const std::vector<MSSprite*>& dishes,
                          const ToppingRule& rule, const char* sound) {
    // Both lambdas hold the rule by reference, which works because source lives no longer than
    // this call.
    const ToppingSource source{storage, dishes, [&rule](MSSprite* d) { return rule.accepts(d); },
                               [&rule](MSSprite* d) { addPart(d, rule.part); }};
    // The dish that took the topping comes back, or null when none did. On null the tap ends here:
    // no sound, no step, no recipe change, and the lesson stays where it is.
    MSSprite* dish = source.add();
    if (!dish) return;
    TapEffect(dish);
    jumpEffectItem(storage, 0.05f);
    playSound(sound, false);
    // The step rises by one here for each topping, so chocolate, sprinkles and cherry together add
    // 3 to a donut plate.
    dish->setActionStep(dish->getActionStep() + 1);
    // Must follow add(), which puts the part on the dish. Once sprinkles join donut and chocolate,
    // the parts fit the 504 row of kDonutRules and no longer the 503 row.
    updateRecipe(dish);
    nextHintStep(storage);
}

// Describes each station and what a tap on it does, then adds it to stations. The sprites must
// exist before this runs, since the dish lists copy the pointers as they are now.
void T1_Donut::registerStations() {
    using R = StationRole;
    const std::vector<MSSprite*> plateDishes = {plates[1].plate, plates[2].plate, plates[3].plate};
    const std::vector<MSSprite*> glassDishes = {glasses[1].glass, glasses[2].glass,
                                                glasses[3].glass};
    Station dough{R::Storage, {doughStorage}};
    dough.feeds = kFryer;
    dough.tap = [this](MSSprite* item) {
        // Asked before feeding, because feeding can take the last free basket. With only basket 3
        // free, the same question after feed() would find none, and the lesson would not move on.
        bool wasFree = false;
        for (MSSprite* s : fryer.getSlots()) wasFree = wasFree || fryer.isFree(s);
        fryer.feed(doughStorage);
        // A tap while every basket is taken still reaches feed(), but leaves the lesson on its
        // step.
        if (wasFree) nextHintStep(item);
    };
    stations.add(dough);
    Station baskets{R::Cooker, fryer.getSlots(), 0};
    baskets.targets = plateDishes;
    baskets.part = kDonutPart;
    baskets.tap = [this](MSSprite* item) {
        // Read before the tap, which may empty the basket. The lesson moves on only if a ready,
        // unburnt donut was there and the ready flag is gone afterwards. With no plate to take it
        // the flag stays set and the step is kept.
        const bool ready = item->getIsItemReady() && !item->getIsBurned();
        fryerPlating.tap(item);
        if (ready && !item->getIsItemReady()) nextHintStep(item);
    };
    stations.add(baskets);
    // This local hides the member plateRow for the rest of the function, while glassRow further
    // down is still the member.
    Station plateRow{R::Dish, plateDishes, 1};
    plateRow.tap = [this](MSSprite* item) { serveOrThrow(item, true); };
    plateRow.pickUpSound = "donut plate pick_truck 1.mp3";
    plateRow.rules = &kDonutRules;
    stations.add(plateRow);
    // The tap handler outlives this function, so it copies the dish list but keeps the rule by
    // reference. Pass only rules that live as long as the kitchen, such as those in t1parts; a
    // temporary would leave the handler with a dangling reference.
    auto topping = [&](MSSprite* storage, std::vector<MSSprite*> dishes, const ToppingRule& rule,
                       const char* sound) {
        Station s{R::Topping, {storage}};
        s.targets = dishes;
        s.topping = &rule;
        s.part = rule.part;
        s.tap = [this, dishes, &rule, sound](MSSprite* item) {
            addTopping(item, dishes, rule, sound);
        };
        stations.add(s);
    };
    // The indexes follow the order of kDonutToppings: 0 chocolate, 1 sprinkles, 2 cherry.
    // Reordering that list would tie a storage to another topping's rule.
    topping(chocolateStorage, plateDishes, kDonutToppings[0], "cream add.mp3");
    topping(sprinklesStorage, plateDishes, kDonutToppings[1], "topping add.mp3");
    topping(cherryStorage, plateDishes, kDonutToppings[2], "topping add.mp3");
    // Without a glass row, the mixers, the glasses and the ice are all left unregistered.
    if (glassRow.empty()) return;
    Station mixerRow{R::Machine, {mixers[1], mixers[2], mixers[3]}, 2};
    mixerRow.reset = SlotReset::StateOnly;
    stations.add(mixerRow);
    // The glasses carry the same 2 as the mixers, the id of the Juice Mixer in kItems, since
    // glasses have no item of their own there.
    Station glassLine{R::Dish, glassDishes, 2};
    glassLine.tap = [this](MSSprite* item) { serveOrThrow(item, true); };
    glassLine.pickUpSound = "juice glass pick_truck 1.mp3";
    glassLine.rules = &kJuiceRules;
    glassLine.selfFilling = true;
    // An emptied glass is filled again at once.
    glassLine.afterReset = [this](MSSprite*) { juiceMixerProcess(); };
    stations.add(glassLine);
    topping(iceStorage, glassDishes, kIceTopping, "topping add.mp3");
}

// --- Tutorials -------------------------------------------------------------------

// The combo lesson is a message only: it stays up (a tap does not close it)
// for a few seconds, then the level goes on.
void T1_Donut::startComboLesson() {
    // Set before the label is made and cleared in endComboLesson, which the timer calls even if no
    // label could be made.
    IsComboHintRunning = true;
    Label* text = createLabelSystemFONT(this, "Combo x3!", kSystemFontName, 40, Vec2(400, 60),
                                        Vec2(568, 440), Color4B(255, 230, 90, 255), 0);
    if (text) {
        text->setName(kComboText);
        text->setLocalZOrder(kTutorialZ + 1);
        text->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.4f, 1.1f), ScaleTo::create(0.4f, 1.0f))));
    }
    scheduleOnce([this](float) { endComboLesson(); }, kComboLessonSeconds, "comboLesson");
}

// Steps the hints on only if the combo lesson is still the selected activity; otherwise the timer
// would push some other lesson one step ahead.
void T1_Donut::endComboLesson() {
    IsComboHintRunning = false;
    removeChildByName(kComboText);
    if (SelectedHintActivity == kComboLesson) nextHintStep();
}

void T1_Donut::buildTutorials() {
    using F = TutorialRow::First;
    MSSprite* const* fryer1 = &fryerSlots[1].basket;
    MSSprite* const* plate1 = &plates[1].plate;
    MSSprite* const* glass1 = &glasses[1].glass;
    const TutorialRow wait{.first = F::HideOnly};
    auto order = [&](const char* text, int identity, MSSprite* const* target) {
        return TutorialRow{.first = F::SeatCustomer,
                           .seat = 1,
                           .hintIdentity = identity,
                           .target = at(target),
                           .scale = 1,
                           .showMessage = true,
                           .message = text,
                           .highlightSeat = 1};
    };
    // The text must not be null, as its first character is read; an empty text gives a row that
    // points without a message.
    auto tapOn = [&](int identity, MSSprite* const* target, const char* text) {
        return TutorialRow{.hintIdentity = identity,
                           .target = at(target),
                           .scale = 1,
                           .showMessage = text[0] != 0,
                           .message = text};
    };
    const TutorialRow fry =
        tapOn(kFryer, fryer1, "The donut is fried: tap it to put it on a plate.");
    const TutorialRow serve = tapOn(kPlate, plate1, "Tap the plate to serve the customer.");
    const TutorialRow chocolate =
        tapOn(kChocolate, &chocolateStorage, "Tap the chocolate to top the donut.");
    const TutorialRow sprinkles = tapOn(kSprinkles, &sprinklesStorage, "Now the sprinkles!");
    // The level is captured by value because the condition is kept in scripts after this call. The
    // globals are read when the condition is asked, not when the scripts are built: onLevel(2)
    // holds only while WhichLevel is 2 and WhichSubLevel is 1.
    auto onLevel = [](int level) {
        return [level] { return WhichSubLevel == 1 && WhichLevel == level; };
    };
    // clang-format off
    scripts = {
        {501, {order("Customer wants a Plain Donut. Tap the dough to fry one!", kDough, &doughStorage),
               wait, fry, serve}},
        {502, {order("Customer wants an Orange Juice. The mixer fills the glass: tap it to serve!", kGlass, glass1)}},
        {kCookAheadLesson, {tapOn(kDough, &doughStorage, "Fry donuts before customers come, so nobody waits!"),
                            wait, tapOn(kFryer, fryer1, "Put it on a plate: it is ready for the next customer.")},
                           onLevel(2)},
        {503, {order("Customer wants a Chocolate Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, serve}},
        {504, {order("Customer wants a Sprinkle Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, sprinkles, serve}},
        {505, {order("Customer wants an Iced Juice. Tap the ice to put it in the juice!", kIce, &iceStorage),
               tapOn(kGlass, glass1, "Tap the glass to serve it.")}},
        {506, {order("Customer wants a Cherry Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, sprinkles,
               tapOn(kCherry, &cherryStorage, "A cherry on top!"), serve}},
        {kComboLesson, {{.scale = 1, .showMessage = true, .showHand = false, .showCircle = false,
                         .message = "Serve customers one after another, quickly, to make a Combo and earn more coins!", .title = "Combo"}},
                       onLevel(9), [this] { startComboLesson(); }},
    };
    // clang-format on
}
