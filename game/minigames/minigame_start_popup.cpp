/*
 * Offers the running level and starts it by one of three ways: the single free play, diamonds or a
 * video. init() loads the progress first, because Create_PlayArea() draws the price, customer
 * count and stars from it. Each way ends in enterPlayScene(); the video way gets there through
 * update(), which waits for the reward. Running actions on the dim lock all the buttons, and the
 * video button's tint doubles as its cooling-down state.
 */
#include "minigames/minigame_start_popup.h"

#include <cstdio>

#include "bridge/demo_class.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/progress_timer.h"
#include "engine/transition.h"
#include "minigames/minigame_keys.h"
#include "minigames/minigame_play_area.h"
#include "minigames/minigame_progress.h"
#include "popups/popup_parts.h"
#include "shop/shop_screen.h"

using namespace engine;

namespace {

// A cooling-down video button, its icon and its caption.
constexpr Color3B kTinted{150, 150, 150};
// The same name goes to the ad call and to both reward flag calls; if they differed, the reward
// would never be picked up.
constexpr const char* kVideoReward = "MiniGamePlayWithVideo";

// A button that is hidden or still running its own animation takes no tap, which also stops a
// double tap during the squash.
bool idleHit(Node* space, Node* button, const Vec2& point) {
    return button && button->isVisible() && isTapped(space, button, point) &&
           button->getNumberOfRunningActions() == 0;
}

Label* caption(Node* parent, const std::string& text, const char* font, int size, Vec2 box, Vec2 at,
               Color4B colour, float lineSpacing = 0) {
    return createLabelTTF(parent, text, font, size, box, at, colour, lineSpacing);
}

}  // namespace

bool MiniGame_StartPopup::init() {
    if (!PopupBase::init("MiniGame_StartPopup")) return false;
    demoClass::Show_Banner();
    // Runs on the first opening only, as ResetMiniGame() sets this flag itself.
    if (!store::getBool(keys::kMiniGameReset)) ResetMiniGame();
    dim = addPopupDim(this);
    dim->setOpacity(250);
    // Both the level and the level table must be ready before Create_PlayArea(), which looks up
    // the customer count by level.
    MiniGameCurrentLevel = getMiniGameRunningLevel();
    fillMiniGameLevels();
    MiniGameServedCharacter = 0;
    Create_PlayArea();
    return true;
}

