/*
 * Builds the level's top panel, order slots and customer layer, and keeps the goal display in step
 * with the counters. init queues the InitPart steps, and their order matters because later steps
 * hang nodes on earlier ones and read the goals that InitPart3 settles and InitPart4 copies into
 * goalKinds. InitPart15 then loads the target values and draws the first totals. During play,
 * counting goes through IncreaseGoalCount, which changes the counters and calls updateTargetLbl to
 * redraw the labels, bar and effects from them.
 */
#include "level/pa_top_panel.h"

#include <random>

#include "core/globals.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/multi_language.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/truck_dispatch.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/settings_store.h"
#include "engine/staged_build.h"
#include "engine/texture.h"
#include "level/cust_popup.h"
#include "level/customer_layer.h"
#include "level/level_links.h"
#include "level/pa_top_panel_parts.h"
#include "level/truck_scene.h"

using namespace engine;
using namespace patop;

// When the layer cannot be created the scene is still returned, only empty, so a non-null result
// does not prove that a controller exists.
Scene* PATopPanel::createScene() {
    Scene* scene = Scene::create();
    if (PATopPanel* layer = PATopPanel::create()) scene->addChild(layer);
    return scene;
}

// Returning true does not mean the panel is complete: under the loading overlay the parts are
// built over later frames, and until then node pointers such as goalBar are still null.
bool PATopPanel::init() {
    if (!Layer::init()) return false;
    setGameClassName("PATopPanel");
    muteComboSound = false;
    goalReached = false;
    listener.reset(EventListenerTouchOneByOne::create());
    // Touches are only recorded here, so they are left unswallowed and pass on to the listeners
    // behind this one.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), this);

    IsBurnHintRunning = false;
    isHintAvailable = false;
    isLikeCustomer = false;
    IsComboHintRunning = false;
    customersDone = dishesServed = coinFlights = spawnedCount = nextOrderIndex = 0;
    earnedTips = comboCoins = 0;
    bestCombo = 1;
    timeOver = allCustomersDone = false;

    // Built a part a frame under the loading overlay (at once elsewhere); the
    // parts reading particle files are apart, as a file's first read costs most.
    buildPart([this] {
        // InitPart3 may fill LevelGoalType, which InitPart4 copies, and InitPart4 hangs its nodes
        // on the topPanel made by InitPart2, so these three must keep this order.
        InitPart2();
        InitPart3();
        InitPart4();
    });
    buildPart([this] {
        InitPart5();
        InitPart6();
        InitPart7();
        InitPart8();
        InitPart9();
    });
    buildPart([this] { InitPart10_1(); });
    buildPart([this] {
        InitPart10_2();
        InitPart10_3();
    });
    buildPart([this] { InitPart11(); });
    buildPart([this] {
        InitPart12();
        InitPart13();
        createOrder();
        InitPart15();
    });
    buildPart([this] { InitPart16(); });
    return true;
}

// --- Top panel -----------------------------------------------------------------

void PATopPanel::InitPart2() {
    topPanel = Layer::create();
    // The screen adjustment is applied once to the whole panel, so its children use fixed design
    // coordinates. Z-order 110 keeps the panel above the order bubbles (100) and the customers
    // (50).
    topPanel->setPosition(0, HeightAdjust + IPAD_ADJUST);
    addChild(topPanel, 110);
    panelBg = MSSprite::create("PATPBG.png");
    panelBg->setPosition(kPanelBgPos);
    topPanel->addChild(panelBg);
}

// A level entered without the level select plays the stored next tier of
// the truck's reached level.
void PATopPanel::InitPart3() {
    // Goals that are already set are kept, and nothing below may run then, as it would replace the
    // chosen level and its orders.
    if (!LevelGoalType.empty()) return;
    const int truck = kitchenTruckOf(this);
    WhichLevel = getReachLevel(truck);
    const int t = getTruckSubLevel(truck, WhichLevel - getLevelNumPref(truck));
    // A stored tier of 0 gives 1, 1 gives 2, and 2 or more gives 3, so the tier never goes past
    // the third.
    WhichSubLevel = t < 2 ? t + 1 : 3;
    CMNCfgOnLevelScreen(truck, true);
    CMNSetLevelTarget(WhichLevel, WhichSubLevel);
    OrderGenerate(truck);
}

