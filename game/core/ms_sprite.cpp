#include "core/ms_sprite.h"

#include <algorithm>

#include "core/picture_lookup.h"
#include "engine/log.h"
#include "engine/texture.h"

MSSprite* MSSprite::create() { return engine::makeAutoreleased<MSSprite>(); }

namespace {

MSSprite* loadSprite(const std::string& name) {
    auto* sprite = new (std::nothrow) MSSprite();
    if (sprite && sprite->initWithFile(name)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

}  // namespace

MSSprite* MSSprite::create(const std::string& name) {
    if (MSSprite* sprite = loadSprite(name)) return sprite;
    // A name built at run time that the asset set lacks shows as the
    // placeholder; the line names it so a test or a log reader finds it.
    if (!name.empty() && name != kPlaceholderPicture)
        engine::log("MSSprite: '%s' is in no sheet and no file; %s shown", name.c_str(),
                    kPlaceholderPicture);
    // The placeholder is tried once, never recursively.
    if (MSSprite* dot = loadSprite(kPlaceholderPicture)) return dot;
    engine::log("MSSprite: neither '%s' nor %s can be loaded; empty sprite", name.c_str(),
                kPlaceholderPicture);
    return create();
}

bool MSSprite::init() {
    if (!engine::Sprite::init()) return false;
    setGameClassName("MSSprite");
    return true;
}

bool MSSprite::initWithFile(const std::string& name) {
    const PictureSource source = findPicture(name);
    if (source.frame) return initWithSpriteFrame(source.frame);
    if (source.path.empty()) return false;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(source.path);
    if (!texture) return false;
    if (!initWithTexture(texture, engine::Rect(engine::Vec2::ZERO, texture->getContentSize())))
        return false;
    pictureName_ = name;  // selectors and tree dumps show the name asked for
    return true;
}

void MSSprite::setTexture(const std::string& name) {
    const PictureSource source = findPicture(name);
    if (source.frame) {
        setSpriteFrame(source.frame);
        return;
    }
    if (source.path.empty()) {
        if (!name.empty())
            engine::log("MSSprite: '%s' is in no sheet and no file; the picture is kept",
                        name.c_str());
        return;
    }
    MSSprite* temp = loadSprite(source.path);
    if (!temp) return;
    engine::SpriteFrame* frame = temp->getSpriteFrame();
    if (!frame) return;
    frame->setName(name);
    setSpriteFrame(frame);
}

MSSprite* createTPSprite(engine::Node* parent, const std::string& name, const engine::Vec2& pos,
                         int z) {
    MSSprite* sprite = MSSprite::create(name);
    if (!sprite) return nullptr;
    sprite->setPosition(pos);
    if (parent) parent->addChild(sprite, z);
    sprite->setLocalZOrder(z);
    return sprite;
}

engine::SpriteFrame* getSpriteFrame(const std::string& name) {
    if (auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return frame;
    MSSprite* sprite = MSSprite::create(name);
    return sprite ? sprite->getSpriteFrame() : nullptr;
}

void AdjustScale1(engine::Sprite* sprite, float size) {
    if (!sprite) return;
    const engine::Size content = sprite->getContentSize();
    if (content.width > content.height) {
        if (content.width > 0) sprite->setScale(size / content.width);
    } else if (content.height > 0) {
        sprite->setScale((size - 15) / content.height);
    }
}

float getAdjustScale1(engine::Sprite* sprite, float size) {
    if (!sprite || sprite->getContentSize().height <= 0) return 1.0f;
    return std::min(size / sprite->getContentSize().height, 1.0f);
}
