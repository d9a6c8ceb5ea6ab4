// The salmon fish kitchen's three lessons: the salmon and a nasi kandar with
// a shake, the salmon with fries, and the cendol.
#include "trucks/t14_salmonfish/t14_salmon_fish.h"
#include "trucks/t14_salmonfish/t14_station_ids.h"

// Lesson 501 seats two customers in turn: seat 3 gets the salmon, then seat 2 the nasi kandar and
// a glass of juice. In 502 the salmon is taken off the griller before the fryer is started, so the
// fries come last onto the plate. Lesson 509 needs one tap on the maker, a pause and the bowl. The
// identity and the target of a row are set separately and must name the same station: kGriller1
// goes with grillers[0]. Rows that pause carry a target but no identity.
void QorT14_SalmonFish::buildTutorials() {
    using F = TutorialRow::First;
    // Half the first glass's height, used by the last row of lesson 501 alone to raise its hint.
    // It is read once, when the scripts are built, so a later change of the glass picture's size
    // does not reach it.
    const float glassLift = juiceGlasses[0] ? 0.5f * juiceGlasses[0]->getContentSize().height : 0;
    const char* salmon = "Customer wants a Salmon Fish. Let's get cooking!";
    // The text names just the nasi kandar, though this customer's rows end at kGlass1 with seat 2
    // still highlighted.
    const char* nasi = "Customer wants a Nasi Kandar. Let's get cooking!";
    const char* fries = "Customer wants a Salmon Fish With French Fries. Let's get cooking!";
    const char* cendol = "Customer wants a Cendol. Let's get cooking!";
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t14station::kRawSalmonStorage, .target = at(&rawSalmon), .offsetY = 10, .showMessage = true, .message = salmon, .highlightSeat = 3},
            {.target = at(&grillers[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = t14station::kGriller1, .target = at(&grillers[0]), .scale = 0.7f},
            {.hintIdentity = t14station::kSalmonPlate1, .target = at(&sfPlates[0]), .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 2, .hintIdentity = t14station::kRawChickenStorage, .target = at(&rawChicken), .showMessage = true, .message = nasi, .highlightSeat = 2},
            {.target = at(&chickenPans[0]), .showHand = false, .showCircle = false},
            {.hintIdentity = t14station::kPan1, .target = at(&chickenPans[0])},
            {.hintIdentity = t14station::kNasiKandarPlate1, .target = at(&nkPlates[0]), .message = "", .title = "", .highlightSeat = 2},
            {.hintIdentity = t14station::kGlass1, .target = at(&juiceGlasses[0]), .offsetY = glassLift, .message = "", .title = "", .highlightSeat = 2},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t14station::kRawSalmonStorage, .target = at(&rawSalmon), .offsetY = 10, .showMessage = true, .message = fries, .highlightSeat = 3},
            {.target = at(&grillers[0]), .scale = 0.7f, .showHand = false, .showCircle = false},
            {.hintIdentity = t14station::kGriller1, .target = at(&grillers[0]), .scale = 0.7f},
            {.hintIdentity = t14station::kFryer, .target = at(&fryer), .offsetX = -10, .offsetY = 10},
            {.target = at(&fryer), .offsetX = -10, .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = t14station::kFriesStorage, .target = at(&friesStorage), .offsetX = 40, .offsetY = 40, .offsetInParent = true, .scale = 0.7f},
            {.hintIdentity = t14station::kSalmonPlate1, .target = at(&sfPlates[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
        {509, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t14station::kCendolMaker, .target = at(&cendolMaker), .offsetY = 10, .showMessage = true, .message = cendol, .highlightSeat = 3},
            {.target = at(&cendolMaker), .offsetY = 10, .showHand = false, .showCircle = false},
            {.hintIdentity = t14station::kBowl1, .target = at(&cendolBowls[0]), .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
