// The shrimp truck's two lessons: a shrimp from the fryer for one customer
// and a juice for the next; and a steak from the grill.
#include "trucks/t31_shrimp/t31_shrimp.h"
#include "trucks/t31_shrimp/t31_station_ids.h"

// Each row pairs a station identity with the address of the member holding that station's sprite,
// so the two must change together. The identities count up from kJuiceMixer at 4, which makes
// kRawShrimp 22 and kShrimpFryer 26; a station inserted into the enum shifts those after it, and
// these rows follow by name. Rows with showHand false carry no identity: they point at the cooker
// just before the row that hints at it.
void QorT31_Shrimp::buildTutorials() {
    using F = TutorialRow::First;
    const char* shrimp = "Customer wants Shrimp. Let's get cooking!";
    const char* meat = "Customer wants Meat. Let's get cooking!";
    // The null check lets the lessons be built without a juice glass. The height is taken now, so
    // a glass created after this call would leave the offset at 0.
    const float glassTop = juiceGlasses[0] ? 0.5f * juiceGlasses[0]->getContentSize().height : 0;
    // clang-format off
    scripts = {
        {502, {
            {.first = F::SeatCustomer, .seat = 3, .hintIdentity = t31station::kRawShrimp, .target = at(&rawStorages[3]), .scale = 1, .showMessage = true, .message = shrimp, .highlightSeat = 3},
            {.target = at(&cookers[3]), .scale = 1, .showHand = false},
            {.hintIdentity = t31station::kShrimpFryer, .target = at(&cookers[3]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = t31station::kShrimpStorage, .target = at(&cookedStorages[3]), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.hintIdentity = t31station::kMixPlate, .target = at(&mainPlate), .scale = 1, .message = "", .title = "", .highlightSeat = 3},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t31station::kGlass1, .target = at(&juiceGlasses[0]), .offsetY = glassTop, .scale = 1, .message = "", .title = "", .highlightSeat = 1},
        }},
        {520, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t31station::kRawMeat, .target = at(&meatStorage), .scale = 1, .showMessage = true, .message = meat, .highlightSeat = 0},
            {.target = at(&grillSlots[0]), .scale = 1, .showHand = false},
            {.hintIdentity = t31station::kGrill1, .target = at(&grillSlots[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
            {.hintIdentity = t31station::kMeatPlate1, .target = at(&meatPlates[0]), .scale = 1, .message = "", .title = "", .highlightSeat = 0},
        }},
    };
    // clang-format on
}
