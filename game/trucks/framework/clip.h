#pragma once

#include <string>

#include "engine/clipping_node.h"
#include "engine/geometry.h"
#include "engine/node.h"

// A clip that shows its children only inside a picture's box: the engine's
// box clip with the picture as its stencil, centred on the clip's origin. The
// clip stands at `at` in the parent, so children placed at (0, 0) (a fire's
// particles, falling snow) sit in the middle of the picture.
engine::ClippingNode* pictureClip(engine::Node* parent, const std::string& stencil,
                                  const engine::Vec2& at, int z, float alphaThreshold = 0.7f);
