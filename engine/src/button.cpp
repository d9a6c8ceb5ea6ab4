/*
 * Shows a button as three child sprites, one visible at a time, with a title label that is made on
 * first use. Loading a picture records its name, fills the sprite and lays the children out again.
 * Layout ends in onPressStateChanged, which chooses the visible sprite from the bright and
 * highlighted flags and sets the press zoom. The sprites must exist before a picture is loaded,
 * because the loaders and the layout use them unchecked.
 */
#include "engine/button.h"

#include "create_with.h"
#include "engine/file_utils.h"
#include "engine/log.h"

namespace engine {
namespace {

// Font names with a file extension are files; anything else is a system font.
bool isFontFile(const std::string& name) {
    // The last dot counts, so "menu.bold.ttf" is a file. The match is exact: an extension in mixed
    // case makes the name a system font.
    const auto dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = name.substr(dot);
    return ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF";
}

}  // namespace

Button* Button::create() {
    return createWith<Button>([](Button& b) { return b.init(); });
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    return createWith<Button>([&](Button& b) { return b.init(normal, pressed, disabled); });
}

bool Button::init() { return init("", "", ""); }

bool Button::init(const std::string& normal, const std::string& pressed,
                  const std::string& disabled) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    // Pictures and title are child nodes, so the button's opacity and colour reach them only by
    // cascading.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    // All three sprites are made even for empty names, so a picture can still be loaded later.
    normal_ = Sprite::create();
    pressed_ = Sprite::create();
    disabled_ = Sprite::create();
    if (!normal_ || !pressed_ || !disabled_) return false;
    // Below zero, the pictures stay behind the title at 1 and behind children added at 0.
    addChild(normal_, -1);
    addChild(pressed_, -1);
    addChild(disabled_, -1);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadPicture(const std::string& name, Sprite* current) {
    FileUtils* files = FileUtils::getInstance();
    // A file wins over a sprite frame of the same name. With neither, the sprite keeps what it
    // had.
    if (files->isFileExist(name)) {
        current->setTexture(name);
    } else if (SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        current->setSpriteFrame(name);
    } else {
        log("Button: no picture or frame named '%s'", name.c_str());
    }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    // An empty name means no change; it does not clear a picture loaded earlier.
    if (name.empty()) return;
    normalName_ = name;
    loadPicture(name, normal_);
    layoutPictures();
}

void Button::loadTexturePressed(const std::string& name) {
    if (name.empty()) return;
    pressedName_ = name;
    loadPicture(name, pressed_);
    layoutPictures();
}

void Button::loadTextureDisabled(const std::string& name) {
    if (name.empty()) return;
    disabledName_ = name;
    loadPicture(name, disabled_);
    layoutPictures();
}

void Button::layoutPictures() {
    // The normal picture alone sets the button's size. At 100 by 40 every picture and the title
    // are centred on (50, 20), whatever their own sizes.
    setContentSize(normal_->getContentSize());
    const Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    for (Sprite* s : {normal_, pressed_, disabled_}) s->setPosition(centre);
    if (title_) title_->setPosition(centre);
    onPressStateChanged();
}

void Button::setPressedActionEnabled(bool on) {
    zoomOnPress_ = on;
    onPressStateChanged();
}

void Button::onPressStateChanged() {
    // Covers a state change that arrives before init has made the sprites.
    if (!normal_) return;
    // A state without a picture of its own shows the normal one.
    Sprite* shown = normal_;
    if (!isBright() && !disabledName_.empty()) shown = disabled_;
    if (isBright() && isHighlighted() && !pressedName_.empty()) shown = pressed_;
    for (Sprite* s : {normal_, pressed_, disabled_}) {
        s->setVisible(s == shown);
        // Resetting all three removes the zoom from a sprite that was shown pressed and is now
        // hidden.
        s->setScale(1);
    }
    const bool zoom = zoomOnPress_ && isBright() && isHighlighted();
    if (zoom) shown->setScale(1 + zoomScale_);
    if (title_) title_->setScale(zoom ? 1 + zoomScale_ : 1);
}

Label* Button::title() {
    if (!title_) {
        title_ = Label::create();
        if (!title_) return nullptr;
        title_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        title_->setAlignment(TextHAlign::Center, TextVAlign::Center);
        // A size or font chosen before the label existed was only stored, so it is applied now.
        title_->setFontSize(titleFontSize_);
        if (!titleFont_.empty()) {
            if (isFontFile(titleFont_))
                title_->setFontFile(titleFont_);
            else
                title_->setSystemFontName(titleFont_);
        }
        title_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
        addChild(title_, 1);
    }
    return title_;
}

void Button::setTitleText(const std::string& text) {
    if (Label* l = title()) l->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& name) {
    titleFont_ = name;
    if (!title_) return;
    if (isFontFile(name))
        title_->setFontFile(name);
    else
        title_->setSystemFontName(name);
}

void Button::setTitleFontSize(float size) {
    titleFontSize_ = size;
    if (title_) title_->setFontSize(size);
}

float Button::getTitleFontSize() const { return titleFontSize_; }

void Button::setTitleColor(const Color3B& color) {
    // Setting a colour creates the label if needed, even with no text yet; the colour is opaque.
    if (Label* l = title()) l->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    if (!title_) return Color3B::WHITE;
    const Color4B c = title_->getTextColor();
    return {c.r, c.g, c.b};
}

}  // namespace engine
