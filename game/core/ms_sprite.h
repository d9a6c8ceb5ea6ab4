#pragma once

#include <string>
#include <vector>

#include "core/sprite_state.h"
#include "engine/sprite.h"

// The game's sprite for nearly every picture, with the kitchen state fields.
class MSSprite : public engine::Sprite, public SpriteState {
public:
    // An empty sprite, or null.
    static MSSprite* create();
    // A missing picture shows the placeholder dot instead, marked with the
    // name (Sprite::getMissingPicture, which the screen check reports);
    // should even that be missing, an empty sprite (logged).
    static MSSprite* create(const std::string& name);

    bool init() override;
    // Frame, then search-path file, then writable-folder file.
    bool initWithFile(const std::string& name) override;
    // By the same chain; a name that is nowhere keeps the picture, marked
    // with the name.
    void setTexture(const std::string& name) override;
    void setTexture(engine::Texture2D* texture) override { engine::Sprite::setTexture(texture); }
    engine::Texture2D* getTexture() const override { return engine::Sprite::getTexture(); }
};

constexpr const char* kPlaceholderPicture = "EmptyDot.png";

// A missing picture shows the placeholder (or keeps the old one) without a
// log line; the names MSSprite found in no sheet and no file since the last
// clear are kept here instead, each once, for the kitchen build checks.
std::vector<std::string> missingPictures();
void clearMissingPictures();

// MSSprite::create(name) at position, added to parent at z-order z.
MSSprite* createTPSprite(engine::Node* parent, const std::string& name, const engine::Vec2& pos,
                         int z);
// The cached frame of that name, else the frame of MSSprite::create(name).
engine::SpriteFrame* getSpriteFrame(const std::string& name);
// Puts the picture into the texture cache ahead of its first draw (a sheet
// frame's texture came with its sheet); false, noted missing, when there is
// no such picture.
bool cachePicture(const std::string& name);
// Fits the sprite into a box of size: by width when it is wider than high,
// else by height less 15.
void AdjustScale1(engine::Sprite* sprite, float size);
// min(size / height, 1), without changing the sprite.
float getAdjustScale1(engine::Sprite* sprite, float size);
