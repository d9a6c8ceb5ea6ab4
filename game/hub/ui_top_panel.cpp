/*
 * Builds the hub's bar of counters, side buttons, team row and download gauge over a map, and
 * keeps parts of it up to date. Two layers are made first, then the pieces are queued as build
 * parts, and the last part starts the hint check and the timers once the pieces exist. Locked or
 * unavailable buttons are still created, then made transparent, hidden or parked off screen, so
 * other methods can use their pointers. Team and avatar pictures come from shared record maps that
 * host callbacks rebuild, so those lookups give up quietly and leave their timer to try again.
 */
#include "hub/ui_top_panel.h"

#include <cstdio>
#include <cstdlib>

#include "bridge/bridge_globals.h"
#include "bridge/world_packs.h"
#include "core/boosters.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/key_progress.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/progress.h"
#include "core/store.h"
#include "core/style.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/sprite_frame.h"
#include "engine/staged_build.h"
#include "hub/hub_tours.h"
#include "level/walkthrough.h"

namespace {

// Coin, diamond and heart: bar position, icon, label position.
struct CounterRow {
    // In the counter layer's coordinates, while the label position below is measured inside the
    // bar.
    engine::Vec2 bar;
    const char* icon;
    engine::Vec2 label;
};
// The order must match CounterIndex, because the lists filled from these rows are indexed with it.
const CounterRow kCounters[3] = {
    {{569, 612}, "UITopPanelCoin.png", {114, 28}},
    {{768, 612}, "UITopPanelDiamond.png", {105, 28}},
    {{370, 612}, "UITopPanelHeart.png", {104, 28}},
};
// The rows of kCounters, in order: coins, diamonds, hearts.
enum CounterIndex { kCoin, kDiamond, kHeart };

// The wellness and daily-task buttons open at this reach level.
// The spin button shows above this reach, the mini game above the next.
constexpr int kSpinReach = 25;
// Compared with <=, so the button is still hidden at 29 and 30 is the first reach that can show
// it.
constexpr int kMiniGameReach = 29;
// Reach must be above this: 10 is not enough, 11 is.
constexpr int kTeamReach = 10;

// The middle in the node's own coordinates, for placing a child. The node's scale does not enter,
// as children are scaled along with it.
engine::Vec2 centreOf(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return {s.width / 2, s.height / 2};
}

// The turn is relative, so each round goes on from the last without a jump. Passing 1 second and
// 30 degrees gives a full circle in 12 seconds.
engine::RepeatForever* turnForever(float seconds, float degrees) {
    return engine::RepeatForever::create(engine::RotateBy::create(seconds, degrees));
}

// Twice a scaled tilt and back, then a pause: the watch-an-ad wiggle.
engine::RepeatForever* wiggle() {
    using namespace engine;
    // Ends at scale 1 and angle 0, so the repeat starts from rest. One tilt takes 0.2 seconds, and
    // two with the pause make a loop of 2.4. The scale is absolute: a node with another scale
    // would end up at 1.
    auto* once =
        Sequence::create(Spawn::create(ScaleTo::create(0.1f, 1.1f), RotateTo::create(0.1f, -10.0f)),
                         Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0.0f)));
    return RepeatForever::create(
        Sequence::create(Repeat::create(once, 2), DelayTime::create(2.0f)));
}

// Both ends are included: frames 1 to 26 at 0.1 seconds make a loop of 2.6 seconds. The pattern
// must hold exactly one %d, and the finished name must fit in 47 characters or it is cut.
engine::RepeatForever* frameLoop(const char* pattern, int first, int last, float perFrame) {
    engine::Animation* animation = engine::Animation::create();
    for (int i = first; i <= last; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, pattern, i);
        animation->addSpriteFrameWithFile(name);
    }
    animation->setDelayPerUnit(perFrame);
    return engine::RepeatForever::create(engine::Animate::create(animation));
}

engine::Label* label(engine::Node* parent, const std::string& text, int size, engine::Vec2 box,
                     engine::Vec2 pos, const engine::Color4B& colour) {
    return createLabelTTF(parent, text, style::kTextFont, size, box, pos, colour, 0);
}

// Gives text such as "3/5". Two ints of at most 11 characters each, the slash and the end mark fit
// the buffer.
std::string ratio(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d", a, b);
    return buf;
}

}  // namespace

