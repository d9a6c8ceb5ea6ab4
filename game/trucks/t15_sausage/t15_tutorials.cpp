// The sausage kitchen's three lessons: the sausage with a waffle and a
// juice, the kofta, and the kofta with red sauce.
#include "trucks/t15_sausage/t15_sausage.h"
#include "trucks/t15_sausage/t15_station_ids.h"

// Puts each lesson together as a list of steps. The two kofta lessons share their opening rows,
// and targets are given as the address of a sprite member, not as the sprite itself.
void QorT15_Sausage::buildTutorials() {
    using F = TutorialRow::First;
    const char* sausage = "Customer wants a Sausage. Let's get cooking!";
    const char* kofta = "Customer wants a Kofta. Let's get cooking!";
    // clang-format off
    const std::vector<TutorialRow> koftaSteps = {
        {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t15station::kKoftaRawStorage, .target = at(&koftaRawStorage), .scale = 0.7f, .showMessage = true, .message = kofta, .highlightSeat = 1},
        {.target = at(&koftaPans[0]), .offsetY = 40, .scale = 0.7f, .showHand = false, .showCircle = false},
        {.hintIdentity = t15station::kKoftaPan1, .target = at(&koftaPans[0]), .offsetY = 40, .scale = 0.7f},
    };
    // Kept apart from koftaSteps because the sauce steps have to go between the frying and the
    // serving. It highlights seat 1, where the first kofta step seats the customer.
    const TutorialRow koftaServe{.hintIdentity = t15station::kKoftaPlate1, .target = at(&koftaPlates[0]), .message = "", .title = "", .highlightSeat = 1};
    std::vector<TutorialRow> withSauce = koftaSteps;
    withSauce.push_back({.hintIdentity = t15station::kSaucePot, .target = at(&saucePot), .offsetY = 30});
    // A waiting step while the sauce cooks: it names no station to tap and hides the hand and
    // circle, as the pan's second row does.
    withSauce.push_back({.target = at(&saucePot), .offsetY = 30, .showHand = false, .showCircle = false});
    withSauce.push_back({.hintIdentity = t15station::kSauceBowl, .target = at(&sauceBowl), .scale = 0.7f});
    withSauce.push_back(koftaServe);
    // A fresh copy of the opening, so the sauce rows stay out of it: 3 rows and the serving make
    // 4, against 7 with sauce.
    std::vector<TutorialRow> plain = koftaSteps;
    plain.push_back(koftaServe);
    // The first lesson serves three customers in turn, at seats 3, 2 and 1. Its starter plate step
    // is reached once the waffle has landed, through the topping's callback.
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
