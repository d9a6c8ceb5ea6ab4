#include "core/popup_frame.h"

#include "core/labels.h"
#include "core/popup_base.h"
#include "engine/actions_interval.h"

using namespace engine;

PopupFrame createPopupFrame(Node* popup, const Size& panelSize) {
    PopupFrame frame;
    frame.dim = addPopupDim(popup);
    frame.layer = Layer::create();
    popup->addChild(frame.layer, 1);
    frame.panel = createPopupPanel(frame.layer, {568, 330}, panelSize);
    return frame;
}

void enterPopupFrame(Node* layer, Node* dim, float busySeconds) {
    layer->runAction(DelayTime::create(busySeconds));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

SC9Sprite* createPopupPanel(Node* parent, const Vec2& pos, const Size& size, int z) {
    SC9Sprite* panel = createSC9Sprite(parent, "Sc9Pop_BG.png", pos, z);
    if (panel) panel->setScale9PrefSize(size, 0, 0, 0, 0);
    return panel;
}

PopupTitle createTitleBack(Node* parent, const Vec2& pos, const Size& size,
                           const std::string& title, const TitleLook& look) {
    PopupTitle made;
    made.back = createSC9Sprite(parent, "Sc9Pop_TitleBack.png", pos, 0);
    if (!made.back) return made;
    const Size back = made.back->getContentSize();
    if (back.width > 0 && back.height > 0)
        made.back->setScale(size.width / back.width, size.height / back.height);
    made.label = createLabelTTF(made.back, title, look.font, look.fontSize, look.box,
                                {back.width / 2, back.height / 2}, style::kWhite, 0);
    if (made.label) made.label->enableOutline(look.outline, look.outlineWidth);
    return made;
}

SC9Sprite* createPopupButton(Node* parent, ButtonColour colour, const Vec2& pos, const Size& size,
                             int z) {
    const char* picture =
        colour == ButtonColour::Green ? "Sc9Pop_GreenBTN.png" : "Sc9Pop_RedBTN.png";
    SC9Sprite* button = createSC9Sprite(parent, picture, pos, z);
    if (button) button->setScale9PrefSize(size, 0, 0, 0, 0);
    return button;
}

SC9Sprite* createGreenButton(Node* parent, const Vec2& pos, const std::string& text, int fontSize,
                             float captionWidth) {
    SC9Sprite* button = createPopupButton(parent, ButtonColour::Green, pos, {187, 67}, 1);
    if (!button) return nullptr;
    createLabelTTF(button, text, style::kTitleFont, fontSize, {captionWidth, 55}, {93, 31},
                   Color4B::WHITE, 0);
    return button;
}

MSSprite* createCloseButton(Node* parent, const Vec2& pos, int z, CloseLook look) {
    return createTPSprite(
        parent, look == CloseLook::Round ? "UI_Com_Close.png" : "NSS_CloseBTN.png", pos, z);
}