engine::Scene* UI_TopPanel::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (UI_TopPanel* bar = UI_TopPanel::create()) scene->addChild(bar);
    return scene;
}

// Pays back the one retain buildCounters took on each of these nodes. If that part never ran, the
// lists are empty and nothing is released.
UI_TopPanel::~UI_TopPanel() {
    for (auto* list : {&counterPlusSigns, &counterIcons, &counterBars})
        for (MSSprite* node : *list) node->release();
    for (engine::Label* node : counterLabels) node->release();
    counterPlusSigns.clear();
    counterIcons.clear();
    counterBars.clear();
    counterLabels.clear();
}

// The layers and the listener are made at once, but the pieces may follow over later frames, so a
// true result does not mean that the buttons exist yet.
bool UI_TopPanel::init() {
    if (!engine::Layer::init()) return false;
    setGameClassName("UI_TopPanel");
    IsSignInRunning = false;
    isAppComeFromBackground = false;
    hintChosen = false;
    store::setInt(keys::kSecondChanceVideoCounter, 0);

    touchListener = engine::EventListenerTouchOneByOne::create();
    // The answer decides whether this listener claims the touch; moves and the end of a touch
    // follow only for a claimed one.
    touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchesBegan(t, e);
    };
    touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) {
        onTouchesMoved(t, e);
    };
    touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) {
        onTouchesEnded(t, e);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener.get(), this);

    buttonLayer = engine::Layer::create();
    addChild(buttonLayer, 0);
    counterLayer = engine::Layer::create();
    // The offset sits on the layer, so its children use plain design positions. Pieces placed
    // directly on the button layer must add HeightAdjust and IPAD_ADJUST themselves.
    counterLayer->setPosition(0, HeightAdjust + IPAD_ADJUST);
    buttonLayer->addChild(counterLayer, 0);

    // Built a part a frame under a map's loading overlay (at once elsewhere).
    engine::buildPart([this] {
        buildCounters();
        buildDownloadPanel();
        buildCandy();
    });
    engine::buildPart([this] { buildSideButtons(); });
    engine::buildPart([this] {
        buildMiniGame();
        buildTeamRow();
        buildKeysAndDownload();
    });
    // The hook may give no list, in which case the bar goes without one.
    engine::buildPart([this] {
        if (engine::Node* events = hubHooks().createEventList())
            addChild(events, 10, kEventListName);
    });
    // Queued last because the hint check and the timers work on pieces built above. The bar gets
    // its name here too, so a search by name does not find a half-built one.
    engine::buildPart([this] {
        CheckForhint();
        scheduleOnce([this](float) { autoOpenPopup(); }, 0.3f, "autoOpenPopup");
        // Runs ten times a second under a key of its own instead of once a frame.
        schedule([this](float dt) { update(dt); }, 0.1f, "update");
        checkInfiniteHeartStatus();
        setName(kHubBarName);
    });
    return true;
}

void UI_TopPanel::buildCounters() {
    for (int i = 0; i < 3; ++i) {
        const CounterRow& row = kCounters[i];
        MSSprite* bar = createTPSprite(counterLayer, "UITopPanelBG.png", row.bar, 1001);
        MSSprite* icon = createTPSprite(bar, row.icon, {35, 29}, 0);
        MSSprite* plus = createTPSprite(bar, "UITopPanelPlus.png", {169, 29}, 0);
        // The coin's plus is hidden, not left out: the list must hold three entries for kHeart to
        // index the right one.
        if (i == kCoin) plus->setVisible(false);
        engine::Label* amount = label(bar, "0", 32, {105, 32}, row.label, {151, 44, 147, 255});
        amount->setAnchorPoint({0.5f, 0.5f});
        amount->setAlignment(engine::TextHAlign::Center);
        // The lists keep bare pointers, so each node is retained to outlive a removal from its
        // parent. The destructor releases them, and a node added here must be released there as
        // well.
        for (engine::Ref* node :
             {static_cast<engine::Ref*>(bar), static_cast<engine::Ref*>(icon),
              static_cast<engine::Ref*>(plus), static_cast<engine::Ref*>(amount)})
            node->retain();
        counterBars.push_back(bar);
        counterIcons.push_back(icon);
        counterPlusSigns.push_back(plus);
        counterLabels.push_back(amount);
        // No pulse in the first second.
        bar->runAction(engine::DelayTime::create(1.0f));
    }
    // The bar says Full only at the maximum; the number itself is written on the heart icon.
    if (getHearts() >= kMaxHearts) counterLabels[kHeart]->setString(MultiLanguage("Full"));
    MSSprite* heartIcon = counterIcons[kHeart];
    const engine::Size iconSize = heartIcon->getContentSize();
    char count[16];
    std::snprintf(count, sizeof count, "%d", getHearts());
    heartCountLabel = label(heartIcon, count, 36, {iconSize.width, iconSize.height},
                            {iconSize.width / 2, iconSize.height / 2 - 3}, style::kWhite);
    heartCountLabel->enableBold();
    // The plus appears only when no heart is left.
    counterPlusSigns[kHeart]->setVisible(getHearts() < 1);
}

