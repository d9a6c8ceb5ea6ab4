#pragma once

#include <array>
#include <string>

#include "core/ms_sprite.h"
#include "engine/scene.h"

// The explanation overlay of the birthday and candy boards: a dark panel,
// three pictures with captions, two arrows and "Tap To Continue". Shown by
// the board's info button; the next tap hides it.
struct EventHintLook {
    const char* picture;  // "%d" takes 0 to 2
    const char* arrow;    // "%d" takes the arrow's number
    std::array<const char*, 3> captions;
    bool sameArrow;  // both arrows use picture 0, the second turned 110 degrees
    float middleX;   // where the middle picture stands across (the boards differ by a point)
    engine::Color4B outline;  // of the captions and "Tap To Continue", 1 wide
};

class EventHintLayer : public engine::Layer {
public:
    static EventHintLayer* create(const EventHintLook& look);
    using engine::Layer::init;
    bool init(const EventHintLook& look);
    // busy: the board's content layer, kept busy while the overlay moves.
    void showHint(engine::Node* busy);
    void hideHint(engine::Node* busy);
    bool showing() const { return isVisible(); }

private:
    std::array<MSSprite*, 3> pictures{};
    std::array<MSSprite*, 2> arrows{};
    std::array<engine::Vec2, 3> homes{};  // where the pictures rest
};