void PATopPanel::InitPart4() {
    // The position in this list sets a kind's role: the first supplies the goal icon, the second
    // the limit icon and its countdown, the third the restriction icon.
    goalKinds = LevelGoalType;
    if (!goalKinds.empty() && goalKinds[0] == kGoalLikes) isLikeCustomer = true;

    goalBarBack = MSSprite::create("PATPProgressBack.png");
    goalBarBack->setPosition(615, 612);
    topPanel->addChild(goalBarBack, 1);
    const Size back = goalBarBack->getContentSize();

    goalBar = ProgressTimer::create(MSSprite::create("PATPProgressFront.png"));
    goalBar->setType(ProgressTimer::Type::BAR);
    // A midpoint at x 0 with a change rate of (1, 0) makes the bar grow from its left end at full
    // height.
    goalBar->setMidpoint(Vec2(0, 0));
    goalBar->setBarChangeRate(Vec2(1, 0));
    goalBar->setPercentage(0);
    goalBar->setPosition(back.width / 2, back.height / 2);
    goalBarBack->addChild(goalBar, 1);
    // A missing definition gives null, so each use of a particle pointer has to check it first.
    goalBarParticle = stoppedParticle("TopProgressParticle.plist");
    if (goalBarParticle) {
        goalBarParticle->setPosition(0, 0);
        goalBar->addChild(goalBarParticle, 1);
    }

    // The text is a placeholder until the first updateTargetLbl call from InitPart15 replaces it.
    goalLabel =
        makeLabel("1000/1000", style::kTextFont, 21, Vec2(120, 21), Color4B(151, 44, 147, 255));
    goalLabel->setPosition(back.width / 2, back.height + 8);
    goalBarBack->addChild(goalLabel, 10);

    goalIcon = MSSprite::create(goalKinds.empty() ? "Goal_Coin.png"
                                                  : getGoalImageName(goalKinds[0], false));
    goalIcon->setPosition(kGoalIconPos);
    topPanel->addChild(goalIcon, 25);
    const Size icon = goalIcon->getContentSize();
    const char* sparkles[2] = {"TopPanelStarAddParticle.plist", "TopPanelStarAddSpark.plist"};
    for (int i = 0; i < 2; ++i) {
        goalIconParticles[i] = stoppedParticle(sparkles[i]);
        if (!goalIconParticles[i]) continue;
        goalIconParticles[i]->setPosition(icon.width / 2, icon.height / 2);
        goalIcon->addChild(goalIconParticles[i], 1);
    }
}

void PATopPanel::InitPart5() {
    Label* caption = makeLabel(MultiLanguage("Combo"), style::kTextFont, 18, Vec2(60, 18),
                               Color4B(152, 45, 152, 255));
    if (LanguageID == 0) StringConvertToUpperCase(caption);
    caption->setPosition(443, 623);
    topPanel->addChild(caption, 10);

    comboBarBack = MSSprite::create("PATPComProBack.png");
    comboBarBack->setPosition(445, 607);
    topPanel->addChild(comboBarBack, 20);
    comboBar = ProgressTimer::create(MSSprite::create("PATPComProFront.png"));
    comboBar->setType(ProgressTimer::Type::BAR);
    comboBar->setMidpoint(Vec2(0, 0.5f));
    comboBar->setBarChangeRate(Vec2(1, 0));
    comboBar->setPercentage(0);
    // The bar is a sibling of its back, not a child like the goal bar, so both positions must be
    // changed together.
    comboBar->setPosition(445, 607);
    topPanel->addChild(comboBar, 21);

    MSSprite* dialBack = MSSprite::create("PATPComRoundBack.png");
    dialBack->setPosition(391, 613);
    topPanel->addChild(dialBack, 22);
    comboDial = ProgressTimer::create(MSSprite::create("PATPComRoundFront.png"));
    comboDial->setType(ProgressTimer::Type::RADIAL);
    comboDial->setMidpoint(Vec2(0.5f, 0.5f));
    comboDial->setPercentage(0);
    comboDial->setPosition(391, 613);
    topPanel->addChild(comboDial, 22);

    comboLabel = makeLabel("0", style::kTextFont, 32, Vec2(32, 32), style::kWhite);
    comboLabel->enableOutline(Color4B(140, 9, 223, 255), 2);
    comboLabel->setPosition(391, 613);
    topPanel->addChild(comboLabel, 22);
}