void UI_TopPanel::buildDownloadPanel() {
    downloadPanel = createTPSprite(counterLayer, "TSDW_Base.png", {828, 580}, 10);
    // Anchored at the middle of its top edge, so the panel hangs down from y 580 whatever its
    // picture's height.
    downloadPanel->setAnchorPoint({0.5f, 1.0f});
    downloadPanel->setVisible(false);
    const engine::Size panel = downloadPanel->getContentSize();
    downloadTitleLabel = label(downloadPanel, "Downloading", 22, {100, 18},
                               {panel.width / 2, panel.height / 2 + 10}, style::kBlack);
    // Shrinks longer words to stay inside the 100 by 18 box.
    downloadTitleLabel->setOverflow(engine::LabelOverflow::SHRINK);
    downloadBar = createTPSprite(downloadPanel, "TSDW_Back.png", {98, 10}, 1);
    downloadProgress = engine::ProgressTimer::create(MSSprite::create("TSDW_Fill.png"));
    downloadProgress->setType(engine::ProgressTimer::Type::BAR);
    // The fill grows in width only, and the midpoint at x 0 pins it to the left edge, so 50
    // percent covers the left half.
    downloadProgress->setBarChangeRate({1, 0});
    downloadProgress->setMidpoint({0, 0.5f});
    downloadProgress->setPercentage(0);
    downloadProgress->setPosition(centreOf(downloadBar));
    downloadBar->addChild(downloadProgress);
    downloadPercentLabel = createLabelSystemFONT(downloadBar, "0%", kSystemFontName, 20, {50, 20},
                                                 centreOf(downloadBar), style::kBlack, 0);
    // Called once directly, as the timer's first tick is a second away.
    updateDownloadProgress();
    schedule([this](float) { updateDownloadProgress(); }, 1.0f, "updateDownloadProgress");
}

void UI_TopPanel::buildCandy() {
    candyButton =
        createTPSprite(buttonLayer, "UITP_Candy.png",
                       {WidthAdjust + 1090 - NotchPixel, HeightAdjust + IPAD_ADJUST + 456}, 0);
    candyButton->setIdentity(hint::kHubCandyButton);
    // Shows the candies held against the storage limit, so 2 of 5 reads "2/5".
    candyCountLabel =
        label(candyButton, ratio(getBoosterCount(kBoosterLollipop), getCandyStorage()), 20,
              {40, 20}, {22.5f, 16.5f}, {47, 173, 251, 255});
    candyTimerBack = createTPSprite(candyButton, "UITP_Timer.png",
                                    {candyButton->getContentSize().width / 2, 0}, 0);
    candyTimerLabel =
        label(candyTimerBack, "04:00:00", 25, {80, 25}, centreOf(candyTimerBack), style::kWhite);
    candyTimerLabel->enableOutline({35, 86, 26, 255}, 2);
    // The back's opacity doubles as a record of the timer state last seen, so changing it for
    // looks alone would upset that state.
    if (getTimerStatus(kSlotLollipopFactory)) {
        candyTimerBack->setOpacity(kSeenRunning);
    } else {
        candyTimerBack->setOpacity(kIdle);
        store::setInt(keys::kLollipopDecrease, 0);
        candyTimerLabel->setString(MultiLanguage("Collect"));
    }
    // Must come after the timer branch, which sets the back's opacity. The button is made
    // transparent, not invisible, because hiding it would also hide the disabled picture, which is
    // its child.
    if (getReachLevelGlobal() < getBoostUnlockLevel(kBoosterLollipop)) {
        candyTimerBack->setOpacity(0);
        candyTimerLabel->setOpacity(0);
        candyButton->setOpacity(0);
        createTPSprite(candyButton, "QorUITP_LolipopDisable.png", centreOf(candyButton), 0);
    }
}

