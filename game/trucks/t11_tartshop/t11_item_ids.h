#pragma once

// The tart shop kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t11_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t11item {

enum : int {
    kTangGlass = 0,
    kMixture = 1,
    kTartPlate = 2,
    kOven = 3,
    kPan = 4,
    kMarshmellow = 5,
    kLemon = 6,
    kMintSyrup = 7,
    kSweetSyrup = 8,
    kSpinach = 9,
    kMustardSauce = 10,
    kPaneer = 11,
    kRawDough = 12,
};

}  // namespace t11item

namespace t11recipe {

enum : int {
    kTart = 501,
    kTartSweetSyrup = 502,
    kTartPanner = 503,
    kTartSweetSyrupPanner = 504,
    kTartMintSyrup = 505,
    kTartMarshmellow = 506,
    kTartMintSyrupMarshmellow = 507,
    kConfitSpinach = 508,
    kConfitMustardSauce = 509,
    kStrawberryTang = 510,
    kStrawberryTangLemon = 511,
};

}  // namespace t11recipe
