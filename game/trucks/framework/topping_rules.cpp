/*
 * Answers whether a dish can take another portion of a part, from the action steps of the children
 * bearing the part's tag. accepts tries the rule's own limit first, then the needed, excluded,
 * capped and one-of parts, stops at the first refusal and changes nothing. addPart is the step
 * that alters the dish, and it asks no rule itself.
 */
#include "trucks/framework/topping_rules.h"

#include <algorithm>

#include "trucks/framework/kitchen_parts.h"

int partCount(MSSprite* dish, int tag) {
    int n = 0;
    for (engine::Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (part && part->getTag() == tag) n = std::max(n, part->getActionStep());
    }
    return n;
}

int piecesPlaced(MSSprite* dish, int tag) {
    int n = 0;
    for (engine::Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (part && part->getTag() == tag && part->getActionStep() > 0) ++n;
    }
    return n;
}

void addPart(MSSprite* dish, int tag) {
    for (engine::Node* child : dish->getChildren()) {
        auto* part = dynamic_cast<MSSprite*>(child);
        if (part && part->getTag() == tag) showPart(part);
    }
}

int ToppingRule::countOn(MSSprite* dish) const {
    return byPieces ? piecesPlaced(dish, part) : partCount(dish, part);
}

bool ToppingRule::accepts(MSSprite* dish) const {
    if (countOn(dish) >= atMost) return false;
    for (int tag : needs)
        if (partCount(dish, tag) == 0) return false;
    for (int tag : excludes)
        if (partCount(dish, tag) > 0) return false;
    // With `capMost` 2 and three parts in `capOf`, two of them present give 2 >= 2 and the dish
    // refuses. A part listed in its own cap counts there too.
    if (capMost > 0 && std::count_if(capOf.begin(), capOf.end(), [dish](int tag) {
                           return partCount(dish, tag) > 0;
                       }) >= capMost)
        return false;
    return needsOneOf.empty() || std::any_of(needsOneOf.begin(), needsOneOf.end(),
                                             [dish](int tag) { return partCount(dish, tag) > 0; });
}

const ToppingRule* findToppingRule(const std::vector<ToppingRule>& rules, int part) {
    for (const ToppingRule& r : rules)
        if (r.part == part) return &r;
    return nullptr;
}