// Most buttons share one column on the right, with x moved by the screen's extra width and the
// notch. Every button is created whatever the player's reach, and the tests afterwards lock it or
// take it away.
void UI_TopPanel::buildSideButtons() {
    const float x = WidthAdjust + 1090 - NotchPixel;
    const float top = HeightAdjust + IPAD_ADJUST;
    const int reach = getReachLevelGlobal();
    auto button = [this](const char* picture, engine::Vec2 pos) {
        return createTPSprite(buttonLayer, picture, pos, 0);
    };
    auto icon = [](MSSprite* parent, const char* picture) {
        return createTPSprite(parent, picture, centreOf(parent), 0);
    };
    // Makes the listed nodes transparent and lays the disabled picture over them. The parent stays
    // visible so that this new child can be seen.
    auto disable = [](MSSprite* parent, std::initializer_list<engine::Node*> nodes,
                      const char* picture) {
        for (engine::Node* node : nodes) node->setOpacity(0);
        createTPSprite(parent, picture, centreOf(parent), 0);
    };

    happinessButton = button("UITP_CommonButton.png", {x, top + 379});
    happinessButton->setIdentity(hint::kHubHappinessButton);
    MSSprite* happyIcon = icon(happinessButton, "UITP_HappinessIcon1.png");
    happyIcon->runAction(frameLoop("UITP_HappinessIcon%d.png", 1, 26, 0.1f));
    if (reach < kWellnessLevel)
        disable(happinessButton, {happinessButton, happyIcon}, "QorUITP_HappinessDisable.png");

    dailyTaskButton = button("UITP_CommonButton.png", {x, top + 312});
    MSSprite* dailyIcon = icon(dailyTaskButton, "UITP_DailyTask.png");
    dailyTaskBadge = createTPSprite(dailyTaskButton, "UITP_Exclamation.png",
                                    {dailyTaskButton->getContentSize().width - 18, 18}, 0);
    dailyTaskBadge->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.4f, 0.8f), engine::ScaleTo::create(0.4f, 1.0f))));
    // Refreshing changes visibility while the lock below uses opacity, so a later refresh cannot
    // bring back the badge of a locked button.
    refreshDailyTaskBadge();
    if (reach < kWellnessLevel)
        disable(dailyTaskButton, {dailyTaskButton, dailyIcon, dailyTaskBadge},
                "QorUITP_DailyChallengeDisable.png");

    spinButton = button("UITP_CommonButton.png", {x, top + 249});
    icon(spinButton, "UITP_Spinner.png");
    spinTimerBack = createTPSprite(spinButton, "UITP_Timer.png",
                                   {spinButton->getContentSize().width / 2, 0}, 0);
    const engine::Size timer = spinTimerBack->getContentSize();
    // Font and box follow the picture's height: a height of 22 gives font size 25 and a box 24
    // high.
    spinLabel = label(spinTimerBack, "Free", int(timer.height + 3), {timer.width, timer.height + 2},
                      centreOf(spinTimerBack), style::kWhite);
    spinLabel->enableBold();
    spinLabel->enableOutline({31, 86, 24, 255}, 2);
    // Reach 25 still hides the button and 26 is the first to show it. It is also moved away, since
    // a hidden node keeps its place in the column.
    if (reach <= kSpinReach) {
        spinButton->setVisible(false);
        spinButton->setPosition(style::kOffScreen);
    }

    // Pieces near the bottom edge subtract IPAD_ADJUST where those near the top add it, so the two
    // groups move apart.
    offerButton = button("UITP_CommonButton.png",
                         {WidthAdjust + 1005 - NotchPixel, HeightAdjust - IPAD_ADJUST + 45});
    icon(offerButton, "UITP_Offer.png");
    offerTimerBack = createTPSprite(offerButton, "UITP_OfferTimer.png",
                                    {offerButton->getContentSize().width / 2, 0}, 0);
    const engine::Size offer = offerButton->getContentSize();
    offerTimerLabel = label(offerButton, "23:23:23", 25, {80, 25},
                            {offer.width / 2, offer.height / 2 - 1}, style::kWhite);
    offerTimerLabel->enableOutline({205, 100, 25, 255}, 2);
    // Without the stored flag the button stays visible but is parked outside the screen, so its
    // position alone tells whether it can be seen.
    if (!store::getBool(keys::kOfferOnce)) offerButton->setPosition(style::kOffScreen);

    shopButton = button("UITP_Shop.png", {x, top + 530});
    shopButton->setIdentity(hint::kHubShopButton);
    MSSprite* ray = icon(shopButton, "UITP_ShopRay.png");
    ray->setVisible(false);
    // The ray turns even while hidden, so showing it needs no new action.
    ray->runAction(turnForever(30, 360));
    MSSprite* glow = createTPSprite(shopButton, "UITP_ShopGlow.png", centreOf(shopButton), -1);
    glow->setVisible(false);

    watchAdButton = button("UITP_Watchad.png", {x, top + 102});
    watchAdButton->runAction(wiggle());
    // A z order of -1 draws the ray behind the button's own picture. As a child it also follows
    // the wiggle.
    createTPSprite(watchAdButton, "UITP_ShopRay.png", centreOf(watchAdButton), -1)
        ->runAction(turnForever(30, 360));

    languageButton = button("UITP_CommonButton.png", {x, top + 170});
    icon(languageButton, "UITP_Language.png");
    settingButton = button("UITP_CommonButton.png", {x, top + 605});
    icon(settingButton, "UITP_Setting.png");
    worldButton = button("New_WorldTPBTN.png", {x, HeightAdjust + 32 - IPAD_ADJUST});
    createTPSprite(worldButton, "New_WorldTPBTNRays.png", centreOf(worldButton), -1)
        ->runAction(turnForever(1, 30));
}