void MiniGame_StartPopup::Create_PlayArea() {
    panel = createTPSprite(this, "MGS_Popup.png", {578, 332}, 1);
    // The panel's lower left corner. at() subtracts it, turning a position given in the popup's
    // space into one for the panel's children.
    const Vec2 origin = panel->getPosition() -
                        Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2);
    auto at = [&](float x, float y) { return Vec2(x, y) - origin; };
    const Color4B brown{142, 80, 44, 255};
    // The title picture serves language 0; for the others the title is drawn as text.
    if (LanguageID != 0) {
        Label* title = caption(panel, "Food Carnival", style::kTextFont, 40, {300, 50},
                               at(577, 568), {255, 247, 137, 255});
        title->enableOutline({124, 58, 4, 255}, 2);
    } else {
        createTPSprite(panel, "MGS_Title.png", at(577, 568), 1);
    }
    createTPSprite(panel, "MGS_Board.png", at(704, 285), 0);
    createTPSprite(panel, "MGS_Character.png", at(390, 339), 1);
    createTPSprite(panel, "MGS_PlaySmall.png", at(701, 423), 1);
    caption(panel, "Play Fast", style::kTextFont, 35, {210, 39}, at(700, 377), {31, 128, 15, 255});
    caption(panel, "Win Fast", style::kTextFont, 35, {210, 39}, at(700, 338), {31, 128, 15, 255});
    caption(panel, "Serve Atleast", style::kTextFont, 40, {180, 40}, at(700, 281), brown);
    Label* count = caption(panel, std::to_string(MiniGameLevelCharacters[MiniGameCurrentLevel]),
                           style::kTextFont, 40, {80, 44}, at(660, 230), {17, 219, 46, 255});
    count->enableOutline({31, 108, 19, 255}, 2);
    createTPSprite(panel, "MGS_CustomerIcon.png", at(731, 219), 1);
    caption(panel, "To Win Exciting Rewards", style::kTextFont, 25, {260, 30}, at(701, 163), brown);

    price = miniGamePlayPrice(MiniGameCurrentLevel);
    // True once the free play has been used. Until then the play button shows a plain caption
    // without a price, and the video button stays hidden.
    const bool paid = store::getBool(keys::kMiniGamePlayedOnceFree);
    play = createCaptionButton(panel, paid ? Vec2(251, 29) : Vec2(428, 67), {256, 86}, "Play",
                               {kGreenButtonPicture, 50, {36, 97, 18, 255}, 2, {226, 76}});
    if (paid) {
        // The plain caption gives way to separate labels that leave room for the diamond and the
        // price.
        if (Label* label = buttonCaption(play)) label->setVisible(false);
        // z-order 0, added first: the price drawn after it shows over the icon.
        createTPSprite(play, "MGS_PlayBtnDiamond.png", {212, 45}, 0);
        Label* with =
            caption(play, "Play With", style::kTitleFont, 40, {146, 40}, {86, 44}, style::kWhite);
        with->enableOutline({36, 97, 18, 255}, 2);
        Label* cost = caption(play, std::to_string(price), style::kTextFont, 25, {60, 30},
                              {182, 28}, style::kWhite);
        cost->setAnchorPoint({0, 0.5f});
        cost->setHorizontalAlignment(TextHAlign::Left);
        cost->enableOutline({36, 97, 18, 255}, 2);
    }
    video = createCaptionButton(panel, at(723, 68), {267, 85}, "",
                                {kBlueButtonPicture, 40, {3, 87, 153, 255}});
    Label* free =
        caption(video, "Free Play", style::kTitleFont, 40, {146, 40}, {98, 42}, style::kWhite);
    free->enableOutline({3, 87, 153, 255}, 2);
    free->setHorizontalAlignment(TextHAlign::Left);
    MSSprite* icon = createTPSprite(video, "MGS_VideoBtn_Ad.png", {222, 45}, 1);
    addVideoButtonEffect(icon);
    video->setVisible(paid);

    cooldownPanel = createTPSprite(panel, "MGS_VideoTimerPanel.png", at(358, 471), 2);
    cooldownPanel->setAnchorPoint({0.8f, 0});
    cooldownPanel->setVisible(false);
    cooldownPanel->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(2, 0.9f), ScaleTo::create(2, 1.0f), nullptr)));
    createTPSprite(cooldownPanel, "MGS_VideoTimerPanel_Lock.png", {48, 76}, 2);
    caption(cooldownPanel, "Come back in", style::kTextFont, 40, {150, 60}, {158, 103},
            {113, 38, 174, 255}, -10);
    countdown = caption(cooldownPanel, "02:00:00", style::kTextFont, 40, {130, 60}, {153, 43},
                        {42, 151, 29, 255});

    close = createTPSprite(panel, "MGS_Close.png", at(981, 556), 3);
    MSSprite* frame = createTPSprite(panel, "MGS_Progress1.png", at(91, 299), 1);
    const Size fs = frame->getContentSize();
    if (auto* bar = ProgressTimer::create(MSSprite::create("MGS_Progress2.png"))) {
        bar->setType(ProgressTimer::Type::BAR);
        // Midpoint y 0 with a change rate along y only makes the bar fill from the bottom up.
        bar->setMidpoint({0.5f, 0});
        bar->setBarChangeRate({0, 1});
        bar->setPosition({fs.width / 2, fs.height / 2});
        // Level 3 of 15 fills 20 percent.
        bar->setPercentage(getMiniGameRunningLevel() * 100.0f / MiniGameTotalLevels);
        frame->addChild(bar, 0);
    }
    for (int m : MiniGameWinRatio) {
        // Stars use the same scale as the bar: milestone 6 of 15 sits at 40 percent of the frame's
        // height, where the bar ends at level 6.
        MSSprite* star = createTPSprite(frame, "MGS_Progress_Star.png",
                                        {fs.width / 2, fs.height * m / MiniGameTotalLevels}, 1);
        Label* n =
            caption(star, std::to_string(m), style::kTextFont, 21, {30, 24},
                    {star->getContentSize().width + 15, star->getContentSize().height / 2 + 3},
                    style::kWhite);
        n->setHorizontalAlignment(TextHAlign::Left);
        n->enableBold();
    }
    for (Node* pop : {static_cast<Node*>(close), static_cast<Node*>(play)}) {
        // The final scale is read before it is set to 0, or the button would have nothing to grow
        // back to. Until the growth ends after 0.35 s, idleHit() refuses the button.
        const float scale = pop->getScaleX();
        pop->setScale(0);
        pop->runAction(Sequence::create(DelayTime::create(0.25f),
                                        EaseBackIn::create(ScaleTo::create(0.1f, scale)), nullptr));
    }
    // A cool-down from an earlier opening is still running. The direct call shows the time left
    // now instead of after the first second.
    if (miniGameVideoSecondsLeft() > 0) {
        tintVideo(true);
        StartTimer();
        schedule([this](float) { StartTimer(); }, 1.0f, "MiniGameCooldown");
    }
}

