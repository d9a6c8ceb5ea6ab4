#pragma once

// The sausage kitchen's upgrade items and recipes by their ids in its item
// and recipe tables (t15_tables.cpp), named as the tables name them: its
// stations, rows, lessons and tests use these, never the bare numbers.
namespace t15item {

enum : int {
    kJuiceMachine = 0,
    kKoftaPan = 1,
    kGrill = 2,
    kRedSauceBowl = 3,
    kStrawberry = 4,
    kWaffles = 5,
    kCabbage = 6,
    kKoftaRaw = 7,
    kIceCream = 8,
    kSausageRaw = 9,
    kMayonnaise = 10,
    kLemon = 11,
    kRedSaucePlate = 12,
    kGreenChutney = 13,
    kKoftaPlate = 14,
    kSausagePlate = 15,
    kJuiceGlass = 16,
};

}  // namespace t15item

namespace t15recipe {

enum : int {
    kSausage = 501,
    kSausageWithMayonnaise = 502,
    kSausageWithGreenChutney = 503,
    kSausageWithMayonnaiseAndCabbage = 504,
    kSausageWithGreenChutneyAndCabbage = 505,
    kJuice = 506,
    kKofta = 507,
    kKoftaWithRedSauce = 508,
    kKoftaWithRedSauceAndLemon = 509,
    kStarterStrawberry = 510,
    kStarterWaffle = 511,
    kStarterIceCream = 512,
    kStarterWaffleAndStrawberry = 513,
    kStarterIceCreamAndStrawberry = 514,
    kStarterWaffleAndIceCream = 515,
    kStarterCombo = 516,
};

}  // namespace t15recipe
