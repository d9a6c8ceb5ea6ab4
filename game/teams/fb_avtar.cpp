/*
 * Runs the profile popup, where a player edits the name and picks an avatar and a frame from two
 * scrolling grids. init builds everything and then calls PopupEnter, which loads the stored
 * choices into avatar_ and frame_. Taps on the grids change only these two members, and markAvatar
 * and markFrame then move the ring, the tick and the previews to match. Nothing is stored until
 * Continue calls save, so closing the popup drops the changes.
 */
#include "teams/fb_avtar.h"

#include <algorithm>

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/member_avatar.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clipping_node.h"
#include "hub/ui_top_panel.h"
#include "teams/fb_loading.h"
#include "teams/profile_save.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"

using namespace engine;

namespace {
std::string avatarPicture(int n) { return "FB_AvtarPIC" + std::to_string(n) + ".png"; }
std::string framePicture(int n) { return "FB_AV_FrmPIC" + std::to_string(n) + ".png"; }
constexpr std::size_t kMinName = 3;
constexpr Color4B kChosenText{113, 46, 177, 255};
constexpr const char* kTabNormal = "FB_AV_TabNormal.png";
constexpr const char* kTabSelected = "FB_AV_TabSelected.png";
constexpr Vec2 kTickOffset{55, -52};
const Vec2 kOutOfSight{100000, 100000};
// The grids' first column and the top of their first row below the inner top.
constexpr float kFirstX = 100;
constexpr float kFirstRowDrop = 91.8181f;
// Gives the avatar columns x 100, 287 and 474.
constexpr float kAvatarStep = 187;
constexpr float kAvatarFit = 203;
constexpr float kPhotoFit = 148;
constexpr float kGridScale = 0.79f;
constexpr float kAvatarInner = 768;
constexpr float kFrameInner = 960;
// The grid shows through the page background's shape, a narrower copy of
// it; the scroll view's lower left from that clipping area's centre.
constexpr Vec2 kClipCentre{441, 307};
constexpr Size kClipSize{573, 363};
constexpr Vec2 kScrollOrigin{-285, -182};
constexpr Size kScrollSize{574, 363};

// An empty result means there is no photo, and the callers then fall back to the numbered picture.
std::string ownPhoto() { return savedPhotoOf(UserID); }

// Fits sprite to size by its larger side.
void fit(Node* node, float size) {
    // A 300 by 400 picture fitted to 203 gets the scale 203 / 400 = 0.5075, so it becomes about
    // 152 by 203. A node without size keeps its scale, which avoids a division by zero.
    const Size s = node->getContentSize();
    const float side = std::max(s.width, s.height);
    if (side > 0) node->setScale(size / side);
}
}  // namespace

bool FB_Avtar::init() {
    if (!PopupBase::init("FB_Avtar")) return false;
    createPopup();
    PopupEnter();
    return true;
}