void PATopPanel::InitPart6() {
    // Without a second goal limitIcon and limitLabel stay null, which is why updateTargetLbl
    // checks the label before writing to it.
    if (goalKinds.size() >= 2) {
        limitIcon = MSSprite::create(getGoalImageName(goalKinds[1], false));
        limitIcon->setPosition(kLimitIconPos);
        topPanel->addChild(limitIcon, 20);
        limitLabel =
            makeLabel("00", style::kTextFont, 30, Vec2(35, 35), Color4B(152, 45, 152, 255));
        limitLabel->enableBold();
        limitLabel->setPosition(772, 619);
        topPanel->addChild(limitLabel);
    }
    // This icon is created even when there is no third goal and then waits off screen, because
    // getTarget3Position uses it without a null check.
    restrictionIcon = MSSprite::create("GoalIcon_Customer.png");
    restrictionIcon->setScale(0.78f);
    restrictionIcon->setPosition(style::kOffScreen);
    topPanel->addChild(restrictionIcon, 20);
    if (goalKinds.size() < 3) {
        panelBg->setTexture("PATPBG_2.png");
    } else {
        restrictionIcon->setTexture(getGoalImageName(goalKinds[2], false));
        restrictionIcon->setPosition(kRestrictionIconPos);
    }
}

// Redraws everything from the counters and changes none of them, so it can be called after any
// change. The limit label shows what is left and stops at zero: a limit of 10 with 12 counted
// shows 0, not -2.
void PATopPanel::updateTargetLbl(bool bounce) {
    goalLabel->setString(std::to_string(goalProgress) + "/" + std::to_string(goalTarget));
    if (limitLabel) limitLabel->setString(std::to_string(std::max(0, levelLimit - limitCount)));

    // A level without a target counts as already reached, as its end does.
    const float p = goalTarget > 0 ? float(goalProgress) / float(goalTarget) * 100.0f : 100.0f;
    // With 30 of 40 reached p is 75, and the bar slides there in 0.2 seconds.
    goalBar->runAction(ProgressTo::create(0.2f, p));

    // The sparkle sits at the bar's new end, so it is skipped at 0 and also past 100, where its
    // position would fall beyond the bar: 45 of 40 gives 112.5.
    if (p > 0 && p <= 100 && goalBarParticle) {
        // Stopping the actions first drops a restart still pending from an earlier call, so quick
        // updates end in a single restart at the latest position.
        goalBarParticle->stopAllActions();
        goalBarParticle->stopSystem();
        const Size bar = goalBar->getContentSize();
        goalBarParticle->setPosition(p / 100 * bar.width, bar.height / 2);
        ParticleSystem* sparkle = goalBarParticle;
        goalBarParticle->runAction(Sequence::create(
            DelayTime::create(0.05f), CallFunc::create([sparkle] { sparkle->resetSystem(); })));
    }

    // goalReached lets the celebration run only once, although progress can keep rising and later
    // calls still find p at 100 or more.
    if (p >= 100 && !goalReached) {
        goalReached = true;
        const Size back = goalBarBack->getContentSize();
        for (ParticleSystem* glow : goalGlows) {
            // The glows are made in InitPart16, after InitPart15 has already called this method,
            // so they can be null here even when their files exist.
            if (!glow) continue;
            glow->resetSystem();
            glow->runAction(MoveTo::create(1.5f, Vec2(back.width, back.height / 2)));
        }
        ParticleSystem* panel = panelParticle;
        // The panel burst starts at 1.4 seconds, just before the glows reach the right end of the
        // bar at 1.5.
        runAction(Sequence::create(DelayTime::create(1.4f), CallFunc::create([panel] {
                                       if (panel) panel->resetSystem();
                                   })));
        playSound("TOP PANEL SPARKLE.mp3", false);
    }

    if (bounce) {
        // JumpBy is relative, so a bounce cut off midway would leave the icon displaced. Stopping
        // it and restoring the position first keeps quick repeats from adding up.
        goalIcon->stopAllActions();
        goalIcon->setPosition(kGoalIconPos);
        goalIcon->runAction(Spawn::create(
            Sequence::create(ScaleTo::create(0.2f, 1.1f), ScaleTo::create(0.3f, 1.0f)),
            JumpBy::create(0.3f, Vec2(0, 0), 5, 1)));
        for (ParticleSystem* sparkle : goalIconParticles)
            if (sparkle) sparkle->resetSystem();
    }
}

// One counting step for a kind in one goal position; a kind listed twice
// counts twice.
bool PATopPanel::IncreaseGoalCount(int kind, int amount) {
    // Only the first two goal positions count. With coins first and customers second, a call with
    // kGoalCustomers and 1 raises limitCount by one and returns true without a bounce, while a
    // kind in neither position returns false.
    if (goalKinds.empty()) return false;
    bool bounce = false, counted = false;
    const std::size_t positions = std::min<std::size_t>(goalKinds.size(), 2);
    for (std::size_t i = 0; i < positions; ++i) {
        if (kind != goalKinds[i]) continue;
        if (kind == kGoalLikes || kind == kGoalDishes) {
            goalProgress += amount;
            Sound_CoinAdd();
            bounce = counted = true;
        } else if (kind == kGoalCoins) {
            goalProgress += amount;
            // Coins feed two totals: goalProgress moves the bar, and earnedCoins is what
            // getEarnCoin reports.
            earnedCoins += amount;
            Sound_CoinAdd();
            bounce = counted = true;
        } else if (kind == kGoalCustomers) {
            limitCount += amount;
            counted = true;
        }
    }
    updateTargetLbl(bounce);
    return counted;
}

