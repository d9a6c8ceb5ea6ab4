#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {
class Node;
}

// A speech tag with a text on parent: made once as parent's child "DescTag"
// (z-order 1000, anchored at its bottom centre); a later call moves it and
// replaces its text. The text is translated.
void showDescriptionTag(engine::Node* parent, const std::string& text, const engine::Vec2& position,
                        float scale);