// The button hangs on the bar itself, not on the button layer, so a change to that layer does not
// carry it along. The parts go into a list whose first entry must be the button, as getButton
// relies on it.
void UI_TopPanel::buildMiniGame() {
    using namespace engine;
    MSSprite* button = createTPSprite(
        this, "MG_Button1.png", {190 - WidthAdjust + NotchPixel, float(54 - IPAD_ADJUST)}, 10);
    button->setScale(0.9f);
    miniGameParts.push_back(button);
    MSSprite* wheel = createTPSprite(button, "MG_Button2.png", centreOf(button), 1);
    wheel->runAction(turnForever(5, 360));
    miniGameParts.push_back(wheel);
    miniGameParts.push_back(createTPSprite(button, "MG_Button3.png", centreOf(button), 2));
    MSSprite* flag = createTPSprite(button, "MG_Button4.png", {80.56f, 88.31f}, 3);
    // The flag goes from one tilt straight to the other on each round, and a round lasts 2.65
    // seconds with its pauses.
    flag->runAction(RepeatForever::create(Sequence::create(
        RotateTo::create(0.5f, -10.0f), DelayTime::create(0.2f), RotateTo::create(0.5f, 10.0f),
        ScaleTo::create(0.15f, 1.2f), ScaleTo::create(0.15f, 0.8f), ScaleTo::create(0.15f, 1.0f),
        DelayTime::create(1.0f))));
    miniGameParts.push_back(flag);
    MSSprite* plate = createTPSprite(button, "MG_Button5.png", {40.5f, 0.42f}, 4);
    miniGameParts.push_back(plate);
    char text[24];
    // Pads both numbers to two digits, so 12 and 0 read "12h:00m".
    std::snprintf(text, sizeof text, "%.2dh:%.2dm", 12, 0);
    miniGameTimeLabel =
        createLabel(plate, text, style::kTextFont, 48.71f, 19.37f, 50, Color3B::BLACK, 1);
    miniGameTimeLabel->setHorizontalAlignment(TextHAlign::Center);
    miniGameTimeLabel->setDimensions(90, 25);
    miniGameTimeLabel->setOverflow(LabelOverflow::SHRINK);
    miniGameTimeLabel->setTextColor(style::kBlack);
    button->setVisible(false);

    HubHooks& hub = hubHooks();
    // The order of these tests matters, as a later one overrides an earlier one. A stored total
    // turns the game on, a reward level above 4 turns it off, the first run turns it on again, and
    // the reach test has the last word.
    if (store::getInt(keys::kMiniGameTotal) > 0) ActiveMinigame();
    hub.setMiniGameHintRunning(true);
    if (hub.getCompleteRewardLevel() > 4) {
        DeActiveMiniGame();
        hub.setMiniGameHintRunning(false);
        store::setBool(keys::kAutoOpenMiniGame, false);
    }
    if (!store::getBool(keys::kMiniGameEnableFirstTime)) {
        // Stored before the activation, so this happens once per save.
        store::setBool(keys::kMiniGameEnableFirstTime, true);
        ActiveMinigame();
    }
    // Hides the button up to reach 29; from 30 on the outcome of the tests above stands. With an
    // empty TruckSequence the reach is not consulted.
    if (!TruckSequence.empty() && getReachLevelGlobal() <= kMiniGameReach)
        button->setVisible(false);

    playBackButton = createTPSprite(buttonLayer, "UITP_PlayBack.png", style::kOffScreen, 0);
    createTPSprite(playBackButton, "UITP_Play.png", centreOf(playBackButton), 0)
        ->runAction(wiggle());
}

