#pragma once

// The ribs kitchen's station identities: the registry, the bars, the
// lessons and the tests find each station by these.
namespace t17station {

enum : int {
    kRawMeatStorage = 4,
    kFriesStorage,
    kMintDipStorage,
    kAvocadoStorage,
    kPotatoMeshStorage,
    kPan1,
    kPan2,
    kPan3,
    kRibsPlate1,
    kRibsPlate2,
    kRibsPlate3,
    kMustardSauce,
    kCorndogStorage,
    kRedSauce,
    kCorndogFryer,
    kCorndogPlate1,
    kCorndogPlate2,
    kCorndogPlate3,
    kProsciuttoOven = 25,
    kProsciuttoPlate1,
    kProsciuttoPlate2,
    kProsciuttoPlate3,
    kCoffeeMachine,
    kCup1,
    kCup2,
    kCup3,
};

}  // namespace t17station
