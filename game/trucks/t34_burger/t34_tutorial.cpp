// The burger truck's three lessons: the monster burger (with the churros its
// second customer orders), the spooky sandwich and the mocktail.
#include "trucks/t34_burger/t34_burger.h"

void QorT34_Burger::buildTutorials() {
    // The churros customer comes to the counter for the lesson's last step.
    TutorialRow churros = serveAt(33, at(&churrosPlates[0]), 0);
    churros.first = TutorialRow::First::SeatCustomer;
    churros.seat = 0;
    // clang-format off
    scripts = {
        {505, {
            lessonStart(1, 12, at(&rawBreadStorage), "Customer wants a Burger. Let's get cooking!"),
            waitAt(at(&breadOven), 0.8f, {10, -30}),
            tapAt(13, at(&breadOven), 0.8f, {10, -30}),
            tapAt(14, at(&breadStorage), 0.8f),
            tapAt(9, at(&tikkiStorage), 0.8f),
            waitAt(at(&pans[0]), 0.8f, {10, 25}),
            tapAt(15, at(&pans[0]), 0.8f, {10, 25}),
            serveAt(18, at(&burgerPlates[0]), 1),
            churros,
        }},
        {501, {
            lessonStart(0, 21, at(&rawSandwichStorage), "Customer wants a Spooky Sandwich. Let's get cooking!"),
            waitAt(at(&steamers[0]), 1.0f),
            tapAt(24, at(&steamers[0]), 1.0f),
            serveAt(27, at(&sandwichPlates[0]), 0),
        }},
        {509, {
            lessonStart(0, 4, at(&soupPot), "Customer wants a Mocktail"),
            waitAt(at(&soupPot), 0.8f, {0, 15}),
            serveAt(5, at(&bowls[0]), 0),
        }},
    };
    // clang-format on
}
