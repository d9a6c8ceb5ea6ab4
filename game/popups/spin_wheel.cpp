/*
 * Runs a wheel of ten rewards, from the tap or video that starts a spin to the flight of the
 * collected prize. A free spin starts in onTouchesBegan, a video spin in update once its reward
 * flag can be taken. spin() fixes the result before the wheel moves, and its action sequence then
 * opens the collect layer. Collecting hides that layer and brings up the video button or its
 * countdown. spinKind, drawnIndex, spinning and the collect layer's scale carry the state between
 * these steps. Opacity is a switch too: a button at 254 looks the same as at 255 but fails the tap
 * tests.
 */
#include "popups/spin_wheel.h"

#include <algorithm>
#include <cstdio>

#include "bridge/demo_class.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/daily_tasks.h"
#include "core/hub_keys.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/reward_fly.h"
#include "core/reward_keys.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "engine/random.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
constexpr int kDiamondReward = 2627;
const Color4B kCountColour{113, 46, 177, 255};
// The free-spin and video buttons are both built here; createSpin then moves the one that is not
// on offer off screen.
const Vec2 kButtonRow{568, 42};
const Vec2 kTimerPos{568, 116};
// The reward pictures' scale on the wheel: their anchors then set them on
// its rim, inside the wheel's own picture.
constexpr float kRimPictureScale = 0.2f;

// clang-format off
const std::array<SpinWheel::Segment, SpinWheel::kSegments> kWheel = {{
    {kDiamondReward, 5}, {5000, 2}, {5005, 1}, {5003, 1}, {kDiamondReward, 3},
    {5006, 1},           {5001, 1}, {5004, 2}, {5006, 1}, {5001, 2},
}};
// clang-format on

float anchorYFor(int reward) {
    // An anchor is measured in the picture's own height, so a taller picture needs a number nearer
    // zero for the same distance. At -2.2 the lower edge stands 2.2 scaled heights from the
    // wheel's centre.
    if (reward == kDiamondReward) return -2.2f;
    if (reward == 5000) return -3.0f;
    return -1.85f;
}

// A segment's reward, credited at once.
void credit(const SpinWheel::Segment& s) {
    // The diamond id has to be tested for, since whatever else kWheel holds is passed on as a
    // booster id.
    if (s.reward == kDiamondReward)
        INCDiamond(s.count, true);
    else
        addBooster(s.reward, s.count);
}

// One wobble lasts 0.2 s and runs twice before the pause, so a rest of 2 gives a cycle of 2.4 s.
// Scales and angles are absolute: the icon ends at scale 1 and upright, whatever pose it had
// before.
void wobbleForever(Node* icon, float rest) {
    auto* once =
        Sequence::create(Spawn::create(ScaleTo::create(0.1f, 1.1f), RotateTo::create(0.1f, -10)),
                         Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0)));
    icon->runAction(
        RepeatForever::create(Sequence::create(Repeat::create(once, 2), DelayTime::create(rest))));
}

// The wheel's angle in whole degrees, 0 to 359.
int wheelAngle(float rotation) { return ((static_cast<int>(rotation) % 360) + 360) % 360; }

}  // namespace

const std::array<SpinWheel::Segment, SpinWheel::kSegments>& SpinWheel::segments() { return kWheel; }

// Segment i is drawn 36 * i degrees round the wheel, so turning the wheel forward brings the
// segments up in falling order. A rotation of 108 gives 10 - 3 = segment 7; -36 becomes 324 and
// gives segment 1.
int SpinWheel::segmentForRotation(float rotation) {
    const int r = wheelAngle(rotation);
    // Upright needs its own case: the formula below would give 10, one past the table's end.
    if (r == 0) return 0;
    if (r % 36 == 0) return kSegments - r / 36;
    // For angles between two segments, which spin() does not aim at: its turns are multiples of
    // 36.
    return 9;
}

bool SpinWheel::init() {
    if (!PopupBase::init("SpinWheel")) return false;
    // Comes before createSpin, which reads the free-spin key to choose the buttons, so a change
    // made by this check is already seen there.
    checkDailyRollover();
    dim = addPopupDim(this);
    layer = Layer::create();
    layer->setScale(0.92f);
    addChild(layer, 1);
    ZulCreatePopup();
    createSpin();
    ZulPopupEnter();
    return true;
}

