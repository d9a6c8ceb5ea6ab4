/*
 * Puts popups together from a backdrop, a content layer, a panel, titles and buttons, and times
 * their entry and closing. The content layer's running actions serve as the lock on taps:
 * enterPopupFrame and runThen start delays on it, and isBusy reads them. Builders return null, or
 * a partly filled struct, when a picture or label could not be made, so callers check what they
 * use.
 */
#include "core/popup_frame.h"

#include "core/labels.h"
#include "core/popup_base.h"
#include "core/popup_effects.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
// Ties createCaptionButton to buttonCaption; no other child of such a button may carry this tag.
constexpr int kCaptionTag = 7101;

// A box of zero means the area less the margin.
Vec2 boxIn(const Vec2& box, const Size& area, const Vec2& margin) {
    // One positive side is enough to keep the box as given, so (200, 0) is not replaced. A zero
    // box on a 187 x 67 button with margin (20, 14) becomes 167 x 53.
    if (box.x > 0 || box.y > 0) return box;
    return {area.width - margin.x, area.height - margin.y};
}
}  // namespace

PopupFrame createPopupFrame(Node* popup, const Size& panelSize, const FrameLook& look) {
    PopupFrame frame;
    frame.dim = addPopupDim(popup);
    frame.dim->setPosition(look.dimAt);
    frame.dim->setOpacity(look.dimOpacity);
    if (look.contentLayer) {
        frame.layer = Layer::create();
        popup->addChild(frame.layer, 1);
    } else {
        // Null when the popup is not a Layer; the content then still goes on the popup itself, but
        // frame.layer stays null.
        frame.layer = dynamic_cast<Layer*>(popup);
    }
    Node* content = frame.layer ? static_cast<Node*>(frame.layer) : popup;
    if (panelSize.width > 0 && panelSize.height > 0)
        frame.panel = createPopupPanel(content, look.panelAt, panelSize, look.panelZ);
    return frame;
}

// The delay changes nothing on screen and only marks the layer busy. The backdrop is full at 0.4 s
// whatever busySeconds is, so a shorter value lets taps in before that.
void enterPopupFrame(Node* layer, Node* dim, float busySeconds) {
    layer->runAction(DelayTime::create(busySeconds));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

SC9Sprite* createPopupPanel(Node* parent, const Vec2& pos, const Size& size, int z) {
    SC9Sprite* panel = createSC9Sprite(parent, kPanelPicture, pos, z);
    if (panel) panel->setScale9PrefSize(size, 0, 0, 0, 0);
    return panel;
}

TitleLook plateTitle(const char* font, int fontSize, const Color4B& outline, const Vec2& box) {
    TitleLook look;
    look.font = font;
    look.fontSize = fontSize;
    look.box = box;
    look.shift = {0, 4};
    look.outline = outline;
    look.upperCase = true;
    look.stretch = true;
    look.z = 2;
    return look;
}

PopupTitle createTitlePlate(Node* parent, const Vec2& pos, const Size& size,
                            const std::string& title, const TitleLook& look) {
    PopupTitle made;
    made.back = createSC9Sprite(parent, "Sc9Pop_TitleBack.png", pos, look.z);
    if (!made.back) return made;
    // The title lies in the plate's own space: the stretched plate is size
    // there, the scaled picture keeps its own size.
    Size space = size;
    if (look.stretch) {
        made.back->setScale9PrefSize(size, 0, 0, 0, 0);
    } else {
        // Here the title is laid out in the picture's own units and scaled along with it. A 200 x
        // 50 picture shown at 400 x 100 gets scale 2, and a zero box gives the title 140 x 20
        // units, seen as 280 x 40. An empty picture is left unscaled to avoid dividing by zero.
        space = made.back->getContentSize();
        if (space.width > 0 && space.height > 0)
            made.back->setScale(size.width / space.width, size.height / space.height);
    }
    made.label = createLabelTTF(
        made.back, title, look.font, look.fontSize, boxIn(look.box, space, {60, 30}),
        {space.width / 2 + look.shift.x, space.height / 2 + look.shift.y}, style::kWhite, 0);
    if (!made.label) return made;
    made.label->enableOutline(look.outline, look.outlineWidth);
    if (look.upperCase) StringConvertToUpperCase(made.label);
    return made;
}

// The shift turns the centre (93.5, 33.5) into (93, 31). An outline width of 0 makes
// createCaptionButton skip the outline.
ButtonLook resultButtonLook(int fontSize, float captionWidth) {
    ButtonLook look;
    look.fontSize = fontSize;
    look.outlineWidth = 0;
    look.box = {captionWidth, 55};
    // The caption sat at (93, 31) of the 187 x 67 button.
    look.shift = {-0.5f, -2.5f};
    look.z = 1;
    return look;
}

SC9Sprite* createCaptionButton(Node* parent, const Vec2& pos, const Size& size,
                               const std::string& text, const ButtonLook& look) {
    SC9Sprite* button = createSC9Sprite(parent, look.picture, pos, look.z);
    if (!button) return nullptr;
    button->setScale9PrefSize(size, 0, 0, 0, 0);
    // The button is still valid without a caption, and buttonCaption then returns null.
    if (text.empty()) return button;
    Label* caption = createLabelTTF(
        button, text, look.font, look.fontSize, boxIn(look.box, size, {20, 14}),
        {size.width / 2 + look.shift.x, size.height / 2 + look.shift.y}, style::kWhite, 0);
    if (!caption) return button;
    if (look.outlineWidth > 0) caption->enableOutline(look.outline, look.outlineWidth);
    caption->setTag(kCaptionTag);
    return button;
}

Label* buttonCaption(Node* button) {
    return button ? dynamic_cast<Label*>(button->getChildByTag(kCaptionTag)) : nullptr;
}

MSSprite* createCloseButton(Node* parent, const Vec2& pos, int z, CloseLook look) {
    return createTPSprite(
        parent, look == CloseLook::Round ? "UI_Com_Close.png" : "NSS_CloseBTN.png", pos, z);
}

bool hits(Node* space, Node* node, const Vec2& point) {
    // Being parked is an exact match with kOffScreen, so a node moved away to any other position
    // is still tested.
    if (!node || !node->isVisible() || node->getPosition() == style::kOffScreen) return false;
    return isTapped(space, node, point);
}

bool isBusy(Node* node) { return node && node->getNumberOfRunningActions() > 0; }

// With wait 0.2 and after 0.5 the step runs at 0.2 s and the node stays busy until 0.7 s. The step
// is moved into the action, and only one branch runs, so it is moved once.
void runThen(Node* node, float wait, std::function<void()> step, float after) {
    if (after > 0)
        node->runAction(Sequence::create(DelayTime::create(wait), CallFunc::create(std::move(step)),
                                         DelayTime::create(after)));
    else
        node->runAction(
            Sequence::create(DelayTime::create(wait), CallFunc::create(std::move(step))));
}

// popup and dim are captured as plain pointers and must live until the wait is over. The exit
// itself takes 0.56 s more, on the popup rather than on the layer.
void closeWithExit(Node* layer, Node* popup, Node* dim, float wait, float after) {
    runThen(
        layer, wait, [popup, dim] { PopupExitEffectCommon(popup, dim); }, after);
}

void removeNow(Node* popup) {
    // The parent may hold the last reference. This one keeps the popup alive until
    // removeFromParent has returned; the release may then destroy it, so callers must not use it
    // afterwards without a reference of their own.
    popup->retain();
    popup->removeFromParent();
    popup->release();
}
