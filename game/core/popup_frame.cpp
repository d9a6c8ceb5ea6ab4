#include "core/popup_frame.h"

#include "core/labels.h"
#include "core/popup_base.h"
#include "core/style.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {}  // namespace

PopupFrame createPopupFrame(Node* popup, const Size& panelSize) {
    PopupFrame frame;
    frame.dim = addPopupDim(popup);
    frame.layer = Layer::create();
    popup->addChild(frame.layer, 1);
    frame.panel = createSC9Sprite(frame.layer, "Sc9Pop_BG.png", {568, 330}, 0);
    frame.panel->setScale9PrefSize(panelSize, 0, 0, 0, 0);
    return frame;
}

void enterPopupFrame(Node* layer, Node* dim, float busySeconds) {
    layer->runAction(DelayTime::create(busySeconds));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

SC9Sprite* createGreenButton(Node* parent, const Vec2& pos, const std::string& text, int fontSize,
                             float captionWidth) {
    SC9Sprite* button = createSC9Sprite(parent, "Sc9Pop_GreenBTN.png", pos, 1);
    button->setScale9PrefSize({187, 67}, 0, 0, 0, 0);
    createLabelTTF(button, text, style::kTitleFont, fontSize, {captionWidth, 55}, {93, 31},
                   Color4B::WHITE, 0);
    return button;
}