void SpinWheel::ZulCreatePopup() {
    anchor = createTPSprite(layer, "QorSpin_BackPart.png", {568, 337}, 0);
    anchor->setOpacity(0);
    header = createTPSprite(layer, "QorSpin_Header.png", {570, 618}, 6);
    const Size h = header->getContentSize();
    Label* title =
        createLabelTTF(header, "LUCKY SPIN!", style::kTextFont, 50, {h.width - 40, h.height - 20},
                       {h.width / 2, h.height / 2}, Color4B::WHITE, 0);
    title->enableOutline(style::kDarkVioletOutline, 2);
    closeButton = createTPSprite(layer, "UI_Com_Close.png", {1081, 584}, 6);
}

// Builds the wheel, the buttons, the countdown and the collect layer, then shows what the stored
// state allows. Rewards and counts are children of the wheel and turn with it; the cap, pointer
// and lights belong to the layer and stand still.
void SpinWheel::createSpin() {
    backPart = createTPSprite(layer, "QorSpin_BackPart.png", {571, 275}, 0);
    wheel = createTPSprite(layer, "QorSpin_Wheel.png", {571, 339}, 0);
    const Size w = wheel->getContentSize();
    const Vec2 centre{w.width / 2, w.height / 2};
    for (int i = 0; i < kSegments; ++i) {
        const Segment& s = kWheel[i];
        // Each picture is placed at the wheel's centre. Its anchor, far below its lower edge,
        // pushes it out to the rim, and the rotation swings it round the centre to its segment:
        // segment 3 stands at 108 degrees.
        MSSprite* icon = createTPSprite(wheel, getBoosterImage_UI(s.reward, true), centre, 1);
        icon->setScale(kRimPictureScale);
        icon->setAnchorPoint({0.5f, anchorYFor(s.reward)});
        icon->setRotation(kSegmentAngle * i);
        Label* count = Label::createWithTTF(std::to_string(s.count), style::kTitleFont, 20);
        count->setTextColor(kCountColour);
        count->setAnchorPoint({0.5f, -1.5f});
        count->setPosition(centre);
        count->setRotation(kSegmentAngle * i);
        wheel->addChild(count, 2);
    }
    topCap = createTPSprite(layer, "QorSpin_Top.png", {571, 339}, 1);
    pointer = createTPSprite(layer, "QorSpin_Arrow.png", {572, 532}, 5);
    // The ring of lights, built last, draws over the wheel's rim and under
    // its cap.
    lights = createTPSprite(layer, "QorNewSpin2_Light1.png", {570, 339}, 0);
    lights->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.2f),
        CallFunc::create([this] { lights->setTexture("QorNewSpin2_Light2.png"); }),
        DelayTime::create(0.2f),
        CallFunc::create([this] { lights->setTexture("QorNewSpin2_Light1.png"); }))));

    spinButton = createCaptionButton(layer, kButtonRow, {214, 75}, "Spin",
                                     {kGreenButtonPicture, 40, style::kGreenButtonOutline});
    videoButton = createCaptionButton(layer, kButtonRow, {325, 74}, "Watch Ad To Free Spin",
                                      {kBlueButtonPicture, 40, style::kBlueButtonOutline});
    Label* caption = buttonCaption(videoButton);
    // The caption is narrowed and moved right to leave the button's left end to the ad icon at x
    // 38.
    caption->setDimensions(240, 56);
    caption->setPosition(190, 37);
    MSSprite* adIcon = createTPSprite(videoButton, "QorSpinAdIcon.png", {38, 37}, 1);
    wobbleForever(adIcon, 2.0f);
    timerButton = createTPSprite(layer, "QorSpinTimerBTN.png", kTimerPos, 3);
    const Size t = timerButton->getContentSize();
    createTPSprite(timerButton, "QorSpinTimerIcon.png", {30, t.height / 2}, 1);
    // Centred in the room right of the icon, so the long countdown clears it.
    timerLabel =
        createLabelTTF(timerButton, "05:00", style::kTextFont, 40, {t.width - 70, t.height - 12},
                       {t.width / 2 + 25, t.height / 2}, kCountColour, 0);
    // update takes a visible timer button as the sign that a wait is running, so it starts hidden
    // and only DisableVideoBTN shows it.
    timerButton->setVisible(false);
    createCollectLayer();

    // With a free spin the other two buttons wait off screen until collectReward brings them back.
    // Without one, the timer slot's status decides between countdown and video button; if the 300
    // s are already over, the first update ends the wait.
    if (store::getBool(keys::kIsSpinAvailable)) {
        videoButton->setPosition(style::kOffScreen);
        timerButton->setPosition(style::kOffScreen);
        spinKind = kFreeSpin;
    } else {
        spinButton->setPosition(style::kOffScreen);
        spinKind = kVideoSpin;
        if (getTimerStatus(kSlotSpinWheelVideo))
            DisableVideoBTN();
        else
            EnableVideoBTN();
    }
}

