/*
 * Shows how many customers were served out of those the level needed, then waits for one of two
 * buttons that both call leaveMiniGame. The numbers come from globals, read once while the popup
 * is built, so they have to be set before init runs.
 */
#include "minigames/minigame_failed_popup.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "minigames/minigame_progress.h"
#include "minigames/minigame_result_parts.h"

using namespace engine;

bool MiniGame_FailedPopup::init() {
    if (!PopupBase::init("MiniGame_FailedPopup")) return false;
    demoClass::Show_Banner();
    dim = addPopupDim(this);
    dim->setOpacity(250);
    Create_PlayArea();
    return true;
}

void MiniGame_FailedPopup::Create_PlayArea() {
    SC9Sprite* panel = createPopupPanel(this, {568, 351}, {558, 335});
    // The panel's lower left corner in the popup's space, (289, 183.5). The close button's (811,
    // 478) becomes (522, 294.5) on the panel.
    const Vec2 origin{568 - 279, 351 - 167.5f};
    close = createTPSprite(panel, "SupportPopupClose.png", Vec2(811, 478) - origin, 1);
    TitleLook look;
    look.fontSize = 60;
    look.box = {270, 60};
    PopupTitle title =
        createTitlePlate(this, {568, 351 + 335 * 0.5f - 30}, {312, 85}, "Aww.. You Lost!", look);
    if (title.label) title.label->setPositionY(title.label->getPositionY() + 2);
    createTPSprite(panel, "MGF_Char.png", {98, 177}, 1);
    tryAgain = createCaptionButton(panel, {289, 30}, {216, 74}, "Try Again",
                                   {kGreenButtonPicture, 50, {3, 96, 14, 255}, 3, {176, 64}});
    createLabelTTF(panel, "Customer Served", style::kTextFont, 40, {270, 50}, {371, 226},
                   style::kPopupMessage, 0);
    MSSprite* box = createTPSprite(panel, "MGF_PopupBox.png", {373, 159}, 1);
    // A level outside 1 to 49 falls back to 1, which bounds the index into
    // MiniGameLevelCharacters; level 0 shows the customers needed for level 1.
    const int level =
        MiniGameCurrentLevel >= 1 && MiniGameCurrentLevel < 50 ? MiniGameCurrentLevel : 1;
    createLabelTTF(box,
                   std::to_string(MiniGameServedCharacter) + "/" +
                       std::to_string(MiniGameLevelCharacters[level]),
                   style::kTextFont, 40, {114, 46},
                   {box->getContentSize().width / 2, box->getContentSize().height / 2 + 5},
                   style::kPopupMessage, 0);
    playSound("level fail.mp3", false);
}

bool MiniGame_FailedPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // An action running on dim blocks both buttons, and the touch is then not claimed.
    if (dim->getNumberOfRunningActions() > 0) return false;
    // The first button hit ends the loop, so one tap leaves once.
    for (Node* button : {static_cast<Node*>(close), static_cast<Node*>(tryAgain)}) {
        if (!miniGameButtonHit(this, dim, button, touchPoint_)) continue;
        TapEffect(button, 1.0f);
        leaveMiniGame(this, dim);
        break;
    }
    return true;
}