void UI_TopPanel::buildTeamRow() {
    using namespace engine;
    const int reach = getReachLevelGlobal();
    const float y = float(40 - IPAD_ADJUST);
    teamButton =
        createTPSprite(buttonLayer, "FB_UI_TeamBTN.png", {WidthAdjust + 750 - NotchPixel, y}, 1001);
    teamButton->setScale(1.2f);
    teamButton->setVisible(false);
    teamBadge = createTPSprite(teamButton, "FB_TeamBadge500.png", {46, 40}, 0);
    teamBadge->setScale(0.35f);

    avatarButton = createTPSprite(buttonLayer, "FB_UI_AvtarBTN.png",
                                  {WidthAdjust + 845 - NotchPixel, y}, 1001);
    avatarButton->setVisible(false);
    avatarClip = ClippingNode::create(MSSprite::create("FB_UI_AvtarClip.png"));
    // The picture shows only where the clip image's alpha is above a tenth, which cuts it to that
    // shape.
    avatarClip->setAlphaThreshold(0.1f);
    avatarClip->setPosition(centreOf(avatarButton));
    avatarButton->addChild(avatarClip);
    avatarPicture = createTPSprite(avatarClip, "FB_AvtarPIC0.png", centreOf(avatarClip), 0);
    avatarPicture->setScale(0.3f);

    // The same limit as the eligibility test below: 11 is the first reach that passes.
    if (reach >= kTeamReach + 1) {
        hubHooks().lbChatReadAllHeartReqest();
        hubHooks().checkMailBox();
    }
    mailButton =
        createTPSprite(buttonLayer, "FB_UI_MailBTN.png", {WidthAdjust + 930 - NotchPixel, y}, 1001);
    mailButton->setVisible(false);
    mailBadge = createTPSprite(mailButton, "FB_T_BenefitExlamation.png", {60, 74}, 1);
    mailBadge->setScale(0.8f);
    mailBadge->setVisible(!MailData.empty());
    mailButton->runAction(Sequence::create(DelayTime::create(1.0f),
                                           CallFunc::create([] { hubHooks().checkMailBox(); })));
    // Copied to a local so the callback holds the badge alone and not the whole bar. The action
    // runs on that badge, which therefore exists whenever the callback does. Each round of 0.9
    // seconds looks at MailData again, so the badge follows arriving mail.
    MSSprite* badge = mailBadge;
    mailBadge->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.2f, 1.0f), DelayTime::create(0.5f),
        CallFunc::create([badge] { badge->setVisible(!MailData.empty()); }))));
    isTeamEligible = reach > kTeamReach;
    // Both checks write to the badge and the picture, so they must come after those are made.
    CheckTeamIcon();
    CheckUserActarIcon();
}

void UI_TopPanel::buildKeysAndDownload() {
    using namespace engine;
    totalKeyPanel = createTPSprite(counterLayer, "Qor_TotalKeyPanel.png", {953, 611}, 0);
    createTPSprite(totalKeyPanel, "Qor_TotalKeyIcon.png", {30, 25}, 0);
    totalKeyLabel = label(totalKeyPanel, ratio(getAllCollectedKeys(), getTotalKeys()), 30, {85, 30},
                          {95, 23}, {137, 28, 133, 255});

    // On the left side the signs of WidthAdjust and NotchPixel are the reverse of the right
    // column's.
    downloadButton =
        createTPSprite(buttonLayer, "DW_DownloadBTN1.png",
                       {204 - WidthAdjust + NotchPixel, HeightAdjust + IPAD_ADJUST + 602}, 0);
    downloadButton->setVisible(false);
    downloadButton->setScale(0.4f);
    MSSprite* arrow =
        createTPSprite(downloadButton, "DW_DownloadBTN3.png", centreOf(downloadButton), 0);
    arrow->runAction(frameLoop("DW_DownloadBTN%d.png", 3, 4, 0.3f));
    createTPSprite(downloadButton, "DW_DownloadBTN2.png", centreOf(downloadButton), 0);
    // Worlds count from 1 and packs from 0, so world 3 asks for pack 2. The test for 1 or more
    // must stand first, as a world of 0 would wrap to a huge index.
    if (RunningWorld >= 1 && !bridge::isWorldPackPresent(std::size_t(RunningWorld - 1)))
        downloadButton->setVisible(true);
}

