// The chicken kitchen's two first-level lessons: the roasted chicken with a
// mojito for a second customer, and the pumpkin toast.
#include "trucks/t10_chicken/t10_chicken.h"
#include "trucks/t10_chicken/t10_station_ids.h"

// Both scripts follow the path of the food: the raw storage, the cooker at work, the cooker when
// done, then the plate. The second step shows neither hand nor circle.
void T10_Chicken::buildTutorials() {
    using F = TutorialRow::First;
    // These are the addresses of the kitchen's own slots, not of the sprites in them. They must
    // point into members that live as long as the scripts.
    MSSprite* const* oven0 = &chickenOvens[0];
    MSSprite* const* chickenPlate0 = &chickenPlates[0];
    MSSprite* const* glass0 = &mojitoGlasses[0];
    MSSprite* const* grill0 = &grillSlots[0];
    MSSprite* const* toastPlate0 = &toastPlates[0];
    // The mojito hint is lifted by half the glass's height, so a glass 120 high gives 60. The
    // height is read now, so the glasses must be built before this runs; with no glass the lift is
    // 0.
    const float glassLift = mojitoGlasses[0] ? 0.5f * mojitoGlasses[0]->getContentSize().height : 0;
    const char* chicken = "Customer wants a Roasted Chicken. Let's get cooking!";
    const char* mojito = "Customer wants a Monster Mojito!";
    const char* toast = "Customer wants a Pumpkin Toast. Let's get cooking!";
    // clang-format off
    scripts = {
        {506, {
            {.first = F::SeatCustomer, .seat = 0, .hintIdentity = t10station::kRawChickenStorage, .target = at(&rawChickenStorage), .showMessage = true, .message = chicken, .highlightSeat = 0},
            {.target = at(oven0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t10station::kOven1, .target = at(oven0), .scale = 1},
            {.hintIdentity = t10station::kChickenPlate1, .target = at(chickenPlate0), .message = "", .title = "", .highlightSeat = 0},
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t10station::kGlass1, .target = at(glass0), .offsetY = glassLift, .showMessage = true, .message = mojito, .highlightSeat = 1},
        }},
        {502, {
            {.first = F::SeatCustomer, .seat = 1, .hintIdentity = t10station::kBreadStorage, .target = at(&breadStorage), .showMessage = true, .message = toast, .highlightSeat = 1},
            {.target = at(grill0), .scale = 1, .showHand = false, .showCircle = false},
            {.hintIdentity = t10station::kGrill1, .target = at(grill0), .scale = 1},
            {.hintIdentity = t10station::kToastPlate1, .target = at(toastPlate0), .message = "", .title = "", .highlightSeat = 1},
        }},
    };
    // clang-format on
}
