// The nachos truck's four lessons: nachos (with the kiwi punch a second
// customer orders), the pancake, nachos with tomato sauce and the pie.
#include "trucks/t35_nachos/t35_nachos.h"
#include "trucks/t35_nachos/t35_station_ids.h"

void QorT35_Nachos::buildTutorials() {
    // The kiwi punch customer comes to the counter for the lesson's last step.
    TutorialRow punch = serveAt(t35station::kGlass1, at(&kiwiGlasses[0]), 1);
    punch.first = TutorialRow::First::SeatCustomer;
    punch.seat = 1;
    TutorialRow pie = lessonStart(1, t35station::kPieOven, at(&pieOven),
                                  "Customer wants a Pie. Let's get cooking!");
    pie.scale = 0.9f;
    // clang-format off
    scripts = {
        {505, {
            lessonStart(0, t35station::kRawNachos, at(&rawNachos), "Customer wants Nachos. Let's get cooking!"),
            waitAt(at(&nachosPans[0]), 0.8f),
            tapAt(t35station::kNachosPan1, at(&nachosPans[0]), 0.8f),
            serveAt(t35station::kNachosPlate1, at(&nachosPlates[0]), 0),
            punch,
        }},
        {501, {
            lessonStart(3, t35station::kBatterBowl, at(&batterBowl), "Customer wants a PanCake. Let's get cooking!"),
            waitAt(at(&pancakePans[0]), 0.9f),
            tapAt(t35station::kPancakePan1, at(&pancakePans[0]), 0.9f),
            serveAt(t35station::kPancakePlate1, at(&pancakePlates[0]), 3),
        }},
        {506, {
            lessonStart(0, t35station::kRawNachos, at(&rawNachos), "Customer wants Nachos With Tomato Sauce. Let's get cooking!"),
            waitAt(at(&nachosPans[0]), 0.8f),
            tapAt(t35station::kNachosPan1, at(&nachosPans[0]), 0.8f),
            tapAt(t35station::kSauceMaker, at(&sauceMaker), 0.8f),
            waitAt(at(&sauceMaker), 0.8f),
            tapAt(t35station::kSauceBowl, at(&sauceBowl), 0.8f),
            serveAt(t35station::kNachosPlate1, at(&nachosPlates[0]), 0),
        }},
        {513, {
            pie,
            waitAt(at(&pieOven), 0.9f),
            serveAt(t35station::kPiePlate1, at(&piePlates[0]), 1),
        }},
    };
    // clang-format on
}
