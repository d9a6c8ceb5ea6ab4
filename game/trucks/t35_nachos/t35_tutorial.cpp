// The nachos truck's four lessons: nachos (with the kiwi punch a second
// customer orders), the pancake, nachos with tomato sauce and the pie.
#include "trucks/t35_nachos/t35_nachos.h"

void QorT35_Nachos::buildTutorials() {
    // The kiwi punch customer comes to the counter for the lesson's last step.
    TutorialRow punch = serveAt(25, at(&kiwiGlasses[0]), 1);
    punch.first = TutorialRow::First::SeatCustomer;
    punch.seat = 1;
    TutorialRow pie = lessonStart(1, 28, at(&pieOven), "Customer wants a Pie. Let's get cooking!");
    pie.scale = 0.9f;
    // clang-format off
    scripts = {
        {505, {
            lessonStart(0, 4, at(&rawNachos), "Customer wants Nachos. Let's get cooking!"),
            waitAt(at(&nachosPans[0]), 0.8f),
            tapAt(9, at(&nachosPans[0]), 0.8f),
            serveAt(12, at(&nachosPlates[0]), 0),
            punch,
        }},
        {501, {
            lessonStart(3, 15, at(&batterBowl), "Customer wants a PanCake. Let's get cooking!"),
            waitAt(at(&pancakePans[0]), 0.9f),
            tapAt(18, at(&pancakePans[0]), 0.9f),
            serveAt(21, at(&pancakePlates[0]), 3),
        }},
        {506, {
            lessonStart(0, 4, at(&rawNachos), "Customer wants Nachos With Tomato Sauce. Let's get cooking!"),
            waitAt(at(&nachosPans[0]), 0.8f),
            tapAt(9, at(&nachosPans[0]), 0.8f),
            tapAt(5, at(&sauceMaker), 0.8f),
            waitAt(at(&sauceMaker), 0.8f),
            tapAt(6, at(&sauceBowl), 0.8f),
            serveAt(12, at(&nachosPlates[0]), 0),
        }},
        {513, {
            pie,
            waitAt(at(&pieOven), 0.9f),
            serveAt(29, at(&piePlates[0]), 1),
        }},
    };
    // clang-format on
}