void FB_Avtar::createPopup() {
    const PopupFrame shell = teamui::dialogFrame(this, {920, 590});
    dim = shell.dim;
    dim->setOpacity(255);
    layer = shell.layer;
    // Half the height is added to 4 so that the panel's lower edge stands at y 4.
    shell.panel->setPosition(568, 4 + 590 / 2);
    createTitlePlate(layer, {568, 574}, {312, 85}, "Edit Profile", teamui::titleLook());
    closeButton = createCloseButton(layer, {990, 572}, 3);

    // The tabs stand behind the panel's left edge, their names turned upright
    // on the part that shows left of it.
    const float tabYs[2] = {412, 193};
    const char* tabNames[2] = {"Avatar", "Frame"};
    for (int t = 0; t < 2; ++t) {
        tabs[t] = createTPSprite(layer, kTabNormal, {155, tabYs[t]}, -1);
        // Anchored at its right edge, so that edge stays at x 155 whatever the picture's width.
        // The panel, 920 wide around x 568, begins at x 108 and covers the last 47 of the tab.
        tabs[t]->setAnchorPoint({1, 0.5f});
        const Size s = tabs[t]->getContentSize();
        tabLabels[t] = createLabelTTF(tabs[t], tabNames[t], style::kTextFont, 40, {135, 40},
                                      {s.width / 2 + 5, s.height / 2}, style::kWhite, 0);
        tabLabels[t]->setRotation(-90);
    }

    MSSprite* nameBack = createTPSprite(layer, "FB_AV_NNameBG.png", {629, 514}, 1);
    Label* yourName = createLabelTTF(layer, "Your Name", style::kTextFont, 26, {150, 26},
                                     {474, 514}, kChosenText, 0);
    yourName->setAnchorPoint({1, 0.5f});
    yourName->setAlignment(TextHAlign::Right);
    const Size nameSize = nameBack->getContentSize();
    nameField = teamui::editField({nameSize.width - 10, nameSize.height}, "Enter Name...", 10);
    nameField->setPosition({630, 514});
    // Makes this popup receive editBoxTextChanged.
    nameField->setDelegate(this);
    nameField->setText(storedName());
    layer->addChild(nameField, 2);

    createAvtar();
    createFrames();
    continueButton =
        teamui::button(layer, "Sc9Pop_GreenBTN.png", {568, 76}, {185, 70},
                       MultiLanguage("Continue"), {32, {145, 32}, {20, 88, 0, 255}, 2});
    // Both pages must exist by now, because this call moves both of their layers.
    EnableMainTAB(kAvatarTab);
}

// Builds what the two pages share: the background, the clipped scroll view, the ring and the tick.
// The previews differ, so createAvtar and createFrames add those to the returned page.
FB_Avtar::Page FB_Avtar::createPage(float innerHeight) {
    Page page;
    page.layer = Layer::create();
    layer->addChild(page.layer, 1);
    createSC9Sprite(page.layer, "Sc9Pop_LBScrollClip.png", {568, 307}, 0)
        ->setScale9PrefSize({825, 363}, 0, 0, 0, 0);
    page.scroll = ScrollView::create();
    page.scroll->setDirection(ScrollView::Direction::VERTICAL);
    page.scroll->setContentSize(kScrollSize);
    // The inner height is larger than the 363 of the view, and that difference is what can be
    // scrolled. The callers place their first row from this same height.
    page.scroll->setInnerContainerSize({kScrollSize.width, innerHeight});
    page.scroll->setBounceEnabled(true);
    page.scroll->setScrollBarEnabled(false);
    page.scroll->setPosition(kScrollOrigin);
    SC9Sprite* stencil = SC9Sprite::create("Sc9Pop_LBScrollClip.png");
    if (stencil) stencil->setScale9PrefSize(kClipSize, 0, 0, 0, 0);
    ClippingNode* clip = ClippingNode::create(stencil);
    // Cuts by the stencil picture's alpha, so the grid follows the picture's shape and not its
    // rectangle.
    clip->setAlphaThreshold(0.7f);
    clip->setPosition(kClipCentre);
    page.layer->addChild(clip, 1);
    clip->addChild(page.scroll);
    // The ring and the tick belong to the inner container so that they scroll with the buttons,
    // and their orders 5 and 6 keep them above the buttons at 1.
    page.ring = createTPSprite(page.scroll->getInnerContainer(), "FB_AV_FrmSel.png", {}, 5);
    page.ring->setScale(kGridScale);
    page.tick = createTPSprite(page.scroll->getInnerContainer(), "FB_AV_FrmRightM.png", {}, 6);
    return page;
}

