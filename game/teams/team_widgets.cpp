#include "teams/team_widgets.h"

#include "core/labels.h"
#include "core/popup_frame.h"

using namespace engine;

namespace teamui {

namespace {
constexpr uint8_t kDisabledOpacity = 250;
}

SC9Sprite* button(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                  const std::string& caption, int fontSize, int z) {
    SC9Sprite* b = createSC9Sprite(parent, picture, pos, z);
    b->setScale9PrefSize(size, 0, 0, 0, 0);
    const Size s = b->getContentSize();
    Label* l =
        createLabelTTF(b, caption, style::kTitleFont, fontSize, {s.width * 0.8f, s.height * 0.6f},
                       {s.width / 2, s.height / 2}, style::kWhite, 0);
    l->enableOutline(style::kGreenButtonOutline, 2);
    return b;
}

Label* captionOf(Node* button) {
    if (!button) return nullptr;
    for (Node* child : button->getChildren())
        if (auto* l = dynamic_cast<Label*>(child)) return l;
    return nullptr;
}

Label* text(Node* parent, const std::string& shown, int size, const Size& box, const Vec2& pos,
            const Color4B& colour) {
    // Set after creation: a shown text is never looked up for translation.
    Label* l = createLabelSystemFONT(parent, "", kSystemFontName, size, {box.width, box.height},
                                     pos, colour, 0);
    l->setString(shown);
    return l;
}

Node* row(float width, float height) {
    Node* r = Node::create();
    r->setContentSize({width, height});
    return r;
}

SC9Sprite* rowBack(Node* row, const char* picture) {
    const Size s = row->getContentSize();
    SC9Sprite* back = createSC9Sprite(row, picture, {s.width / 2, s.height / 2}, -1);
    back->setScale9PrefSize(s, 0, 0, 0, 0);
    return back;
}

void setEnabled(Node* button, bool on) {
    if (button) button->setOpacity(on ? 255 : kDisabledOpacity);
}

bool isEnabled(const Node* button) { return button && button->getOpacity() == 255; }

void panelWithTitle(Node* layer, const Vec2& centre, const Size& size, const std::string& title) {
    createPopupPanel(layer, centre, size);
    TitleLook look;
    look.font = style::kTextFont;
    createTitleBack(layer, {centre.x, centre.y + size.height / 2 - 20}, {312, 85}, title, look);
}

}  // namespace teamui