void PATopPanel::IncCustomerTarget(int n) {
    // Raises the limit and leaves the count alone, so what remains grows by n: limit 20 with 18
    // counted shows 2, and adding 3 shows 5.
    levelLimit += n;
    updateTargetLbl(false);
}

int PATopPanel::getActivityCoinLocal(int recipe) const { return priceOf(recipe); }

// Takes the first entry for the recipe. An entry with a coin value of 0 and a recipe without an
// entry both give kDefaultPrice, so neither is ever priced at zero.
int PATopPanel::priceOf(int recipe) const {
    for (const ActCoin& a : activityCoins)
        if (a.recipe == recipe) return a.coin != 0 ? a.coin : kDefaultPrice;
    return kDefaultPrice;
}

float PATopPanel::getProgressPercentage() const { return goalBar->getPercentage(); }

// This position is in topPanel's coordinates, without the panel's screen adjustment.
Vec2 PATopPanel::getTargetPosition() const { return goalIcon->getPosition(); }

// The unnamed argument only selects this overload, which gives the goal label's place in world
// coordinates instead of the icon's place on the panel.
Vec2 PATopPanel::getTargetPosition(int) const {
    return goalLabel->getParent()->convertToWorldSpace(goalLabel->getPosition());
}

Vec2 PATopPanel::getTarget3Position() const {
    Node* parent = restrictionIcon->getParent();
    return parent->convertToNodeSpace(restrictionIcon->getPosition()) +
           Vec2(WidthAdjust, HeightAdjust + IPAD_ADJUST);
}

Vec2 PATopPanel::getPopupPOS(int slot) const {
    // A slot outside 0 to 3 falls back to the first bubble, so the array is never read out of
    // range.
    if (slot < 0 || slot >= kSlots) slot = 0;
    return bubblePositions[slot] - Vec2(0, IPAD_ADJUST / 2.0f);
}

// --- Touch ---------------------------------------------------------------------

bool PATopPanel::onTouchesBegan(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
    // Accepting every touch is what makes the moved and ended callbacks arrive for it.
    return true;
}
void PATopPanel::onTouchesMoved(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
}
void PATopPanel::onTouchesEnded(Touch* touch, Event*) {
    lastTouch = convertTouchToNodeSpace(touch);
    engine::log("TP : Vec2(%.0f,%.0f)", lastTouch.x, lastTouch.y);
}
void PATopPanel::EnableTouch() { listener->setEnabled(true); }
void PATopPanel::DisableTouch() { listener->setEnabled(false); }

// --- Order slots, customers, prices ----------------------------------------

void PATopPanel::InitPart13() {
    // Both ends are included, and a negative RecipeStart skips the loop. Loading the images now
    // spares play the first read, and the entries pushed here are the ones priceOf searches.
    for (int recipe = RecipeStart; recipe >= 0 && recipe <= RecipeEnd; ++recipe) {
        TextureCache::getInstance()->addImage(getItemImageName(recipe, 1));
        activityCoins.push_back({recipe, getActivityCoin(recipe)});
    }
}

void PATopPanel::createOrder() {
    bubbleLayer = Layer::create();
    addChild(bubbleLayer, 100);
    // The slots stand 211 apart: slot 2 is at 295 + 2 * 211 = 717.
    bubblePositions = {Vec2(295, 477), Vec2(506, 477), Vec2(717, 477), Vec2(928, 477)};
    for (int i = 0; i < kSlots; ++i) {
        custPopups[i] = CustPopup::createWithScene(i);
        custPopups[i]->isOccupied = false;
        custPopups[i]->setPosition(bubblePositions[i]);
        bubbleLayer->addChild(custPopups[i], 3);
    }
    // The first customers take the middle seats; the outer ones fill last.
    if (Random::get().engine()() % 2 == 0)
        fillOrder = {2, 1, 3, 0};
    else
        fillOrder = {1, 2, 0, 3};
}

