// The kabab kitchen's four lessons: the kabab tabeli with a rose mehalabya
// after it, the drink with halva, the chicken korma and the cheeseballs.
#include "trucks/t25_kabab/t25_kabab.h"
#include "trucks/t25_kabab/t25_station_ids.h"

// Fills scripts with one list of steps per lesson, keyed by recipe id. A step with a hintIdentity
// points at a station to tap; a step without one hides the hand and rests on the machine while it
// works. The first step of each customer's part seats that customer and shows the message, and the
// later tap steps blank the message and title. Lessons point at the first slot of a row, since
// that is the one filled first. The korma and cheeseball lessons have no tap on the pan, because
// its batch reaches the plates by itself.
void QorT25_Kabab::buildTutorials() {
    using F = TutorialRow::First;
    using namespace t25station;
    // Half a sprite's height up: the point a lesson shows on a tall station.
    auto up = [](MSSprite* s) { return s ? 0.5f * s->getContentSize().height : 0.0f; };
    // One text for each customer a lesson seats. Lesson 501 uses two of them: kabab for the
    // customer in seat 3, then drink for the one in seat 1, each with four steps.
    const char* kabab = "Customer wants  Kabab. Let's get cooking!";
    const char* drink = "Customer wants  Rose Mehalabya. Let's get cooking!";
    const char* halva = "Customer wants  Halva Rose Mehalabya. Let's get cooking!";
    const char* korma = "Customer wants  Chicken Korma. Let's get cooking!";
    const char* balls = "Customer wants Cheeseball. Let's get cooking!";
    // These heights are measured once, now, while the steps hold the addresses of the sprite
    // members. The cooker and mixer therefore have to exist already for the offset to count: a
    // cooker 200 high gives 100, but one not built gives 0. The mixer's offset serves both lesson
    // 501 and lesson 507, so their steps point at the same spot on it.
    const float cookerUp = up(kababCookers[0]), mixerUp = up(juiceMixer);
    // clang-format off
    scripts = {
        {501, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kRiceStorage, .target = at(&riceStorage), .scale = 1, .showMessage = true, .message = kabab, .highlightSeat = 3},
            {.target = at(&kababCookers[0]), .offsetY = cookerUp, .scale = 1, .showHand = false},
            {.hintIdentity = kKababCooker1, .target = at(&kababCookers[0]), .offsetY = cookerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = kKababPlate1, .target = at(&kababPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kJuiceMixer, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showMessage = true, .message = drink, .highlightSeat = 1},
            {.target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showHand = false},
            {.hintIdentity = kJuiceMixer, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = kDrinkPlate1, .target = at(&juicePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {507, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = kJuiceMixer, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showMessage = true, .message = halva, .highlightSeat = 1},
            {.target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .showHand = false},
            {.hintIdentity = kJuiceMixer, .target = at(&juiceMixer), .offsetY = mixerUp, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = kHalvaPan, .target = at(&halvaPan), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.target = at(&halvaPan), .scale = 1, .showHand = false},
            {.hintIdentity = kHalvaStorage1, .target = at(&halvaStorages[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
            {.hintIdentity = kDrinkPlate1, .target = at(&juicePlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {508, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kChickenStorage, .target = at(&chickenStorage), .scale = 1, .showMessage = true, .message = korma, .highlightSeat = 3},
            {.target = at(&chickenPan), .scale = 1, .showHand = false},
            {.hintIdentity = kChickenPlate1, .target = at(&chickenPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
        }},
        {510, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = kCheeseballStorage, .target = at(&cheeseballStorage), .scale = 1, .showMessage = true, .message = balls, .highlightSeat = 3},
            {.target = at(&chickenPan), .scale = 1, .showHand = false},
            {.hintIdentity = kCheeseballPlate1, .target = at(&cheeseballPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
        }},
    };
    // clang-format on
}