// The collect layer hangs on the popup, not on the scaled main layer, and stays in place at scale
// 0 between results. Its picture and "X0" texts are replaced by ShowCollectLayer.
void SpinWheel::createCollectLayer() {
    collectLayer = Layer::create();
    addChild(collectLayer, 10);
    collectDim = addPopupDim(collectLayer);
    MSSprite* rays = createTPSprite(collectLayer, "Gift_IconRays.png", {568, 360}, 1);
    rays->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(1, 1.15f), ScaleTo::create(1, 1.0f))));
    rewardPicture =
        createTPSprite(collectLayer, getBoosterImage_UI(kDiamondReward, true), {568, 360}, 2);
    // The count is drawn twice, as on the other reward popups: a white halo
    // under the yellow text.
    countHalo = createLabelTTF(collectLayer, "X0", style::kTitleFont, 50, {200, 60}, {568, 230},
                               Color4B::WHITE, 0);
    countHalo->enableOutline(Color4B::WHITE, 6);
    // Both counts end at z 3, where the one put there first is drawn first, so the halo has to be
    // moved before the text.
    collectLayer->reorderChild(countHalo, 3);
    countLabel = createLabelTTF(collectLayer, "X0", style::kTitleFont, 50, {200, 60}, {568, 230},
                                {255, 242, 64, 255}, 0);
    countLabel->enableOutline({190, 0, 0, 255}, 3);
    collectLayer->reorderChild(countLabel, 3);
    collectButton = createCaptionButton(collectLayer, {568, 120}, {216, 74}, "Collect",
                                        {kGreenButtonPicture, 40, style::kGreenButtonOutline});
    collectButton->setVisible(false);
    collectLayer->setScale(0);
}

// Still true while HideCollectLayer shrinks the layer, so the main buttons and a waiting video
// reward hold off until it is gone.
bool SpinWheel::isCollectShown() const { return collectLayer->getScale() != 0; }