void PATopPanel::InitPart15() {
    customerLayer = makeAutoreleased<CustomerLayer>();
    if (customerLayer) addChild(customerLayer, 50);
    // A missing value leaves its field at 0. A goalTarget of 0 makes the update below treat the
    // goal as reached at once.
    if (!LevelGoalValue.empty()) goalTarget = LevelGoalValue[0];
    if (LevelGoalValue.size() >= 2) levelLimit = LevelGoalValue[1];
    // This writes to goalLabel and goalBar unchecked, so InitPart4 must have run.
    updateTargetLbl(false);
}

void PATopPanel::InitPart16() {
    const char* glows[2] = {"qor_PAboosterParticle2.plist", "qor_PAboosterParticle1.plist"};
    const Size back = goalBarBack->getContentSize();
    for (int i = 0; i < 2; ++i) {
        ParticleSystem* glow = stoppedParticle(glows[i]);
        goalGlows[i] = glow;
        if (!glow) continue;
        if (i == 1) glow->setScale(0.35f);
        if (i == 0) glow->setSpeedVar(0);
        glow->setStartColor(Color4F(1, 1, 0, 1));
        glow->setEndColor(Color4F(1, 1, 0, 1));
        // Two seconds outlast the 1.5 second move in updateTargetLbl, so a glow burns for another
        // half second at the right end and then stops by itself.
        glow->setDuration(2);
        glow->setPosition(0, back.height / 2);
        goalBarBack->addChild(glow, 2);
    }
    panelParticle = stoppedParticle("PlayareaTopPanelParticle.plist");
    if (panelParticle) {
        panelParticle->setPosition(kPanelBgPos.x, kPanelBgPos.y + 5);
        topPanel->addChild(panelParticle, 100);
    }
    // Each definition is read once and shared by the four slots, so eight particle systems cost
    // two file reads.
    const ValueMap first =
        FileUtils::getInstance()->getValueMapFromFile("Qor_BoosterParticle1.plist");
    const ValueMap second =
        FileUtils::getInstance()->getValueMapFromFile("Qor_BoosterParticle2.plist");
    for (auto& pair : boosterParticles) {
        pair[0] = ParticleSystem::create(first);
        pair[1] = ParticleSystem::create(second);
        for (ParticleSystem* p : pair) {
            if (!p) continue;
            // The systems wait stopped and off screen, ready to be moved and restarted without
            // creating new ones.
            p->stopSystem();
            p->setPosition(style::kOffScreen);
            addChild(p, 100);
        }
        // Grouped particles move along with their emitter instead of staying where they were
        // emitted.
        if (pair[1]) pair[1]->setPositionType(ParticleSystem::PositionType::GROUPED);
    }
}

// --- Event customers -------------------------------------------------------

void PATopPanel::InitPart12() {
    // These BPE values are not members of the controller, so they can still hold the previous
    // level's state and are cleared before the list is filled again.
    if (!BPE_FlowerCust.empty()) {
        BPE_TotalCustFlower = BPE_CustFlowerCount = BPE_UserScoreCounter = 0;
        BPE_FlowerCust.clear();
    }
    const bool flowers = eventlinks::flowerEventOpen();
    for (int i = 0; i < kScriptedCustomers; ++i) {
        if (CustOrder[i].empty()) continue;
        // Each dish in the order gets its own sprite, duplicates included: an order of {3, 3}
        // makes two sprites, both tagged 3.
        for (int recipe : CustOrder[i]) {
            MSSprite* dish = MSSprite::create(getItemImageName(recipe, 1));
            dish->setTag(recipe);
            dish->setAnchorPoint(Vec2(0.5f, 0));
            dish->setScale(1);
            dish->setVisible(false);
            // A global z-order above 0 draws the dish over nodes left at 0, whatever their local
            // order or parent.
            dish->setGlobalZOrder(20);
            dish->setPosition(style::kOffScreen);
            addChild(dish, 200);
            orderDishSprites[i].push_back(dish);
        }
        if (flowers) BPE_FlowerCust.push_back(i);
    }
    if (!BPE_FlowerCust.empty()) {
        BPE_CustFlowerCount = 0;
        std::mt19937 shuffler(Random::get().deviceSeed());
        std::shuffle(BPE_FlowerCust.begin(), BPE_FlowerCust.end(), shuffler);
        // The remainder is 0, 1 or 2, so the total is 2 to 4: a draw of 7 leaves 1 and gives 3.
        BPE_TotalCustFlower = 2 + int(Random::get().engine()() % 3);
    }
    if (eventlinks::candyEventActive()) {
        MEvent_UserScoreCounter = 0;
        // The counters in use are numbered from 1, so entry 0 is left untouched.
        for (int i = 1; i <= 5; ++i) MEvent_UserItemCounter[i] = 0;
    }
}
