// The burger truck's three lessons: the monster burger (with the churros its
// second customer orders), the spooky sandwich and the mocktail.
#include "trucks/t34_burger/t34_burger.h"
#include "trucks/t34_burger/t34_station_ids.h"

void QorT34_Burger::buildTutorials() {
    // The churros customer comes to the counter for the lesson's last step.
    TutorialRow churros = serveAt(t34station::kChurrosPlate1, at(&churrosPlates[0]), 0);
    churros.first = TutorialRow::First::SeatCustomer;
    churros.seat = 0;
    // clang-format off
    scripts = {
        {505, {
            lessonStart(1, t34station::kRawBread, at(&rawBreadStorage), "Customer wants a Burger. Let's get cooking!"),
            waitAt(at(&breadOven), 0.8f, {10, -30}),
            tapAt(t34station::kBreadOven, at(&breadOven), 0.8f, {10, -30}),
            tapAt(t34station::kBreadStorage, at(&breadStorage), 0.8f),
            tapAt(t34station::kRawTikki, at(&tikkiStorage), 0.8f),
            waitAt(at(&pans[0]), 0.8f, {10, 25}),
            tapAt(t34station::kPan1, at(&pans[0]), 0.8f, {10, 25}),
            serveAt(t34station::kBurgerPlate1, at(&burgerPlates[0]), 1),
            churros,
        }},
        {501, {
            lessonStart(0, t34station::kRawSandwich, at(&rawSandwichStorage), "Customer wants a Spooky Sandwich. Let's get cooking!"),
            waitAt(at(&steamers[0]), 1.0f),
            tapAt(t34station::kSteamer1, at(&steamers[0]), 1.0f),
            serveAt(t34station::kSandwichPlate1, at(&sandwichPlates[0]), 0),
        }},
        {509, {
            lessonStart(0, t34station::kSoupPot, at(&soupPot), "Customer wants a Mocktail"),
            waitAt(at(&soupPot), 0.8f, {0, 15}),
            serveAt(t34station::kBowl1, at(&bowls[0]), 0),
        }},
    };
    // clang-format on
}