void SpinWheel::ZulPopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(anchor, 0.1f);
    PopupJellyEffect(header, 0.3f);
    for (Node* n :
         {static_cast<Node*>(backPart), static_cast<Node*>(wheel), static_cast<Node*>(topCap),
          static_cast<Node*>(pointer), static_cast<Node*>(lights)})
        PopupJellyEffect(n, 0.4f);
    PopupJellyEffect(spinButton, 0.5f);
    PopupJellyEffect(closeButton, 0.6f);
    PopupJellyEffect(videoButton, 0.6f);
    PopupJellyEffect(timerButton, 0.6f);
    scheduleUpdate();
    // A delay with nothing after it: it keeps the layer busy, and onTouchesBegan drops taps while
    // isBusy(layer) holds, here for the 0.6 s of the entry.
    layer->runAction(DelayTime::create(0.6f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

// Also restores the 255 that a tap requires, as update lowers the button to 254 when a video spin
// starts.
void SpinWheel::EnableVideoBTN() {
    videoButton->setVisible(true);
    videoButton->setOpacity(255);
    timerButton->setVisible(false);
}

void SpinWheel::DisableVideoBTN() {
    videoButton->setVisible(false);
    timerButton->setVisible(true);
}

// Settles the result first and animates towards it, so drawnIndex can be read as soon as this
// returns. The draw only picks the stopping angle: a draw of 3 with 12 turns makes forward 11 *
// 360 + 108 = 4068, which leaves 108 degrees and turns drawnIndex into 7.
void SpinWheel::spin() {
    Random& random = Random::get();
    drawnIndex = random.uniformInt(0, kSegments - 1);
    const int turns = random.uniformInt(10, 15);
    targetAngle = turns * 360.0f + kSegmentAngle * drawnIndex;
    // Cleared 9.3 s later, 1 s after the collect layer opens. Until then no Collect and no further
    // spin is accepted.
    spinning = true;
    // Back swing, up to upright, then the remaining turns to the segment.
    const float forward = (turns - 1) * 360.0f + kSegmentAngle * drawnIndex;
    // The segment the wheel stops on, under the pointer.
    drawnIndex = segmentForRotation(forward);
    // From wherever the last spin left it: the swing back, the short way up
    // to upright, then every remaining turn forward (a RotateTo takes the
    // short way, so the long turn is counted out).
    wheel->runAction(Sequence::create(
        EaseInOut::create(RotateBy::create(1.0f, -180), 2), CallFunc::create([this] {
            // Started beside the sequence, so the sound's 0.5 s delay does not hold the wheel
            // back.
            runThen(this, 0.5f, [] { playSound("wheel spin.mp3", false); });
        }),
        EaseExponentialIn::create(RotateTo::create(1.0f, 360)),
        EaseExponentialOut::create(RotateBy::create(6.0f, forward)), DelayTime::create(0.3f),
        CallFunc::create([this] { ShowCollectLayer(); }), DelayTime::create(1.0f),
        CallFunc::create([this] { spinning = false; })));
}

// Fills the collect layer from drawnIndex and plays it in. Nothing is credited here: a video spin
// was credited at its start, and a free one waits for collectReward.
void SpinWheel::ShowCollectLayer() {
    // The angle the wheel came to rest at, once it has stopped.
    engine::log("Rotation %d", wheelAngle(wheel->getRotation()));
    const Segment& s = kWheel[drawnIndex];
    collectLayer->setScale(1);
    collectDim->setOpacity(0);
    // The fade in ends after 1.5 s. Collect is accepted after 1 s at the earliest and hides the
    // layer 0.8 s later, so the fade out at 1.8 s does not meet it. The spin button gets its 255
    // back under the dim, where taps reach only Collect.
    collectDim->runAction(
        Sequence::create(DelayTime::create(0.5f), FadeTo::create(1.0f, 255),
                         CallFunc::create([this] { spinButton->setOpacity(255); })));
    collectButton->setVisible(true);
    collectButton->setOpacity(255);
    rewardPicture->setTexture(getBoosterImage_UI(s.reward, true));
    for (Label* count : {countHalo, countLabel}) count->setString(countText(s.count));
    rewardPicture->setScale(0);
    rewardPicture->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(ScaleTo::create(0.2f, 1))));
    collectButton->setScale(0);
    collectButton->runAction(
        Sequence::create(DelayTime::create(0.9f), EaseBackOut::create(ScaleTo::create(0.2f, 1))));
    // The pulse has no end of its own, so a callback starts it separately instead of it being a
    // step of the sequence.
    collectButton->runAction(
        Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                             collectButton->runAction(RepeatForever::create(Sequence::create(
                                 ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f))));
                         })));
}

// Works in two delayed steps: the prize flies after 0.3 s, and 0.5 s later the layer closes and
// the next button is set up. A second tap is refused by isBusy(collectLayer) in between and by the
// 254 opacity afterwards, so a spin is collected once.
void SpinWheel::collectReward() {
    TapEffect(collectButton);
    ButtonSound();
    const Segment s = kWheel[drawnIndex];
    // Copied because the callbacks run after this method has returned, and the last of them
    // changes spinKind itself.
    const int kind = spinKind;
    // The free spin is spent in the tap that credits its reward, so both
    // reach the disk in one commit; a video spin was credited when its
    // video's reward was taken. The flight only shows it.
    if (kind == kFreeSpin) {
        store::setBool(keys::kIsSpinAvailable, false);
        credit(s);
    }
    collectLayer->runAction(Sequence::create(
        DelayTime::create(0.3f), CallFunc::create([this, s] {
            collectButton->setVisible(false);
            if (s.reward == kDiamondReward)
                DiamondFlyEffect(rewardPicture, this, {0, 0}, true);
            else
                ItemAddEffect(rewardPicture, this, getBoosterImage_UI(s.reward, false), s.count,
                              {0, 0}, false);
        }),
        DelayTime::create(0.5f), CallFunc::create([this, kind] {
            HideCollectLayer();
            // The 300 s wait counts from Collect, not from the video or the spin. A free spin
            // brings no wait: the video button is offered at once.
            if (kind == kVideoSpin) {
                DisableVideoBTN();
                SaveTimeCommon(kSlotSpinWheelVideo);
            } else {
                EnableVideoBTN();
            }
            closeButton->setVisible(true);
            if (kind == kFreeSpin) {
                spinButton->setPosition(style::kOffScreen);
                videoButton->setPosition(568, 54);
                timerButton->setPosition(568, 54);
                // Only createSpin sets kFreeSpin, so every later spin of this popup is a video
                // spin.
                spinKind = kVideoSpin;
            }
        })));
}

