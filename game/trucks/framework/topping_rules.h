#pragma once

#include <vector>

#include "core/ms_sprite.h"

// Which dishes a topping goes on, as data a kitchen and the level bot both
// read. Parts are the tags of a dish's children; a part's count is the
// highest action step among the children with its tag (0: absent).
struct ToppingRule {
    int part;
    std::vector<int> needs{};     // on the dish first (a fixed order); empty: any order
    std::vector<int> excludes{};  // a dish holding any of these refuses it (another family)
    int atMost = 1;               // portions of it one dish takes
    // Each portion is one more piece of the tag (a cake layer): its count on
    // a dish is the pieces placed, not the highest step.
    bool byPieces = false;
    // At least one of these on the dish first (a sauce of either kind); empty: none asked.
    std::vector<int> needsOneOf{};
    // A cap the rule shares with others: a dish already holding `capMost` of
    // the `capOf` parts refuses it (nachos take two of their three toppings
    // at most); `capMost` 0: no cap.
    std::vector<int> capOf{};
    int capMost = 0;

    bool accepts(MSSprite* dish) const;
    // The portions of the part on the dish, as this rule counts them.
    int countOn(MSSprite* dish) const;
};

int partCount(MSSprite* dish, int tag);
// How many children with the tag are placed (action step above 0).
int piecesPlaced(MSSprite* dish, int tag);
// Adds a portion of the part: every child with its tag shows and counts up.
void addPart(MSSprite* dish, int tag);
// The rule for the part, or null.
const ToppingRule* findToppingRule(const std::vector<ToppingRule>& rules, int part);
