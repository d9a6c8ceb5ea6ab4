/*
 * Builds the labels and captioned buttons that the shop's screens draw, each hung on the parent it
 * is given and returned so the caller can adjust it. The helpers keep no state between calls. A
 * button's caption is a tagged child, and captionOf finds it again by that tag.
 */
#include "shop/shop_looks.h"

#include "core/labels.h"
#include "core/multi_language.h"
#include "core/style.h"
#include "engine/button.h"

using namespace engine;

namespace shop {

Label* leftLabel(Node* parent, const std::string& text, const char* font, int size, const Vec2& box,
                 const Vec2& pos, const Color4B& colour) {
    // The anchor moves to the left edge after creation, so pos names that edge's middle whatever
    // the box width.
    Label* l = createLabelTTF(parent, text, font, size, box, pos, colour, 0);
    l->setAnchorPoint({0, 0.5f});
    l->setAlignment(TextHAlign::Left, TextVAlign::Center);
    return l;
}

std::string hoursText(int hours) {
    std::string text = std::to_string(hours);
    text += MultiLanguage("Hrs.");
    return text;
}

Label* addCountPair(Node* on, const std::string& text, const Vec2& pos, const CountLook& look) {
    const Vec2 box{look.box.width, look.box.height};
    Label* halo =
        createLabelTTF(on, text, style::kTitleFont, look.haloSize, box, pos, style::kWhite, 0);
    halo->enableOutline(style::kWhite, 6);
    halo->setLocalZOrder(101);
    // A frontBox width of 0, the default, gives the front text the halo's box.
    const bool ownBox = look.frontBox.width > 0;
    Label* front = createLabelTTF(on, text, style::kTitleFont, look.frontSize,
                                  ownBox ? Vec2{look.frontBox.width, look.frontBox.height} : box,
                                  pos, {255, 242, 64, 255}, 0);
    front->enableOutline(look.frontOutline, look.frontOutlineWidth);
    front->setLocalZOrder(101);
    return front;
}

}  // namespace shop

namespace shop {

namespace {
constexpr int kShopCaptionTag = 7201;
}

Button* addCaptionButton(Node* parent, const std::string& picture, const Vec2& pos,
                         const std::string& caption, int fontSize, const Color4B& outline, int tag,
                         std::function<void(Button*)> onTap) {
    Button* b = Button::create(picture, picture, picture);
    // Leaves before the parent is touched, so a failed button adds nothing.
    if (!b) return nullptr;
    b->setPosition(pos);
    b->setTag(tag);
    parent->addChild(b, 3);
    const Size s = b->getContentSize();
    Label* l =
        createLabelTTF(b, caption, style::kTitleFont, fontSize, {s.width - 20, s.height - 10},
                       {s.width / 2, s.height / 2 - 3}, style::kWhite, 0);
    l->enableOutline(outline, 2);
    l->setTag(kShopCaptionTag);
    // Other touch events do nothing, and an empty onTap is allowed.
    b->addTouchEventListener([b, onTap = std::move(onTap)](Ref*, TouchEventType type) {
        if (type == TouchEventType::ENDED && onTap) onTap(b);
    });
    return b;
}

Label* captionOf(Node* button) {
    return button ? dynamic_cast<Label*>(button->getChildByTag(kShopCaptionTag)) : nullptr;
}

}  // namespace shop
