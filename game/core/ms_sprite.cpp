/*
 * Creates and updates picture sprites by name, with findPicture choosing between a sheet frame and
 * a file. When a name leads nowhere, create falls back to the placeholder, while setTexture leaves
 * the current picture in place. Such names gather in one shared list, which missingPictures copies
 * out. createTPSprite and getSpriteFrame build on create, so they share its fallback.
 */
#include "core/ms_sprite.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/picture_lookup.h"
#include "engine/log.h"
#include "engine/texture.h"

MSSprite* MSSprite::create() { return engine::makeAutoreleased<MSSprite>(); }

namespace {

MSSprite* loadSprite(const std::string& name) {
    auto* sprite = new (std::nothrow) MSSprite();
    // The sprite is autoreleased only once its picture has loaded; until then it is owned here, so
    // a failed one is deleted below.
    if (sprite && sprite->initWithFile(name)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// Pictures asked for by name and found nowhere, each once; bounded so a
// long session that keeps asking cannot grow it without end.
constexpr std::size_t kMissingCapacity = 256;
std::vector<std::string>& missingNames() {
    static std::vector<std::string> names;
    return names;
}

void noteMissing(const std::string& name) {
    std::vector<std::string>& names = missingNames();
    // Once 256 names are held, new ones are dropped and the earliest are kept.
    if (name.empty() || names.size() >= kMissingCapacity) return;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> missingPictures() { return missingNames(); }
void clearMissingPictures() { missingNames().clear(); }

namespace {
const StateReset kReset(&clearMissingPictures);
}  // namespace

MSSprite* MSSprite::create(const std::string& name) {
    if (MSSprite* sprite = loadSprite(name)) return sprite;
    if (name != kPlaceholderPicture) noteMissing(name);
    // The placeholder is tried once, never recursively.
    if (MSSprite* dot = loadSprite(kPlaceholderPicture)) {
        // Asking for the placeholder by its own name is a normal request, so the sprite is not
        // marked as missing a picture.
        if (name != kPlaceholderPicture) dot->setMissingPicture(name);
        return dot;
    }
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
    // A sheet frame returns here, so pictureName_ is set below only for a picture loaded from a
    // file.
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
        noteMissing(name);
        setMissingPicture(name);
        return;
    }
    // A temporary sprite wraps the file's texture in a frame, which then takes the requested name,
    // so both sources end in setSpriteFrame. A failed load leaves the current picture as it was.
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
    // Without a parent no addChild has set the order, so z is stored here for a later one.
    sprite->setLocalZOrder(z);
    return sprite;
}

engine::SpriteFrame* getSpriteFrame(const std::string& name) {
    if (auto* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return frame;
    // A name found nowhere still gives a frame, that of the placeholder or of the empty sprite,
    // and create notes it as missing.
    MSSprite* sprite = MSSprite::create(name);
    return sprite ? sprite->getSpriteFrame() : nullptr;
}

bool cachePicture(const std::string& name) {
    const PictureSource source = findPicture(name);
    if (source.frame) return true;
    if (!source.path.empty() && engine::TextureCache::getInstance()->addImage(source.path))
        return true;
    noteMissing(name);
    return false;
}

void AdjustScale1(engine::Sprite* sprite, float size) {
    if (!sprite) return;
    const engine::Size content = sprite->getContentSize();
    // With size 100, a 200 x 100 sprite scales by 100 / 200 = 0.5 and a 100 x 200 one by 85 / 200
    // = 0.425. A square counts as high, so 100 x 100 gives 0.85.
    if (content.width > content.height) {
        if (content.width > 0) sprite->setScale(size / content.width);
    } else if (content.height > 0) {
        sprite->setScale((size - 15) / content.height);
    }
}

float getAdjustScale1(engine::Sprite* sprite, float size) {
    if (!sprite || sprite->getContentSize().height <= 0) return 1.0f;
    // Only ever shrinks: with size 70, a height of 140 gives 0.5 and a height of 50 gives 1.
    return std::min(size / sprite->getContentSize().height, 1.0f);
}
