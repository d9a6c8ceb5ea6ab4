// Where a storage's pieces lie and that they are seen: each row names a
// truck's storage and its numbered pieces, and whether the kitchen lays them
// by their corner at its origin or centred on it. Every piece is a picture
// of the storage's own size that the asset set draws, so the piece shows
// where it lies on the storage and is seen while it hops; a piece laid by
// its corner stays so, back at the origin once the hop is over.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/trucks/kitchen_fixture.h"
#include "screen_check/screen_check.h"
#include "startup/default_configuration.h"
#include "support/screen_usable.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/t20_creamroll/t20_station_ids.h"
#include "trucks/t21_halffry/t21_station_ids.h"
#include "trucks/t22_eastermeat/t22_station_ids.h"
#include "trucks/t23_biryani/t23_station_ids.h"
#include "trucks/t24_chickenkebab/t24_station_ids.h"
#include "trucks/t26_steak/t26_station_ids.h"
#include "trucks/t27_breakfastmeat/t27_station_ids.h"
#include "trucks/t28_waffle/t28_station_ids.h"
#include "trucks/t29_cheeseburger/t29_station_ids.h"

namespace {

constexpr bool kByCorner = true, kCentred = false;

struct StoragePieces {
    const char* what;
    int truck;
    int storage;  // its identity
    const char* stem;
    int from, to;  // its pieces' numbers
    bool byCorner;
};

std::ostream& operator<<(std::ostream& os, const StoragePieces& s) {
    return os << "truck " << s.truck << ": " << s.what;
}

const StoragePieces kStorages[] = {
    {"the raw meat", 20, t20station::kMeatStorage, "QorT20_CRStorage", 2, 10, kByCorner},
    {"the eggs", 20, t20station::kEggStorage, "QorT20_CREgg", 2, 6, kByCorner},
    {"the paneer", 20, t20station::kPaneerStorage, "QorT20_KBPaneerRaw", 2, 6, kByCorner},
    {"the veggies", 20, t20station::kVeggieStorage, "QorT20_KBVegieRaw", 2, 8, kByCorner},
    {"the sausages", 21, t21station::kSausageTray, "QorT21SSRaw", 2, 8, kByCorner},
    {"the tomato", 21, t21station::kTomatoStorage, "QorT21OMTomato", 2, 9, kByCorner},
    {"the eggs of the egg bread", 21, t21station::kEggStorage, "QorT21OMEgg", 2, 12, kByCorner},
    {"the raw ham", 22, t22station::kRawMeat, "QorT22_MeatRaw", 2, 5, kByCorner},
    {"the nests", 22, t22station::kNestStorage, "QorT22_PastryGems", 2, 13, kByCorner},
    {"the blue eggs", 22, t22station::kBlueEggStorage, "QorT22_BlueEgg", 2, 6, kByCorner},
    {"the beans", 23, t23station::kBeansStorage, "QorT23_BiryaniBeans", 1, 2, kCentred},
    {"the kebab meat", 24, t24station::kMeatStorage, "QorT24_CK_Raw_", 2, 6, kByCorner},
    {"the tandoori chicken", 24, t24station::kChickenStorage, "QorT24_TC_ChickenRaw_", 2, 6,
     kByCorner},
    {"the steak meat", 26, t26station::kSteakStorage, "QorT26_Meat_Storage", 2, 6, kByCorner},
    {"the pineapple", 26, t26station::kPineappleStorage, "QorT26_Meat_Pineapple", 2, 8, kByCorner},
    {"the batter", 27, t27station::kWaffleRawStorage, "QorT27_WaffleRaw", 2, 7, kByCorner},
    {"the cupcakes", 27, t27station::kCupCakeStorage, "QorT27_CupCake", 2, 6, kByCorner},
    {"the blueberries", 28, t28station::kBlueberry, "T28_Waffle_Blueberry", 2, 12, kByCorner},
    {"the strawberries", 28, t28station::kStrawberry, "T28_Waffle_Strawberry", 2, 9, kByCorner},
    {"the raw patties", 29, t29station::kRawPatty, "QorT29_BurgerRaw", 2, 8, kByCorner},
};

class StoragePiecesTest : public trucktest::KitchenTest,
                          public testing::WithParamInterface<StoragePieces> {};

TEST_P(StoragePiecesTest, LieWhereTheKitchenLaysThemAndAreSeen) {
    const StoragePieces& s = GetParam();
    loadCommonSheets();
    bootTruck(s.truck);
    enterLastLevelOwningEverything(1);
    ASSERT_NE(startKitchen(1.0f), nullptr);
    MSSprite* storage = station(s.storage);
    ASSERT_NE(storage, nullptr);
    std::vector<CoverCase> pieces;
    for (const std::string& picture : numberedNames(s.stem, s.from, s.to))
        pieces.push_back({s.storage, picture});
    expectPicturesCoverTheirStations(pieces);
    for (const CoverCase& piece : pieces) {
        engine::Node* p = trucktest::childShowing(storage, piece.picture);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->isIgnoreAnchorPointForPosition(), s.byCorner) << piece.picture;
        const screen_check::PictureInfo* info = test_support::assetPictures().find(piece.picture);
        ASSERT_NE(info, nullptr) << piece.picture;
        EXPECT_FALSE(screen_check::drawnClear(*info)) << piece.picture << " is drawn clear";
    }
    // A tap that hops the pieces leaves them where they lay.
    tap(storage);
    runFor(2.0f);
    expectPicturesCoverTheirStations(pieces);
}

INSTANTIATE_TEST_SUITE_P(Trucks, StoragePiecesTest, testing::ValuesIn(kStorages));

}  // namespace
