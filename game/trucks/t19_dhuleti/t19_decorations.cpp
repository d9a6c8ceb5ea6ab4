// The dhuleti kitchen's scenery: the background behind the customers and
// the truck's two body pictures.
#include "trucks/framework/decorations.h"
#include "trucks/t19_dhuleti/t19_dhuleti.h"

namespace {

// picture, parent, position, z
constexpr DecorRow kDecorations[] = {
    {"QorT19_MainBG.png", kOnScene, {568, 320}, 0},
    {"QorT19_BasePart0.png", kOnPlayArea, {568, 320}, 1},
    {"QorT19_BasePart1.png", kOnPlayArea, {568, 320}, 5},
};

}  // namespace

QorT19_Dhuleti::QorT19_Dhuleti() : KitchenScene(19, {.dustbinSound = "DUSTBIN THROW_COMMON.mp3"}) {}

std::span<const DecorRow> QorT19_Dhuleti::decorations() const { return kDecorations; }
