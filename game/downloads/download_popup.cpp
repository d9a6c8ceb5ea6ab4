/*
 * Shows a pack download as a percentage, a bar with an icon riding along it and three blinking
 * dots. It learns of the download through the globals DW_Percentage and isDownloadCancel: init
 * resets both, and update reads them and redraws. A percentage above 99, a cancel or too long
 * without a change leads to finish, which stops the popup's work and removes it.
 */
#include "downloads/download_popup.h"

#include <algorithm>
#include <cstdio>

#include "bridge/bridge_globals.h"
#include "bridge/system_ui.h"
#include "bridge/world_packs.h"
#include "core/labels.h"
#include "core/popup_frame.h"
#include "core/style.h"
#include "downloads/download_ask.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"

using namespace engine;

namespace {
const Color4B kText{112, 53, 173, 255};
const Color4B kWait{113, 38, 174, 255};
constexpr float kZ = 100;  // above the hub bar's counters
// Seconds into a round at which each dot appears. There must be an entry for each dot, and each
// must stay below the 2 s after which the dots are hidden.
constexpr float kDotWaits[] = {0.5f, 0.9f, 1.3f};

// init calls this for the child nodes as well as the panel; a node added there needs its own call.
void onTop(Node* node) { node->setGlobalZOrder(kZ); }
}  // namespace

DownloadPopup* openDownloadProgress(Node* hub) {
    auto* progress =
        addPopupTo<DownloadPopup>(hub, DownloadAsk::kConfirmationZ, DownloadAsk::kConfirmationTag);
    if (progress) progress->setName("DownloadPopup");
    return progress;
}

Scene* DownloadPopup::createScene() { return createPopupScene<DownloadPopup>(); }

bool DownloadPopup::init() {
    if (!PopupBase::init("DownloadPopup")) return false;
    // A cancel left over from an earlier download would end this one at its first update.
    isDownloadCancel = false;
    const PopupFrame frame = createPopupFrame(
        this, {571, 352},
        {.panelAt = {568, 320}, .dimOpacity = 200, .contentLayer = false, .panelZ = 1});
    onTop(frame.dim);
    SC9Sprite* panel = frame.panel;
    onTop(panel);
    Label* title = createLabelTTF(panel, "Downloading", style::kTitleFont, 55, {330, 55},
                                  {286, 255}, kText, 0);
    title->enableBold();
    onTop(title);
    // finish leaves 100 here, which the first update would take for a completed download.
    DW_Percentage = 0;
    percentLabel =
        createLabelTTF(panel, "0%", style::kTitleFont, 40, {300, 45}, {294, 185}, kText, 0);
    percentLabel->enableBold();
    onTop(percentLabel);
    barBack = createTPSprite(panel, "DW_ProgressBack.png", {288, 126}, 1);
    onTop(barBack);
    const Size back = barBack->getContentSize();
    bar = ProgressTimer::create(MSSprite::create("DW_ProgressFill.png"));
    if (!bar) return false;
    bar->setType(ProgressTimer::Type::BAR);
    // The midpoint on the left edge and a change rate along x alone make the bar fill from left to
    // right at full height.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(back.width / 2, back.height / 2);
    bar->setPercentage(0);
    barBack->addChild(bar, 1);
    onTop(bar);
    icon = createTPSprite(barBack, "DW_ProgressIcon.png", {0, back.height / 2}, 2);
    onTop(icon);
    Label* wait =
        createLabelTTF(panel, "Please Wait", style::kTextFont, 30, {200, 40}, {140, 72}, kWait, 0);
    // Anchored at its left edge, so its x plus its width is its right edge, from which the dots
    // are placed 10 apart.
    wait->setAnchorPoint({0, 0.5f});
    wait->setAlignment(TextHAlign::Right, TextVAlign::Bottom);
    onTop(wait);
    std::vector<FiniteTimeAction*> showDots;
    std::vector<Label*> dots;
    for (int k = 1; k <= 3; ++k) {
        Label* dot =
            createLabelTTF(panel, ".", style::kTextFont, 40, {40, 40},
                           {wait->getPositionX() + wait->getContentSize().width + 10.0f * k,
                            wait->getPositionY() + 2},
                           kWait, 0);
        dot->setAnchorPoint({0.1f, 0.5f});
        dot->setAlignment(TextHAlign::Left, TextVAlign::Bottom);
        dot->setVisible(false);
        onTop(dot);
        dots.push_back(dot);
    }
    // A round shows the dots at 0.5, 0.9 and 1.3 s, hides them together at 2 s and starts over.
    // The callbacks hold plain pointers to the labels, so the loop must not outlive them.
    runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([dots] {
                             for (std::size_t k = 0; k < dots.size(); ++k)
                                 dots[k]->runAction(Sequence::create(
                                     DelayTime::create(kDotWaits[k]), Show::create()));
                         }),
                         DelayTime::create(2.0f), CallFunc::create([dots] {
                             for (Label* dot : dots) dot->setVisible(false);
                         }))));
    scheduleUpdate();
    // The popup stays at scale 0 for 0.3 s, then jumps to full size, as the scaling itself takes
    // no time.
    setScale(0);
    runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0, 1.0f)));
    return true;
}

// The icon sits at the end of the fill, in the bar's own coordinates: at 25 percent of a bar 400
// wide, x is 100.
void DownloadPopup::showProgress(int percent) {
    const Size back = barBack->getContentSize();
    icon->setPosition(back.width * static_cast<float>(percent) / 100.0f, back.height / 2);
    bar->setPercentage(static_cast<float>(percent));
}

void DownloadPopup::update(float dt) {
    // Tested before anything is drawn; finish removes the popup, so update returns with it.
    if (DW_Percentage > 99 || isDownloadCancel) return finish();
    // Values above 99 have already returned, so only the lower bound acts here: -1 shows as 0.
    const int percent = std::clamp(DW_Percentage, 0, 100);
    char text[32];
    std::snprintf(text, sizeof text, "%d %s", percent, "%");
    percentLabel->setString(text);
    showProgress(percent);
    // A host that never reports again would keep the player here for good.
    if (percent != lastPercent) {
        // A change in either direction restarts the stall count. The clamped value is compared, so
        // moving from -5 to -1 counts as silence.
        lastPercent = percent;
        silentFor = 0;
    } else if ((silentFor += dt) >= kStallSeconds) {
        engine::log("The pack download sent no progress for %.0f s; closing", kStallSeconds);
        bridge::showNativeMessage(
            bridge::translate("The download has stopped. Please try again later."), "Download");
        bridge::cancelDownload();
        return finish();
    }
}

// Completion, cancel and stall all end here, so the bar is set to full in each case.
void DownloadPopup::finish() {
    isDownloadCancel = false;
    DW_Percentage = 100;
    showProgress(100);
    // The updates and the dots' loop stop before the popup is removed, so neither runs on it
    // afterwards.
    unscheduleUpdate();
    stopAllActions();
    removeNow(this);
}
