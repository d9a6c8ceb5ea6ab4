#pragma once

// The sushi kitchen's station identities; a row's slots are numbered from 1.
namespace t3station {

enum : int {
    kSausageStorage = 4,
    kBunStorage,
    kPestoStorage,
    kGrill1,
    kGrill2,
    kGrill3,
    kSausagePlate1,
    kSausagePlate2,
    kSausagePlate3,
    kSoupPot,
    kSoupPlate1,
    kSoupPlate2,
    kSoupPlate3,
    kSushiMaker,
    kSushiPlate1,
    kSushiPlate2,
    kSushiPlate3,
    kCrabStorage,
    kLettuceStorage,
    kCrabPestoStorage,  // the crab's pesto, not the sausage's
    kCrabPan1,
    kCrabPan2,
    kCrabPan3,
    kCrabPlate1,
    kCrabPlate2,
    kCrabPlate3,
};

}  // namespace t3station
