// Where the pictures of a dish turn and grow: each row names a truck's row
// of plates, bowls or glasses, the pivot its pictures take and the pictures
// with a pivot of their own; its running kitchen is read. A picture placed
// by its corner that grows about its centre keeps its box centred on its
// rest place while it grows; one standing on its foot grows up from there.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "core/level_numbers.h"
#include "game/trucks/kitchen_fixture.h"
#include "startup/default_configuration.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/truck_layer.h"
#include "trucks/t30_bento/t30_station_ids.h"
#include "trucks/t33_lamb/t33_station_ids.h"
#include "trucks/t34_burger/t34_station_ids.h"
#include "trucks/t35_nachos/t35_station_ids.h"

namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kFoot{0.5f, 0};

struct DishPivots {
    const char* what;
    int truck;
    int firstDish;                      // the identity of the row's first dish; the next two follow
    Vec2 pivot;                         // of every picture of the dish
    std::map<std::string, Vec2> own{};  // pictures with a pivot of their own
};

std::ostream& operator<<(std::ostream& os, const DishPivots& d) {
    return os << "truck " << d.truck << ": " << d.what;
}

const DishPivots kDishPivots[] = {
    // The farm burger's and the nachos truck's dishes name no pivot: their
    // pictures turn and grow about their centres.
    {"the mocktail bowls", 34, t34station::kBowl1, kCentre},
    {"the burger plates", 34, t34station::kBurgerPlate1, kCentre},
    {"the sandwich plates", 34, t34station::kSandwichPlate1, kCentre},
    {"the churros plates",
     34,
     t34station::kChurrosPlate1,
     kCentre,
     {{"QorT34_ChurrosPlate3.png", {0.9f, 0.9f}},
      {"QorT34_ChurrosPlate5.png", {0.9f, 0.9f}},
      {"QorT34_ChurrosPlate7.png", {0.9f, 0.9f}}}},
    {"the nachos plates", 35, t35station::kNachosPlate1, kCentre},
    {"the pancake plates", 35, t35station::kPancakePlate1, kCentre},
    {"the kiwi punch glasses", 35, t35station::kGlass1, kCentre},
    {"the pie plates", 35, t35station::kPiePlate1, kCentre},
    // The bento truck's and the lamb truck's stand on their feet.
    {"the bento plates",
     30,
     t30station::kBentoPlate1,
     kFoot,
     {{"QorT30_BentoPlate1.png", kCentre}}},
    {"the salmon plates", 30, t30station::kSalmonPlate1, kFoot},
    {"the mocktail glasses", 30, t30station::kGlass1, kFoot},
    {"the cupcake plates", 30, t30station::kCupcakePlate1, kFoot},
    {"the crispy pakora plates",
     33,
     t33station::kPakoraPlate1,
     kFoot,
     {{"QorT33_CPPlate11.png", {0.2f, 0.42f}}}},
    {"the lamb plates",
     33,
     t33station::kLambPlate1,
     kFoot,
     {{"QorT33_LambPlate1.png", {0.5f, 0.46f}}}},
    {"the waffle plates", 33, t33station::kWafflePlate1, kFoot},
};

class DishPictures : public trucktest::KitchenTest,
                     public testing::WithParamInterface<DishPivots> {};

TEST_P(DishPictures, TurnAndGrowAboutTheirPivots) {
    const DishPivots& d = GetParam();
    loadCommonSheets();
    bootTruck(d.truck, 30, {});
    build<TruckLayer>(getLevelNumPref(d.truck) + 30, 1, 0.5f);
    ASSERT_NE(layer, nullptr);
    for (int k = 0; k < 3; ++k) {
        MSSprite* dish = station(d.firstDish + k);
        ASSERT_NE(dish, nullptr) << d.firstDish + k;
        int pictures = 0;
        for (engine::Node* child : dish->getChildren()) {
            auto* picture = dynamic_cast<MSSprite*>(child);
            if (!picture) continue;
            ++pictures;
            const std::string name = picture->getDisplayFrameName();
            const auto own = d.own.find(name);
            const Vec2 pivot = own == d.own.end() ? d.pivot : own->second;
            EXPECT_EQ(picture->getAnchorPoint(), pivot) << "dish " << k + 1 << ", " << name;
        }
        EXPECT_GT(pictures, 0) << "dish " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Trucks, DishPictures, testing::ValuesIn(kDishPivots));

// A dish's food caught while it grows in, by the kitchen's own run.
class GrowingFood : public trucktest::KitchenTest {
protected:
    // Steps frames, up to `seconds`, until the dish's first piece of `tag`
    // shows part grown; null when none does.
    MSSprite* growing(MSSprite* dish, int tag, float seconds) {
        for (int f = 0; f < int(seconds * 60); ++f, step(1))
            for (MSSprite* piece : childrenTagged(dish, tag))
                if (piece->isVisible() && piece->getScale() > 0.3f && piece->getScale() < 0.9f)
                    return piece;
        return nullptr;
    }
    // The piece's box, in its dish, is centred where its picture's centre
    // stands at full size.
    static void expectCentredOnItsPlace(MSSprite* piece) {
        const engine::Size size = piece->getContentSize();
        const Vec2 centre = piece->getPosition() + Vec2(size.width / 2, size.height / 2);
        const engine::Rect box = piece->getBoundingBox();
        EXPECT_NEAR(box.getMidX(), centre.x, 0.5f) << "scale " << piece->getScale();
        EXPECT_NEAR(box.getMidY(), centre.y, 0.5f) << "scale " << piece->getScale();
    }
};

TEST_F(GrowingFood, ABakedPieGrowsOntoItsPlateAboutItsCentre) {
    loadCommonSheets();
    bootTruck(35, 30, {505, 501, 506, 513});
    build<TruckLayer>(getLevelNumPref(35) + 30, 1, 3);
    tap(station(t35station::kPieOven));  // level 1: a 6 s bake
    MSSprite* pie = growing(station(t35station::kPiePlate1), 1010, 8);
    ASSERT_NE(pie, nullptr) << "no pie grew onto the first plate";
    expectCentredOnItsPlace(pie);
}

TEST_F(GrowingFood, TheMocktailGrowsIntoItsBowlAboutItsCentre) {
    loadCommonSheets();
    bootTruck(34, 30, {505, 501, 509});
    build<TruckLayer>(getLevelNumPref(34) + 30, 2, 3);
    tap(station(t34station::kSoupPot));  // level 1: a 7 s brew
    MSSprite* mocktail = growing(station(t34station::kBowl1), 1010, 9);
    ASSERT_NE(mocktail, nullptr) << "no mocktail grew into the first bowl";
    expectCentredOnItsPlace(mocktail);
}

}  // namespace