void MiniGame_StartPopup::tintVideo(bool dimmed) {
    const Color3B c = dimmed ? kTinted : Color3B(255, 255, 255);
    video->setColor(c);
    // The icon and the label are coloured one by one so that they dim along with the button.
    for (Node* child : video->getChildren()) child->setColor(c);
}

// Shows the time left, 3725 s as 01:02:05. At zero it gives the video button its colour back,
// hides the panel and stops its own schedule.
void MiniGame_StartPopup::StartTimer() {
    cooldownPanel->setVisible(true);
    const int64_t left = miniGameVideoSecondsLeft();
    char text[16];
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", int(left / 3600), int(left % 3600 / 60),
                  int(left % 60));
    countdown->setString(text);
    if (left > 0) return;
    tintVideo(false);
    cooldownPanel->setVisible(false);
    unschedule("MiniGameCooldown");
}

void MiniGame_StartPopup::update(float) {
    // The flag is asked for only while a video is awaited, and taking it uses it up, so one reward
    // starts one play.
    if (!waitingForVideo || !takeRewardFlag(kVideoReward)) return;
    waitingForVideo = false;
    unscheduleUpdate();
    dim->runAction(DelayTime::create(0.4f));
    tintVideo(true);
    // The cool-down starts when the reward arrives, not when the video is asked for, so a video
    // without a reward costs no waiting time.
    startMiniGameVideoCooldown();
    schedule([this](float) { StartTimer(); }, 1.0f, "MiniGameCooldown");
    enterPlayScene(0.4f);
}

void MiniGame_StartPopup::enterPlayScene(float delay) {
    // The wait runs on the backdrop: no second start while the scene changes.
    dim->runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create([] {
                             // The play scene is created only after the wait, and its init() then
                             // reads MiniGameCurrentLevel.
                             demoClass::Hide_Banner();
                             Director::getInstance()->replaceScene(
                                 TransitionFade::create(0.2f, MiniGame_PlayArea::createScene()));
                         }),
                         nullptr));
}

bool MiniGame_StartPopup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // The dim is busy while the popup closes or a play is starting; the tap is swallowed.
    if (dim->getNumberOfRunningActions() > 0) return true;
    if (idleHit(this, close, touchPoint_)) {
        TapEffect(close, 1.0f);
        ButtonSound();
        // MiniGame_PlayArea::init() reads this and opens the next level with the tutorial.
        isMiniGameHintRunning = true;
        // The backdrop stays busy until the exit starts, so no tap in between
        // starts a play from a closing popup.
        dim->runAction(DelayTime::create(0.2f));
        runAction(Sequence::create(DelayTime::create(0.2f),
                                   CallFunc::create([this] { PopupExitEffectCommon(this, dim); }),
                                   nullptr));
        return true;
    }
    if (idleHit(this, play, touchPoint_)) {
        TapEffect(play, 1.0f);
        ButtonSound();
        if (store::getBool(keys::kMiniGamePlayedOnceFree)) {
            // Exactly the price is enough. With less, the shop opens over the popup and no play
            // starts.
            if (getDiamond() < price) {
                if (auto* shop = ShopScreen::create()) {
                    addChild(shop, 1000);
                    shop->PopupEnter(0);
                }
                return true;
            }
            DiamondDeductEffect(play, this, price, Vec2::ZERO);
        } else {
            // Used up before the scene changes, so the next opening already asks for payment.
            store::setBool(keys::kMiniGamePlayedOnceFree, true);
        }
        enterPlayScene(0.4f);
        return true;
    }
    // tintVideo() sets red to 150 during the cool-down and back to 255 after it, so this test
    // turns taps away while it runs.
    if (idleHit(this, video, touchPoint_) && video->getColor().r == 255) {
        TapEffect(video, 1.0f);
        ButtonSound();
        // Done before the video is shown: a flag left from an earlier one would otherwise start a
        // play at once.
        discardStaleRewardFlag(kVideoReward);
        waitingForVideo = true;
        // Polling begins before the ad call, so a reward that comes back quickly is found on a
        // following frame.
        scheduleUpdate();
        demoClass::showVideoAd(kVideoReward);
    }
    return true;
}
