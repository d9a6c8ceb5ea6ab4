/*
 * Builds the shared pieces of the team screens: buttons, rows, plates, frames and edit boxes. The
 * small builders feed the larger ones: both short button forms end in the button that takes a
 * CaptionLook, and teamRow puts its row together from row, rowBack, rankPlate and text. Most
 * builders attach their result to the parent they are given, while row, teamRow and editField
 * return nodes without a parent, which the caller has to add. No state is kept here except a
 * button's tag, which setEnabled writes and isEnabled reads.
 */
#include "teams/team_widgets.h"

#include <algorithm>
#include <cstdio>

#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/style.h"
#include "online/record_fields.h"
#include "teams/team_rules.h"

using namespace engine;

namespace teamui {

namespace {
constexpr uint8_t kDisabledOpacity = 250;
}

SC9Sprite* button(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                  const std::string& caption, int fontSize, int z) {
    // The caption box is derived from the button: a 200 x 100 button gives its caption 160 x 60.
    return button(parent, picture, pos, size, caption,
                  {fontSize, {size.width * 0.8f, size.height * 0.6f}, style::kGreenButtonOutline},
                  z);
}

SC9Sprite* button(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                  const std::string& caption, const CaptionLook& look, int z) {
    SC9Sprite* b = createSC9Sprite(parent, picture, pos, z);
    b->setScale9PrefSize(size, 0, 0, 0, 0);
    // Read after the stretch, so that the caption is centred on the button's final size and not on
    // the picture's own.
    const Size s = b->getContentSize();
    Label* l =
        createLabelTTF(b, caption, style::kTitleFont, look.size, {look.box.width, look.box.height},
                       {s.width / 2, s.height / 2 - look.drop}, style::kWhite, 0);
    if (look.outlineWidth > 0) l->enableOutline(look.outline, look.outlineWidth);
    return b;
}

// The caption is built centred and then moved, so right shifts only the text and not the button. A
// boxInset of 20 leaves a caption box 100 wide on the 120 wide picture.
SC9Sprite* rowButton(Node* row, const Vec2& pos, const std::string& caption, float boxInset,
                     float right) {
    constexpr Size kPicture{120, 56};
    SC9Sprite* b = button(row, "FB_FT_JoinBTN.png", pos, kPicture, caption,
                          {32, {kPicture.width - boxInset, 32}, Color4B::BLACK, 0, 1});
    if (Label* l = captionOf(b)) {
        l->setPositionX(l->getPositionX() + right);
        l->enableShadow({1, 107, 1, 255}, {0, -2});
        l->setTag(1010);
    }
    return b;
}

MSSprite* rankPlate(Node* row, int k, const Vec2& at) {
    char plate[40];
    // Row 0 uses plate 0, while every row from 3 on shares plate 3. Row 7 therefore gets plate 3
    // with "8" written on it below. The clamp also keeps a negative k on plate 0.
    std::snprintf(plate, sizeof plate, "FB_TP_MTRankBack%d.png", std::clamp(k, 0, 3));
    MSSprite* rank = createTPSprite(row, plate, at, 1);
    if (k >= 3) {
        const Size rs = rank->getContentSize();
        createLabelTTF(rank, std::to_string(k + 1), style::kTextFont, 35, {40, 35},
                       {rs.width / 2, rs.height / 2}, style::kPopupText, 0)
            ->enableBold();
    }
    return rank;
}

// k matters only when look.ranked is set; an unranked list may pass any number. All positions in
// look are measured inside a row 80 high.
Node* teamRow(float width, const FieldRecord& team, int k, const TeamRowLook& look) {
    Node* row = teamui::row(width, 80);
    rowBack(row, look.back);
    if (look.ranked) rankPlate(row, k);
    char badge[40];
    std::snprintf(badge, sizeof badge, "FB_TeamBadge%d.png",
                  bridge::recordNumber(team, enum_TeamDetail[5], 0, 9999));
    createTPSprite(row, badge, look.badgeAt, 1)->setScale(look.badgeScale);
    Label* name = text(row, bridge::cleanRecordText(teams::fieldOf(team, enum_TeamDetail[2]), 40),
                       30, {165, 30}, look.nameAt);
    // With the anchor on the left edge, nameAt marks where the name's box begins rather than its
    // centre, so names of different lengths line up.
    name->setAnchorPoint({0, 0.5f});
    name->setHorizontalAlignment(TextHAlign::Left);
    MSSprite* box = createTPSprite(row, look.membersBox, look.boxAt, 1);
    const Size bs = box->getContentSize();
    createLabelTTF(box, "Members", style::kTextFont, look.captionSize,
                   {look.captionBox.width, look.captionBox.height}, {bs.width / 2, bs.height - 1},
                   style::kPopupText, 0)
        ->setAnchorPoint({0.5f, 0});
    // The members the record holds, not its "Member" field, which may say otherwise.
    text(box, std::to_string(teamMemberEntries(team)) + "/" + std::to_string(kMaxTeamMembers), 30,
         {bs.width - 5, 30}, {bs.width / 2, bs.height / 2})
        ->enableBold();
    return row;
}

// Looks at direct children only, in their order, and returns null for a null button or one without
// a label. A label added ahead of the caption would be returned in its place.
Label* captionOf(Node* button) {
    if (!button) return nullptr;
    for (Node* child : button->getChildren())
        if (auto* l = dynamic_cast<Label*>(child)) return l;
    return nullptr;
}

// Team names and counts go through here. The label is created empty and filled afterwards, so a
// team called like one of the game's own phrases still shows as it was typed.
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

// The row's size must be set before this call, since the picture takes its centre and its size
// from it. Order -1 puts it behind children of order 0 and above.
SC9Sprite* rowBack(Node* row, const char* picture) {
    const Size s = row->getContentSize();
    SC9Sprite* back = createSC9Sprite(row, picture, {s.width / 2, s.height / 2}, -1);
    back->setScale9PrefSize(s, 0, 0, 0, 0);
    return back;
}

// Disabling replaces whatever tag the button had, and enabling then sets -1, not the earlier tag.
// Enabling a button that was not disabled leaves its tag alone, so calling this repeatedly with
// true is harmless to it.
void setEnabled(Node* button, bool on) {
    if (!button) return;
    button->setOpacity(on ? 255 : kDisabledOpacity);
    if (!on)
        button->setTag(kDisabledTag);
    else if (button->getTag() == kDisabledTag)
        button->setTag(-1);
}

// A null button counts as disabled.
bool isEnabled(const Node* button) { return button && button->getTag() != kDisabledTag; }

Label* membersBox(Node* parent, const Vec2& at, float gap) {
    MSSprite* box = createTPSprite(parent, "FB_MTI_MtmBOX.png", at, 1);
    const Size bs = box->getContentSize();
    Label* caption = createLabelTTF(box, "Members", style::kTextFont, 23, {100, 23},
                                    {bs.width / 2, bs.height + gap}, style::kPopupText, 0);
    caption->setAnchorPoint({0.5f, 0});
    caption->enableBold();
    Label* count = createLabelTTF(box, "", style::kTextFont, 26, {bs.width, 26},
                                  {bs.width / 2, bs.height / 2}, style::kPopupText, 0);
    count->setString("50/50");
    count->enableBold();
    // The count is returned, not the box, because callers replace its text later.
    return count;
}

SC9Sprite* listFrame(Node* parent, const Vec2& centre, const Size& size) {
    SC9Sprite* frame = createSC9Sprite(parent, "Sc9Pop_LBScrollClip.png", centre, 0);
    frame->setScale9PrefSize(size, 0, 0, 0, 0);
    return frame;
}

EditBox* editField(const Size& size, const std::string& placeholder, int maxLength,
                   const FieldLook& look) {
    EditBox* box = EditBox::create(size);
    box->setMaxLength(maxLength);
    box->setReturnType(EditBox::KeyboardReturnType::DONE);
    box->setInputFlag(EditBox::InputFlag::INITIAL_CAPS_WORD);
    box->setFont(kSystemFontName, 22);
    box->setFontColor(style::kPopupText);
    box->setPlaceholderFont(kSystemFontName, look.placeholderSize);
    box->setPlaceholderFontColor(look.placeholderColour);
    box->setPlaceHolder(MultiLanguage(placeholder));
    return box;
}

PopupFrame dialogFrame(Node* popup, const Size& panelSize) {
    // The dim is centred on the iPad-sized layout, apart from where the panel itself stands.
    return createPopupFrame(popup, panelSize, {.dimAt = {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}});
}

TitleLook titleLook(float lift) {
    TitleLook look;
    look.font = style::kTextFont;
    look.fontSize = 60;
    look.box = {280, 60};
    look.shift = {0, lift};
    return look;
}

void panelWithTitle(Node* layer, const Vec2& centre, const Size& size, const std::string& title) {
    createPopupPanel(layer, centre, size);
    TitleLook look;
    look.font = style::kTextFont;
    // The ribbon's centre lies 20 below the panel's top edge: a panel 600 high centred at y 400
    // has its top at 700 and its ribbon at 680.
    createTitlePlate(layer, {centre.x, centre.y + size.height / 2 - 20}, {312, 85}, title, look);
}

}  // namespace teamui
