#include "level/held_dish.h"

#include "core/globals.h"
#include "core/sprite_state.h"
#include "core/truck_dispatch.h"
#include "engine/node.h"

std::string heldDishPicture(const engine::Node* node) {
    const auto* state = dynamic_cast<const SpriteState*>(node);
    if (!state || !state->getIsItemReady() || state->getIsBurned()) return "";
    // A cooker's own food is ready too; only a dish's recipe is ordered.
    const int recipe = state->getReceipe();
    if (recipe < RecipeStart || recipe > RecipeEnd || recipe < 0) return "";
    return getItemImageName(recipe, 1);
}
