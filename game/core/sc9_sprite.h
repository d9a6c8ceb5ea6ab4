#pragma once

#include <string>

#include "core/sprite_state.h"
#include "engine/scale9_sprite.h"

// The game's nine-slice sprite for popup panels and stretchable buttons.
class SC9Sprite : public engine::Scale9Sprite, public SpriteState {
public:
    static SC9Sprite* create();
    // A missing picture logs "Missing Image: <name>" and gives an empty
    // nine-slice sprite, marked with the name (Sprite::getMissingPicture).
    static SC9Sprite* create(const std::string& name);

    bool init() override;
    using engine::Scale9Sprite::initWithFile;
    bool initWithFile(const std::string& name) override;
    void setTexture(const std::string& name) override;
    using engine::Scale9Sprite::setTexture;

    // Sets the size, then each inset above 0 (top, right, bottom, left); an
    // inset of 0 or less keeps that side as it was.
    void setScale9PrefSize(const engine::Size& size, float top, float right, float bottom,
                           float left);
};

SC9Sprite* createSC9Sprite(engine::Node* parent, const std::string& name, const engine::Vec2& pos,
                           int z);
