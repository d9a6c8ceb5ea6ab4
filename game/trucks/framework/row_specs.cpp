/*
 * Builds one sprite of a three-slot row from its table entry.
 */
#include "trucks/framework/row_specs.h"

#include "trucks/framework/kitchen_parts.h"

MSSprite* rowSprite(engine::Node* parent, const SpriteRowSpec& spec, int k) {
    // k must be 0..2. With firstSlot 1 and firstIdentity 40, k = 2 gives slot 3 and identity 42.
    MSSprite* s = stationSprite(parent, spec.pictures[k] ? spec.pictures[k] : spec.picture,
                                {.at = spec.at[k],
                                 .z = spec.z[k],
                                 .index = spec.firstSlot + k,
                                 .identity = spec.firstIdentity + k,
                                 .scale = spec.scale[k]});
    s->setAnchorPoint(spec.anchor);
    return s;
}
