// The lamb truck's four lessons: lamb (with the kiwi juice its customer
// also orders), lamb with egg, crispy pakora and waffle sticks.
#include "trucks/t33_lamb/t33_lamb.h"

void QorT33_Lamb::buildTutorials() {
    // The egg boiler is shown from beside it, halfway up; the oven from its door.
    const float boilerLift = eggBoiler ? 0.5f * eggBoiler->getContentSize().height : 0;
    TutorialRow boiling = waitAt(at(&eggBoiler), 0.7f, {-20, boilerLift});
    boiling.hintIdentity = 16;
    // clang-format off
    scripts = {
        {501, {
            lessonStart(0, 13, at(&lambRawStorage), "Customer wants a Lamb. Let's get cooking!"),
            waitAt(at(&lambGrills[0]), 0.8f),
            tapAt(18, at(&lambGrills[0]), 0.8f),
            serveAt(21, at(&lambPlates[0]), 0),
            serveAt(33, at(&juiceGlasses[0]), 0),
        }},
        {502, {
            lessonStart(1, 13, at(&lambRawStorage), "Customer wants a Lamb with Eggs. Let's get cooking!"),
            waitAt(at(&lambGrills[0]), 0.7f),
            tapAt(18, at(&lambGrills[0]), 0.7f),
            tapAt(15, at(&eggRawStorage), 0.7f),
            boiling,
            tapAt(17, at(&eggBowl), 0.7f),
            serveAt(21, at(&lambPlates[0]), 1),
        }},
        {506, {
            lessonStart(2, 4, at(&cpRawStorage), "Customer wants a Crispy Pakora. Let's get cooking!"),
            waitAt(at(&cpFryers[0]), 0.7f),
            tapAt(7, at(&cpFryers[0]), 0.7f),
            serveAt(10, at(&cpPlates[0]), 2),
        }},
        {510, {
            lessonStart(3, 27, at(&waffleRawStorage), "Customer wants a Waffles. Let's get cooking!"),
            waitAt(at(&waffleOven), 0.7f, {20, 0}),
            tapAt(28, at(&waffleOven), 0.7f, {20, 0}),
            serveAt(29, at(&wafflePlates[0]), 3),
        }},
    };
    // clang-format on
}
