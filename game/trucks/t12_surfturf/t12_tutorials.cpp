// The surf and turf kitchen's lessons: the taco and the surf and turf on
// the grillers, and the ice cream.
#include "trucks/t12_surfturf/t12_station_ids.h"
#include "trucks/t12_surfturf/t12_surf_turf.h"

using namespace t12station;

// The two grill lessons differ only in storage and message, so one builder makes both. The ice
// cream lesson is a step shorter, because the fridge fills the plates itself and nothing has to be
// moved from a cooker.
void QorT12_SurfTurf::buildTutorials() {
    using F = TutorialRow::First;
    // The sprite comes in as the address of its member, not as the sprite itself. The steps run
    // from storage to griller to plate, with a step in between that shows no hand or circle while
    // the food cooks.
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