void FB_Avtar::createAvtar() {
    avatarPage = createPage(kAvatarInner);
    const std::string photo = ownPhoto();
    float x = kFirstX;
    // Rows run downwards from the inner top: 768 - 91.8181 is cut to 676.
    float y = float(int(kAvatarInner - kFirstRowDrop));
    for (int n = 0; n < kAvatars; ++n) {
        // Place 0 shows the player's own photo when there is one, and the first numbered picture
        // otherwise.
        const std::string picture = n == 0 && !photo.empty() ? photo : avatarPicture(n);
        Button* button = Button::create(picture, picture, picture);
        if (!button) continue;
        // The tag is the avatar's number: avatarButton finds the button by it, and pressed takes
        // it as the new choice.
        button->setTag(n);
        button->setPosition({x, y});
        fit(button, n == 0 && !photo.empty() ? kPhotoFit : kAvatarFit);
        button->addTouchEventListener(
            [this](Ref* sender, TouchEventType type) { pressed(sender, type, false); });
        avatarPage.scroll->addChild(button, 1);
        if (n % 3 == 2) {
            x = kFirstX;
            // The step uses the picture's own height times kGridScale, not the scale that fit gave
            // the button. For a picture 210 high it is 165.9 - 10 = 155.9, so the row after y 676
            // stands at 520.
            y = float(int(y - (kGridScale * button->getContentSize().height - 10)));
        } else {
            x += kAvatarStep;
        }
    }
    createTPSprite(avatarPage.layer, "FB_AV_WhiteLine.png", {737, 304}, 2);
    avatarPage.preview = createTPSprite(avatarPage.layer, avatarPicture(0), {857, 296}, 2);
}

void FB_Avtar::createFrames() {
    framePage = createPage(kFrameInner);
    float x = kFirstX;
    float y = float(int(kFrameInner - kFirstRowDrop));
    for (int n = 0; n < kFrames; ++n) {
        const std::string picture = framePicture(n);
        Button* button = Button::create(picture, picture, picture);
        if (!button) continue;
        button->setTag(n);
        button->setPosition({x, y});
        const Size s = button->getContentSize();
        // Steps are measured from each picture and cut to whole numbers. A frame of 230 by 230
        // gives 184 across and 171 down, so the columns stand at 100, 284 and 468 and the second
        // row at 868 - 171 = 697.
        const float stepX = float(int(kGridScale * s.width + 3));
        const float stepY = float(int(kGridScale * s.height - 10));
        button->setScale(kGridScale);
        button->addTouchEventListener(
            [this](Ref* sender, TouchEventType type) { pressed(sender, type, true); });
        framePage.scroll->addChild(button, 1);
        if (n == 0 || (n + 1) % 3 != 0) {
            x += stepX;
        } else {
            y -= stepY;
            x = kFirstX;
        }
    }
    createTPSprite(framePage.layer, "FB_AV_WhiteLine.png", {735, 304}, 2);
    // The chosen avatar lies under the frame at the same spot, so the player sees the two
    // combined.
    framePage.avatarInFrame = createTPSprite(framePage.layer, avatarPicture(0), {857, 304}, 2);
    framePage.preview = createTPSprite(framePage.layer, framePicture(0), {857, 304}, 3);
}

// Gives null when no button has this tag, which markAvatar checks for. The lookup goes through the
// inner container, where the scroll view keeps the children added to it.
Button* FB_Avtar::avatarButton(int n) const {
    return dynamic_cast<Button*>(avatarPage.scroll->getInnerContainer()->getChildByTag(n));
}

Button* FB_Avtar::frameButton(int n) const {
    return dynamic_cast<Button*>(framePage.scroll->getInnerContainer()->getChildByTag(n));
}

// A photo has its own size and position, used only for avatar 0. On the frame page a numbered
// picture is fitted to 256 at y 304, and the photo to 180 at y 313.
void FB_Avtar::showAvatarIn(MSSprite* picture, Vec2 at, float fitTo, float photoFit, Vec2 photoAt) {
    const std::string photo = avatar_ == 0 ? ownPhoto() : "";
    picture->setTexture(photo.empty() ? avatarPicture(avatar_) : photo);
    picture->setPosition(photo.empty() ? at : photoAt);
    AdjustScale1(picture, photo.empty() ? fitTo : photoFit);
}

void FB_Avtar::markAvatar() {
    if (Button* b = avatarButton(avatar_)) {
        const Vec2 centre = b->getPosition();
        // Avatar 0 gets its ring 6 lower. With its button at (100, 676) the ring goes to (100,
        // 670) and the tick to (155, 624).
        avatarPage.ring->setPosition(centre - Vec2(0, avatar_ == 0 ? 6 : 0));
        avatarPage.tick->setPosition(centre + kTickOffset);
        showAvatarIn(avatarPage.preview, {857, 296}, 256, 180, {857, 296});
    }
    // Outside the check above, so the frame page shows the chosen avatar even if the grid has no
    // button for it.
    showAvatarIn(framePage.avatarInFrame, {857, 304}, 256, 180, {857, 313});
}

