/*
 * Marks the child pictures of slots that an item's level does not open, in the node's user data,
 * and lists the open ones by reading that mark back.
 */
#include "trucks/framework/inner_slots.h"

#include "core/truck_config.h"
#include "trucks/framework/cook_rules.h"

void markInnerSlotsAbove(engine::Node* machine, std::initializer_list<int> tags, TruckConfig* cfg,
                         int item) {
    const Item it = cfg->getItemDetails(item);
    // The fallback -1 means no count for the level and opens every slot, while a count of 0 closes
    // them all.
    const int open = listAt(it.count, it.level, -1);
    for (int tag : tags) {
        int k = 0;
        for (engine::Node* child : machine->getChildren()) {
            if (child->getTag() != tag) continue;
            // Counted afresh for each tag, so the looks of one slot agree: with 2 open, the third
            // raw and the third cooked child are both marked.
            ++k;
            const bool unusable = open >= 0 && k > open;
            child->setUserData(unusable ? reinterpret_cast<void*>(innerslot::kUnusable) : nullptr);
        }
    }
}

bool isUnusableInner(const engine::Node* child) {
    return child && child->getUserData() == reinterpret_cast<void*>(innerslot::kUnusable);
}

std::vector<MSSprite*> openInnerSlots(engine::Node* machine, int tag) {
    std::vector<MSSprite*> out;
    for (engine::Node* child : machine->getChildren())
        if (child->getTag() == tag && !isUnusableInner(child))
            if (auto* s = dynamic_cast<MSSprite*>(child)) out.push_back(s);
    return out;
}
