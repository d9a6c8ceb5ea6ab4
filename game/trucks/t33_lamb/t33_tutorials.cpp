// The lamb truck's four lessons: lamb (with the kiwi juice its customer
// also orders), lamb with egg, crispy pakora and waffle sticks.
#include "trucks/t33_lamb/t33_lamb.h"
#include "trucks/t33_lamb/t33_station_ids.h"

void QorT33_Lamb::buildTutorials() {
    // The egg boiler is shown from beside it, halfway up; the oven from its door.
    const float boilerLift = eggBoiler ? 0.5f * eggBoiler->getContentSize().height : 0;
    TutorialRow boiling = waitAt(at(&eggBoiler), 0.7f, {-20, boilerLift});
    boiling.hintIdentity = t33station::kEggBoiler;
    // clang-format off
    scripts = {
        {501, {
            lessonStart(0, t33station::kRawLamb, at(&lambRawStorage), "Customer wants a Lamb. Let's get cooking!"),
            waitAt(at(&lambGrills[0]), 0.8f),
            tapAt(t33station::kGrill1, at(&lambGrills[0]), 0.8f),
            serveAt(t33station::kLambPlate1, at(&lambPlates[0]), 0),
            serveAt(t33station::kGlass1, at(&juiceGlasses[0]), 0),
        }},
        {502, {
            lessonStart(1, t33station::kRawLamb, at(&lambRawStorage), "Customer wants a Lamb with Eggs. Let's get cooking!"),
            waitAt(at(&lambGrills[0]), 0.7f),
            tapAt(t33station::kGrill1, at(&lambGrills[0]), 0.7f),
            tapAt(t33station::kRawEgg, at(&eggRawStorage), 0.7f),
            boiling,
            tapAt(t33station::kEggBowl, at(&eggBowl), 0.7f),
            serveAt(t33station::kLambPlate1, at(&lambPlates[0]), 1),
        }},
        {506, {
            lessonStart(2, t33station::kRawPakora, at(&cpRawStorage), "Customer wants a Crispy Pakora. Let's get cooking!"),
            waitAt(at(&cpFryers[0]), 0.7f),
            tapAt(t33station::kFryer1, at(&cpFryers[0]), 0.7f),
            serveAt(t33station::kPakoraPlate1, at(&cpPlates[0]), 2),
        }},
        {510, {
            lessonStart(3, t33station::kRawWaffle, at(&waffleRawStorage), "Customer wants a Waffles. Let's get cooking!"),
            waitAt(at(&waffleOven), 0.7f, {20, 0}),
            tapAt(t33station::kWaffleOven, at(&waffleOven), 0.7f, {20, 0}),
            serveAt(t33station::kWafflePlate1, at(&wafflePlates[0]), 3),
        }},
    };
    // clang-format on
}
