// The shrimp truck's two lessons: a shrimp from the fryer for one customer
// and a juice for the next; and a steak from the grill.
#include "trucks/t31_shrimp/t31_shrimp.h"

// Fills scripts with two lessons, keyed 502 and 520, whose rows follow the food from raw storage
// through cooker to plate. Index 3 is shrimp in rawStorages, cookers and cookedStorages alike. A
// row's hintIdentity and target must name the same station: 22 goes with rawStorages[3], 26 with
// cookers[3]. The row before each cooker hint points at that cooker with no hand and no identity.
void QorT31_Shrimp::buildTutorials() {
    using F = TutorialRow::First;
    const char* shrimp = "Customer wants Shrimp. Let's get cooking!";
    const char* meat = "Customer wants Meat. Let's get cooking!";
    // Half the glass's unscaled height, so a glass 80 high gives an offset of 40. It is read once
    // here, and stays 0 when the first glass is null.
    const float glassTop = juiceGlasses[0] ? 0.5f * juiceGlasses[0]->getContentSize().height : 0;
    // clang-format off
    scripts = {
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = 22, .target = at(&rawStorages[3]), .scale = 1, .showMessage = true, .message = shrimp, .highlightSeat = 3},
            {.target = at(&cookers[3]), .scale = 1, .showHand = false},
            {.hintIdentity = 26, .target = at(&cookers[3]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = 30, .target = at(&cookedStorages[3]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = 31, .target = at(&mainPlate), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = 5, .target = at(&juiceGlasses[0]), .offsetY = glassTop, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {520, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = 10, .target = at(&meatStorage), .scale = 1, .showMessage = true, .message = meat, .highlightSeat = 0},
            {.target = at(&grillSlots[0]), .scale = 1, .showHand = false},
            {.hintIdentity = 11, .target = at(&grillSlots[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = 16, .target = at(&meatPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
        }},
    };
    // clang-format on
}