// --- Small operations ----------------------------------------------------------

void UI_TopPanel::CheckTeamIcon(float) {
    // Every early return leaves a timer under this method's key running, so the lookup is repeated
    // until the records are there. Only a found answer stops it.
    if (!isSignIn || LBUserDetailsNew.empty() || LBTeamDetailsNew.empty() || isUserMAPUpdating ||
        isTeamMAPUpdating)
        return;
    auto user = LBUserDetailsNew.find(UserID);
    if (user == LBUserDetailsNew.end()) return;
    // This field holds the team's id, which is the key into the team records below.
    auto team = user->second.find(enum_LBUserDetail[7]);
    if (team == user->second.end()) return;
    // An id of "0" means no team. That is a final answer, so it stops the timer without looking
    // for a team record.
    if (team->second == "0") {
        unschedule("CheckTeamIcon");
        UI_ChangeTeamICON(kNoTeamBadge);
        return;
    }
    auto record = LBTeamDetailsNew.find(team->second);
    if (record == LBTeamDetailsNew.end()) return;
    auto icon = record->second.find(enum_TeamDetail[5]);
    if (icon == record->second.end()) return;
    unschedule("CheckTeamIcon");
    // Text that is not a number becomes 0 here and would select badge picture 0.
    UI_ChangeTeamICON(std::atoi(icon->second.c_str()));
}

void UI_TopPanel::CheckUserActarIcon(float) {
    // The record maps are rebuilt by the host's callbacks while these are set.
    if (isUserMAPUpdating || isTeamMAPUpdating) return;
    auto user = LBUserDetailsNew.find(UserID);
    if (user == LBUserDetailsNew.end()) return;
    auto picture = user->second.find(enum_LBUserDetail[8]);
    if (picture == user->second.end()) return;
    // The picture number is known from here on, so the check need not run again.
    unschedule("CheckUserActarIcon");
    int avatar = std::atoi(picture->second.c_str());
    // A stored -1 is treated like 0, which allows the player's own photo.
    if (avatar == -1) avatar = 0;
    auto* files = engine::FileUtils::getInstance();
    const std::string photo = files->getWritablePath() + UserID + "_Photo.png";
    const engine::Size clip = avatarClip->getContentSize();
    // The photo is used only for picture 0 and only if its file exists; for user "42" that is
    // 42_Photo.png in the writable folder. Otherwise the numbered picture below is taken, number 0
    // included.
    if (avatar == 0 && !UserID.empty() && files->isFileExist(photo)) {
        avatarPicture->setTexture(photo);
        AdjustScale1(avatarPicture, 65);
        avatarPicture->setPosition(clip.width / 2, clip.height / 2);
        return;
    }
    char name[32];
    std::snprintf(name, sizeof name, "FB_AvtarPIC%d.png", avatar);
    avatarPicture->setTexture(name);
    // Scaled again after the change of texture, because the pictures differ in size; this branch
    // uses 90 where the photo uses 65.
    AdjustScale1(avatarPicture, 90);
    avatarPicture->setPosition(clip.width / 2, clip.height / 2 - 2);
}

// Builds the file name from the number, so 500 loads FB_TeamBadge500.png. A picture must exist for
// each number passed in; the badge's scale is left as it was.
void UI_TopPanel::UI_ChangeTeamICON(int badge) {
    char name[32];
    std::snprintf(name, sizeof name, "FB_TeamBadge%d.png", badge);
    teamBadge->setTexture(name);
}

void UI_TopPanel::ChangeTotalKeyLabel() {
    totalKeyLabel->setString(ratio(getAllCollectedKeys(), getTotalKeys()));
}

