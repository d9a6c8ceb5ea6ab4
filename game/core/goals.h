#pragma once

// Goal codes of a level's goal rows (LevelGoalType): the first is the target,
// the second the limit (customers or time), a third a restriction. Stored in
// the trucks' tables as these numbers.
enum GoalCode : int {
    kGoalCustomers = 0,
    kGoalCoins = 1,
    kGoalNoDustbin = 2,
    kGoalLoseNone = 3,
    kGoalNoBurn = 4,
    kGoalLikes = 5,
    kGoalDishes = 6,
    kGoalTime = 7,
};
