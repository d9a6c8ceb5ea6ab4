#include "teams/fb_avtar.h"

#include "bridge/demo_class.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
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
}  // namespace

bool FB_Avtar::init() {
    if (!PopupBase::init("FB_Avtar")) return false;
    const PopupFrame frame = createPopupFrame(this, {920, 560});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(568, 300);
    TitleLook look;
    look.font = style::kTextFont;
    createTitleBack(layer, {568, 570}, {312, 85}, MultiLanguage("Edit Profile"), look);
    closeButton = createCloseButton(layer, {990, 560}, 3);
    createLabelTTF(layer, "Your Name", style::kTextFont, 26, {150, 26}, {400, 470},
                   style::kPopupText, 0);
    createSC9Sprite(layer, "FB_CT_TNameBG.png", {629, 470}, 1)
        ->setScale9PrefSize({300, 56}, 0, 0, 0, 0);
    nameField = EditBox::create({290, 50});
    nameField->setPosition({629, 470});
    nameField->setMaxLength(10);
    nameField->setFontColor(style::kPopupText);
    nameField->setPlaceHolder(MultiLanguage("Enter Name..."));
    nameField->setDelegate(this);
    nameField->setText(storedName());
    layer->addChild(nameField, 2);
    preview = createTPSprite(layer, avatarPicture(0), {420, 300}, 1);
    framePreview = createTPSprite(layer, framePicture(0), {716, 300}, 1);
    avatarPrev = teamui::button(layer, "Sc9Pop_BlueBTN.png", {300, 300}, {70, 60}, "<", 36);
    avatarNext = teamui::button(layer, "Sc9Pop_BlueBTN.png", {540, 300}, {70, 60}, ">", 36);
    framePrev = teamui::button(layer, "Sc9Pop_BlueBTN.png", {596, 300}, {70, 60}, "<", 36);
    frameNext = teamui::button(layer, "Sc9Pop_BlueBTN.png", {836, 300}, {70, 60}, ">", 36);
    continueButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {568, 90}, {185, 70},
                                    MultiLanguage("Continue"), 32);
    PopupEnter();
    return true;
}

void FB_Avtar::PopupEnter() {
    avatar_ = storedAvatar() % kAvatars;
    frame_ = storedFrame() % kFrames;
    show();
    NEW_popupEnter(layer, dim);
}

void FB_Avtar::show() {
    preview->setSpriteFrame(getSpriteFrame(avatarPicture(avatar_)));
    framePreview->setSpriteFrame(getSpriteFrame(framePicture(frame_)));
}

void FB_Avtar::save() {
    if (!demoClass::CheckInternetConnection()) return demoClass::ShowInternetMsg(this);
    const std::string name = nameField->getText();
    if (name.size() < kMinName)
        return showTeamMSG(this, MultiLanguage("Name Must be at-least 3 Characters!"));
    if (saveProfile(avatar_, frame_, name) != ProfileSave::Saved) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    FB_Loading::showOn(this, FB_Loading::kTagHub);
    dim->runAction(Sequence::create(DelayTime::create(1.0f),
                                    CallFunc::create([this] { NEW_popupExit(layer, dim, this); }),
                                    nullptr));
    if (auto* bar = dynamic_cast<UI_TopPanel*>(getParent())) bar->CheckUserActarIcon();
}

void FB_Avtar::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (layer->getNumberOfRunningActions() > 0 || dim->getNumberOfRunningActions() > 0) return;
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(continueButton)) {
        return save();
    }
    const std::pair<SC9Sprite*, int> steps[] = {
        {avatarPrev, -1}, {avatarNext, 1}, {framePrev, -1}, {frameNext, 1}};
    for (const auto& [button, step] : steps) {
        if (!buttonTapped(button)) continue;
        if (button == avatarPrev || button == avatarNext)
            avatar_ = (avatar_ + step + kAvatars) % kAvatars;
        else
            frame_ = (frame_ + step + kFrames) % kFrames;
        show();
        return;
    }
}

void FB_Avtar::editBoxTextChanged(EditBox* box, const std::string& text) {
    if (text.empty()) box->setPlaceHolder(MultiLanguage("Enter You New Name"));
}
