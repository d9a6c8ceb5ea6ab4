#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/popup_frame.h"
#include "core/record_maps.h"
#include "core/sc9_sprite.h"
#include "core/style.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/node.h"

// The pieces the team screens are built of, each look named once.
namespace teamui {

// A stretched nine-slice button with a white outlined caption.
SC9Sprite* button(engine::Node* parent, const char* picture, const engine::Vec2& pos,
                  const engine::Size& size, const std::string& caption, int fontSize = 30,
                  int z = 1);
// A caption laid out on its own: font size, box, outline colour, and how
// far below the button's centre it sits.
struct CaptionLook {
    int size;
    engine::Size box;
    engine::Color4B outline;
    float drop = 0;
    int outlineWidth = 2;
};
SC9Sprite* button(engine::Node* parent, const char* picture, const engine::Vec2& pos,
                  const engine::Size& size, const std::string& caption, const CaptionLook& look,
                  int z = 1);
// The button's caption (its first label child).
engine::Label* captionOf(engine::Node* button);
// A row's "FB_FT_JoinBTN.png" button at its own size: the caption in
// Bernhardt 32, in a box inset from the button's width, `right` to the right
// of its centre, white with a black outline of 1 and a green drop shadow,
// tag 1010 (the search's Join, My Team's Remove).
SC9Sprite* rowButton(engine::Node* row, const engine::Vec2& pos, const std::string& caption,
                     float boxInset, float right);
// A purple text label in its box (a shown text, never a format).
engine::Label* text(engine::Node* parent, const std::string& text, int size,
                    const engine::Size& box, const engine::Vec2& pos,
                    const engine::Color4B& colour = style::kPopupText);
// An empty row of that size for a TeamList.
engine::Node* row(float width, float height);
// A row picture stretched to the row's size, behind its contents.
SC9Sprite* rowBack(engine::Node* row, const char* picture);
// The rank plate of list row k (from 0) at `at`: the first three their
// own plates, the others one plate with the number k + 1 on it.
MSSprite* rankPlate(engine::Node* row, int k, const engine::Vec2& at = {42, 40});
// Where a team list puts a row's pieces: the browser ranks its rows, the
// search does not.
struct TeamRowLook {
    const char* back;
    bool ranked;
    engine::Vec2 badgeAt;
    float badgeScale;
    engine::Vec2 nameAt;
    const char* membersBox;
    engine::Vec2 boxAt;
    int captionSize;
    engine::Size captionBox{120, 30};
};
inline constexpr TeamRowLook kBrowserRow{
    "FB_TP_MTPanel.png", true, {115, 37}, 0.45f, {165, 41}, "FB_TP_MTSmallBox.png", {414, 32}, 30};
inline constexpr TeamRowLook kSearchRow{"FB_FT_Panel.png",   false,     {39, 41}, 0.4f, {96, 41},
                                        "FB_MTI_MtmBOX.png", {356, 32}, 25};
// A team's row of the team lists, width wide: rank plate of k (when ranked),
// badge, name and the "Members" box with its count.
engine::Node* teamRow(float width, const FieldRecord& team, int k, const TeamRowLook& look);
// A disabled button wears this tag; its taps are ignored while it does.
inline constexpr int kDisabledTag = 150;
// Greyed out (opacity 250) and marked with the disabled tag, or back. A tap
// handler asks isEnabled, which reads the tag: a popup's entrance fades its
// buttons back to full opacity, so the look alone would let them take taps.
void setEnabled(engine::Node* button, bool on);
bool isEnabled(const engine::Node* button);
// The "Members" box of a team's panel: its caption gap points above the
// box, the bold count "50/50" (until set) in it. Returns the count.
engine::Label* membersBox(engine::Node* parent, const engine::Vec2& at, float gap);
// The light frame a list shows in, of that size.
SC9Sprite* listFrame(engine::Node* parent, const engine::Vec2& centre, const engine::Size& size);
// How a team screen's edit box shows its placeholder while it is empty.
struct FieldLook {
    engine::Color4B placeholderColour = style::kPopupText;
    float placeholderSize = 22;
};
// A team screen's one-line edit box of that size, at most maxLength
// characters, the first letter of each word capitalised, closed by a done
// key: its text in the system font at 22 in the popup purple, the
// placeholder (translated) as `look` says.
engine::EditBox* editField(const engine::Size& size, const std::string& placeholder, int maxLength,
                           const FieldLook& look = {});
// A team dialog's frame: its backdrop on the visible screen's centre, the
// panel of that size.
PopupFrame dialogFrame(engine::Node* popup, const engine::Size& panelSize);
// The team dialogs' title: 60 pt in a 280 x 60 box, lift points above the
// plate's centre.
TitleLook titleLook(float lift = 0);
// The popup panel with its title ribbon.
void panelWithTitle(engine::Node* layer, const engine::Vec2& centre, const engine::Size& size,
                    const std::string& title);

}  // namespace teamui
