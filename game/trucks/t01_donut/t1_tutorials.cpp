// The donut kitchen's lessons: the recipes' tutorials, the cook-ahead lesson
// and the combo message.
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
#include "trucks/t01_donut/t1_donut.h"
#include "trucks/t01_donut/t1_kitchen_parts.h"
#include "trucks/t01_donut/t1_station_ids.h"

using namespace engine;
using namespace t1parts;
using namespace t1station;

namespace {

// In seconds, as the scheduler and the label's actions count time.
constexpr float kComboLessonSeconds = 3.0f;
// Links the two combo methods: no pointer to the label is kept, only this name.
const char* const kComboText = "ComboText1";
}  // namespace

// --- Tutorials -------------------------------------------------------------------

// The combo lesson is a message only: it stays up (a tap does not close it)
// for a few seconds, then the level goes on.
void T1_Donut::startComboLesson() {
    // Raised first, so the flag already stands while the label is being built.
    IsComboHintRunning = true;
    Label* text = createLabelSystemFONT(this, "Combo x3!", kSystemFontName, 40, Vec2(400, 60),
                                        Vec2(568, 440), Color4B(255, 230, 90, 255), 0);
    // A missing label costs only the picture; the timer below is set either way, so the lesson
    // still ends.
    if (text) {
        text->setName(kComboText);
        text->setLocalZOrder(kTutorialZ + 1);
        // One swell and return takes 0.8 s, so the 3 s lesson shows nearly four. The loop has no
        // end of its own and stops when endComboLesson removes the label.
        text->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(0.4f, 1.1f), ScaleTo::create(0.4f, 1.0f))));
    }
    scheduleOnce([this](float) { endComboLesson(); }, kComboLessonSeconds, "comboLesson");
}

// Runs from the timer set in startComboLesson and undoes what that method set up: the flag, then
// the label.
void T1_Donut::endComboLesson() {
    IsComboHintRunning = false;
    removeChildByName(kComboText);
    if (SelectedHintActivity == kComboLesson) nextHintStep();
}

// Fills scripts with one entry per lesson: its id, its rows in playing order and, for the two
// lessons that are not recipes, a condition for when it applies. The combo lesson also brings an
// action of its own. Rows built once, such as fry and serve, are copied into each script that uses
// them.
void T1_Donut::buildTutorials() {
    using F = TutorialRow::First;
    // These point at the member fields, not at the sprites in them. The arrays are fixed-size
    // members, so the addresses hold as long as the kitchen does.
    MSSprite* const* fryer1 = &fryerSlots[1].basket;
    MSSprite* const* plate1 = &plates[1].plate;
    MSSprite* const* glass1 = &glasses[1].glass;
    // Stands between the dough tap and the fryer tap, the stretch in which the donut is still
    // frying and there is nothing to tap.
    const TutorialRow wait{.first = F::HideOnly};
    // The seat filled and the seat highlighted are both 1 and must stay the same, or the lesson
    // would light up a place other than its customer's.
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
    auto tapOn = [&](int identity, MSSprite* const* target, const char* text) {
        return TutorialRow{.hintIdentity = identity,
                           .target = at(target),
                           .scale = 1,
                           .showMessage = text[0] != 0,
                           .message = text};
    };
    // Identity and target must name the same sprite: kFryer1 goes with the basket of slot 1, as
    // kPlate1 below goes with plate 1. The recipe lessons point at slot 1 throughout.
    const TutorialRow fry =
        tapOn(kFryer1, fryer1, "The donut is fried: tap it to put it on a plate.");
    const TutorialRow serve = tapOn(kPlate1, plate1, "Tap the plate to serve the customer.");
    const TutorialRow chocolate =
        tapOn(kChocolate, &chocolateStorage, "Tap the chocolate to top the donut.");
    const TutorialRow sprinkles = tapOn(kSprinkles, &sprinklesStorage, "Now the sprinkles!");
    auto onLevel = [](int level) {
        return [level] { return WhichSubLevel == 1 && WhichLevel == level; };
    };
    // clang-format off
    scripts = {
        {501, {order("Customer wants a Plain Donut. Tap the dough to fry one!", kDough, &doughStorage),
               wait, fry, serve}},
        {502, {order("Customer wants an Orange Juice. The mixer fills the glass: tap it to serve!", kGlass1, glass1)}},
        {kCookAheadLesson, {tapOn(kDough, &doughStorage, "Fry donuts before customers come, so nobody waits!"),
                            wait, tapOn(kFryer1, fryer1, "Put it on a plate: it is ready for the next customer.")},
                           onLevel(2)},
        {503, {order("Customer wants a Chocolate Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, serve}},
        {504, {order("Customer wants a Sprinkle Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, sprinkles, serve}},
        {505, {order("Customer wants an Iced Juice. Tap the ice to put it in the juice!", kIce, &iceStorage),
               tapOn(kGlass1, glass1, "Tap the glass to serve it.")}},
        {506, {order("Customer wants a Cherry Donut. Fry a donut first!", kDough, &doughStorage),
               wait, fry, chocolate, sprinkles,
               tapOn(kCherry, &cherryStorage, "A cherry on top!"), serve}},
        {kComboLesson, {{.scale = 1, .showMessage = true, .showHand = false, .showCircle = false,
                         .message = "Serve customers one after another, quickly, to make a Combo and earn more coins!", .title = "Combo"}},
                       onLevel(9), [this] { startComboLesson(); }},
    };
    // clang-format on
}
