#pragma once

#include "engine/geometry.h"
#include "engine/node.h"

// A content layer of a breakfast-meat station starting its part of a run:
// its actions stopped, shown at `at` at full scale and the opacity given.
inline void restartLayer(engine::Node* layer, const engine::Vec2& at, int opacity) {
    layer->stopAllActions();
    layer->setPosition(at);
    layer->setOpacity(static_cast<unsigned char>(opacity));
    layer->setVisible(true);
    layer->setScale(1);
}