void FB_Avtar::markFrame() {
    Button* b = frameButton(frame_);
    // Without a button for this number the ring, the tick and the preview all stay where they
    // were.
    if (!b) return;
    framePage.ring->setPosition(b->getPosition());
    framePage.tick->setPosition(b->getPosition() + kTickOffset);
    framePage.preview->setTexture(framePicture(frame_));
}

void FB_Avtar::PopupEnter() {
    // Stored numbers outside the grid are pulled to its nearest end: -1 becomes 0, and kAvatars
    // becomes the last avatar.
    avatar_ = std::clamp(storedAvatar(), 0, kAvatars - 1);
    frame_ = std::clamp(storedFrame(), 0, kFrames - 1);
    markAvatar();
    markFrame();
    NEW_popupEnter(layer, dim);
}

void FB_Avtar::EnableMainTAB(int tab) {
    // Any value other than kFrameTab selects the avatar tab.
    tab_ = tab == kFrameTab ? kFrameTab : kAvatarTab;
    for (int t = 0; t < 2; ++t) {
        tabs[t]->setTexture(t == tab_ ? kTabSelected : kTabNormal);
        tabLabels[t]->setTextColor(t == tab_ ? kChosenText : style::kWhite);
    }
    if (tab_ == kFrameTab) markAvatar();
    // The page not shown is moved far away instead of removed, so its buttons can still be found
    // and its marks updated.
    avatarPage.layer->setPosition(tab_ == kAvatarTab ? Vec2::ZERO : kOutOfSight);
    framePage.layer->setPosition(tab_ == kFrameTab ? Vec2::ZERO : kOutOfSight);
}

void FB_Avtar::pressed(Ref* sender, TouchEventType type, bool isFrame) {
    // Acts only when the touch ends on the button, so a press that turns into a scroll changes
    // nothing.
    if (type != TouchEventType::ENDED) return;
    auto* button = dynamic_cast<Button*>(sender);
    if (!button) return;
    TapEffect(button);
    if (isFrame) {
        frame_ = button->getTag();
        markFrame();
    } else {
        avatar_ = button->getTag();
        markAvatar();
    }
}

// Checks the connection first and the name second; either failure shows its message and leaves the
// popup open with the edits in place.
void FB_Avtar::save() {
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    const std::string name = nameField->getText();
    if (name.size() < kMinName)
        return showTeamMSG(this, MultiLanguage("Name Must be at-least 3 Characters!"));
    // Any result but Saved closes the popup at once, without the loading sign or the icon update.
    if (saveProfile(avatar_, frame_, name) != ProfileSave::Saved) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    FB_Loading::showOn(this, FB_Loading::kTagHub);
    // The second of delay runs as an action on dim, and onTouchesEnded ignores taps while dim has
    // one, so Continue cannot save twice during the wait.
    dim->runAction(Sequence::create(DelayTime::create(1.0f),
                                    CallFunc::create([this] { NEW_popupExit(layer, dim, this); }),
                                    nullptr));
    // Refreshes the icon only when the popup was opened on the top panel; under any other parent
    // the cast gives null and this is skipped.
    if (auto* bar = dynamic_cast<UI_TopPanel*>(getParent())) bar->CheckUserActarIcon();
}

void FB_Avtar::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Also covers the entry and exit effects: while either node runs an action, the close button,
    // Continue and the tabs do not respond.
    if (layer->getNumberOfRunningActions() > 0 || dim->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(continueButton)) return save();
    for (int t = 0; t < 2; ++t)
        if (buttonTapped(tabs[t])) {
            EnableMainTAB(t);
            return;
        }
}

void FB_Avtar::editBoxTextChanged(EditBox* box, const std::string& text) {
    // Replaces the first hint text once the player has emptied the field; typing leaves the hint
    // alone.
    if (text.empty()) box->setPlaceHolder(MultiLanguage("Enter You New Name"));
}