void SpinWheel::HideCollectLayer() {
    // Ends the endless pulse, which would otherwise work against the scale the next
    // ShowCollectLayer sets.
    collectButton->stopAllActions();
    collectButton->setOpacity(254);
    collectDim->runAction(FadeTo::create(0.2f, 0));
    collectLayer->runAction(EaseBounceOut::create(ScaleTo::create(0.5f, 0)));
}

// Ends the wait. Clearing the slot's status lets a popup opened later start with the video button,
// and hiding the timer button keeps update from coming here again each frame.
void SpinWheel::videoReady() {
    setTimerStatus(kSlotSpinWheelVideo, false);
    spinButton->setPosition(style::kOffScreen);
    spinKind = kVideoSpin;
    if (videoButton->getPosition() == style::kOffScreen) videoButton->setPosition(568, 54);
    EnableVideoBTN();
}

void SpinWheel::update(float) {
    if (timerButton->isVisible()) {
        const double elapsed = getSavedTimeCommon(kSlotSpinWheelVideo);
        if (elapsed < kVideoWaitSeconds) {
            // Part seconds are dropped from the elapsed time: 12.7 s leaves 288 and shows 04:48.
            // The last text is 00:01, then the video button returns.
            const int remaining = kVideoWaitSeconds - static_cast<int>(elapsed);
            char text[96];
            std::snprintf(text, sizeof text, "%s %.2d:%.2d",
                          MultiLanguage("Ad Will Be Available In").c_str(), remaining / 60,
                          remaining % 60);
            timerLabel->setString(text);
        } else {
            videoReady();
        }
    }
    // takeRewardFlag stands last because it uses the flag up. While the wheel turns or a result is
    // shown, the earlier tests fail and the reward stays for a later frame.
    if (spinKind == kVideoSpin && !spinning && !isCollectShown() &&
        takeRewardFlag(keys::kSpinVideo)) {
        layer->runAction(DelayTime::create(1.0f));
        closeButton->setVisible(false);
        videoButton->setVisible(false);
        videoButton->setOpacity(254);
        // Has to come before the credit, which reads the drawnIndex set here.
        spin();
        // The video's reward flag is gone: its reward lands in the same commit.
        credit(kWheel[drawnIndex]);
    }
}

bool SpinWheel::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(layer)) return true;
    // While a result is up, Collect is the only button that answers; the return keeps taps from
    // the buttons under the dim.
    if (isCollectShown()) {
        if (hits(this, collectButton, touchPoint_) && collectButton->getOpacity() == 255 &&
            collectButton->getScale() > 0.5f && !isBusy(collectLayer) && !spinning)
            collectReward();
        return true;
    }
    // The tap only asks for the ad. The spin starts in update when the reward flag is there, so a
    // video that sets no flag starts nothing.
    if (hits(this, videoButton, touchPoint_) && videoButton->getOpacity() == 255) {
        TapEffect(videoButton);
        ButtonSound();
        demoClass::showVideoAd(keys::kSpinVideo);
    }
    if (hits(this, spinButton, touchPoint_) && spinButton->getOpacity() == 255 && !spinning) {
        TapEffect(spinButton);
        ButtonSound();
        // Blocks a second tap without a visible change. The stored free spin is left untouched
        // until collectReward.
        spinButton->setOpacity(254);
        closeButton->setVisible(false);
        spin();
    }
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        runThen(
            layer, 0.2f,
            [this] {
                store::setBool(keys::kSpinWheelSecondTime, false);
                PopupExit(dim, nullptr, this);
            },
            0.4f);
    }
    return true;
}