// Puts the candy pieces back into the normal drawing order of the scene tree.
void UI_TopPanel::SetCandyZOrderLocal() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(candyButton), static_cast<engine::Node*>(candyTimerBack),
          static_cast<engine::Node*>(candyTimerLabel), static_cast<engine::Node*>(candyCountLabel)})
        node->setGlobalZOrder(0);
}

// Lifts the candy above everything drawn at global order 0. Children do not inherit a global
// order, so each of the four pieces is set itself, and a piece added to the button must be listed
// in both methods.
void UI_TopPanel::SetCandyZOrderGlobal() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(candyButton), static_cast<engine::Node*>(candyTimerBack),
          static_cast<engine::Node*>(candyTimerLabel), static_cast<engine::Node*>(candyCountLabel)})
        node->setGlobalZOrder(1);
}

// Only ever raises the flag; nothing here takes eligibility away again.
void UI_TopPanel::CheckTeamEligiblity() {
    if (getReachLevelGlobal() > kTeamReach) isTeamEligible = true;
}

void UI_TopPanel::EnableTouch() { touchListener->setEnabled(true); }
void UI_TopPanel::DisableTouch() { touchListener->setEnabled(false); }

// Blocks touches for a while. Dropping the pending timer makes a second call restart the wait:
// with 1 second asked at 0 and again at 0.6, touches return at 1.6, not at 1.
void UI_TopPanel::Touch_Method(float delay) {
    DisableTouch();
    unschedule("EnableTouch");
    scheduleOnce([this](float) { EnableTouch(); }, delay, "EnableTouch");
}

void UI_TopPanel::PopupEnter() {
    using namespace engine;
    counterLayer->setPositionY(counterLayer->getPositionY() + 400);
    counterLayer->runAction(
        Sequence::create(DelayTime::create(0.2f), MoveBy::create(0.3f, Vec2(0, -400))));
    auto comeBack = [](MSSprite* node, float wait, float dx) {
        // A positive dx starts the piece to the left of its place and a negative one to the right,
        // from where it slides in past its own edge.
        node->setPositionX(node->getPositionX() - dx);
        node->runAction(Sequence::create(DelayTime::create(wait),
                                         EaseBackOut::create(MoveBy::create(0.3f, Vec2(dx, 0)))));
    };
    comeBack(candyButton, 0.2f, 500);
    comeBack(happinessButton, 0.3f, 500);
    comeBack(dailyTaskButton, 0.4f, 500);
    comeBack(shopButton, 0.2f, -500);
    comeBack(watchAdButton, 0.3f, -500);
    comeBack(languageButton, 0.4f, -500);
    comeBack(settingButton, 0.5f, -500);
    comeBack(worldButton, 0.6f, -500);
    comeBack(playBackButton, 0.6f, -500);
}

// Counts actions on the layer itself, not on its children, so the endless wiggles and turning rays
// do not keep the bar busy.
bool UI_TopPanel::isBusy() const { return buttonLayer->getNumberOfRunningActions() > 0; }

MSSprite* UI_TopPanel::getButton(const std::string& which) const {
    struct Named {
        const char* name;
        MSSprite* button;
    };
    // Filled anew on each call, so it holds the current pointers. The mini game has no member of
    // its own, and an empty parts list gives null.
    const Named all[] = {{"candy", candyButton},
                         {"happiness", happinessButton},
                         {"dailyTask", dailyTaskButton},
                         {"spin", spinButton},
                         {"offer", offerButton},
                         {"shop", shopButton},
                         {"watchAd", watchAdButton},
                         {"language", languageButton},
                         {"setting", settingButton},
                         {"world", worldButton},
                         {"playBack", playBackButton},
                         {"download", downloadButton},
                         {"team", teamButton},
                         {"avatar", avatarButton},
                         {"mail", mailButton},
                         {"miniGame", miniGameParts.empty() ? nullptr : miniGameParts[0]},
                         {"dailyBadge", dailyTaskBadge},
                         {"mailBadge", mailBadge}};
    for (const Named& n : all)
        if (which == n.name) return n.button;
    // An unknown name gives null as well; names are matched exactly, capitals included.
    return nullptr;
}

void UI_TopPanel::refreshDailyTaskBadge() {
    // Does nothing while there is no badge, so a refresh may come before the side buttons are
    // built.
    if (dailyTaskBadge) dailyTaskBadge->setVisible(hubHooks().isDailyChallangeComplete());
}
