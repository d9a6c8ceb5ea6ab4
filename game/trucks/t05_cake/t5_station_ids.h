#pragma once

// The cake kitchen's station identities; a row's slots are numbered from 1.
namespace t5station {

enum : int {
    kDrinkPot = 4,
    kGlass1,
    kGlass2,
    kGlass3,
    kPopcornMachine,
    kRawPopcorn,
    kBucket1,
    kBucket2,
    kBucket3,
    kOvenSlot1,
    kOvenSlot2,
    kOvenSlot3,
    kOvenSlot4,
    kRawCake,
    kCreamBowl,
    kCandyBowl,
    kWhipBowl,
    kCakePlate1,
    kCakePlate2,
    kCakePlate3,
    kCakePlate4,
};

}  // namespace t5station
