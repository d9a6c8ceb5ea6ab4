/*
 * Builds the bar drawn over a running level and leads the level from its first frame to the goal
 * popup. init creates the nodes and schedules StartingHint, which finds the level controller and
 * schedules BoosterEntry, which pauses the level and ends by opening the goal popup; callStartView
 * then resumes and starts the controller. Later, touches lead to the pause screen, a booster or
 * its purchase, while update handles a return from the background. Actions running on this layer
 * block taps, and a booster button's opacity tells whether it can be used.
 */
#include "level/boost_top_panel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bridge/demo_class.h"
#include "core/boosters.h"
#include "core/globals.h"
#include "core/glv.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/level_numbers.h"
#include "core/popup_effects.h"
#include "core/progress.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "level/booster_entry_plan.h"
#include "level/booster_purchase_single.h"
#include "level/level_links.h"
#include "level/pa_top_panel.h"
#include "level/results/pause_screen.h"
#include "level/results/target_popup.h"
#include "level/truck_scene.h"
#include "level/walkthrough.h"

using namespace engine;

namespace {
// Finds the shine among a mark's children, so it needs to be unique within the mark and not in the
// whole layer.
constexpr int kMarkParticleTag = 101;
constexpr int kPauseOpenActionTag = 102;  // the short wait between the pause tap and its screen
constexpr int kZPanel = 110;
constexpr int kZPopup = 1000;
// Above kZPopup, so the goal popup covers a pause or purchase popup on this layer.
constexpr int kZGoalPopup = 10000;
// Heights within panelLayer, not on the screen; the board travels 400 units between them.
constexpr float kClosedBoardDownY = 577;
constexpr float kClosedBoardUpY = 977;

// How each button slot shows an empty booster. The lollipop shows "0" and
// cannot be bought here; the other two offer a purchase.
struct ButtonSlotRow {
    // The hint id that checkForHintTap compares. It is separate from the booster id, which the
    // button carries as its tag.
    int identity;
    bool buyable;
    const char* emptyText;  // null: the count itself
    float emptyLabelScale;
    // Must stay below 255, because tryBoosterButtons takes full opacity to mean that the booster
    // is in stock.
    uint8_t emptyOpacity;
};
// Rows are matched to kButtonBoosters by index, so both arrays have to be reordered together.
constexpr std::array<ButtonSlotRow, 3> kButtonSlots{{
    {hint::kBarLollipop, false, nullptr, 1.0f, 150},
    {hint::kBarServeAll, true, "+", 1.5f, 220},
    {hint::kBarMagicDish, true, "+", 1.5f, 220},
}};

std::string number(int n) { return std::to_string(n); }

float closedBoardX() { return 80 - WidthAdjust + NotchPixel; }
}  // namespace

// If the layer cannot be created, the caller still gets a scene, but an empty one.
Scene* BoostTopPanel::createScene() {
    Scene* scene = Scene::create();
    if (BoostTopPanel* layer = BoostTopPanel::create()) scene->addChild(layer);
    return scene;
}

bool BoostTopPanel::init() {
    if (!Layer::init()) return false;
    setGameClassName("BoostTopPanel");

    // Both counts restart before the icons below are built, since their labels print these values
    // at once.
    UserTRMScoreCount = 0;
    BPE_UserScoreCounter = 0;
    listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    // The truck's own play-area listener must still get every touch.
    listener->setSwallowTouches(false);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(listener.get(), this);
    dispatcher->setEnabled(true);
    // Drops a return from the background that happened before this level, or the first update
    // would open a pause screen for it.
    isAppComeFromBackground = false;

    panelLayer = Layer::create();
    // The bar's nodes are placed relative to this shifted layer, which is why getBoosterPosition
    // has to convert to world space.
    panelLayer->setPosition(0, HeightAdjust + IPAD_ADJUST);
    addChild(panelLayer, kZPanel);

    pauseButton = MSSprite::create("PATPPAUSE.png");
    pauseButton->setPosition(WidthAdjust + 1095, 606);
    panelLayer->addChild(pauseButton, 20);
    // The very first level of the game is played without a way out.
    const int truck = kitchenTruckOf(this);
    // The button is moved off screen as well as hidden, so a hit test that goes by position alone
    // misses it too.
    if (getTruckIndex(truck) == 0 && getReachLevel(truck) < 1) {
        pauseButton->setPosition(style::kOffScreen);
        pauseButton->setVisible(false);
    }

    buildBoosterButtons();
    refreshLbl();

    const int league = eventlinks::tournamentLeague();
    char picture[64];
    std::snprintf(picture, sizeof picture, "TRMStartPopup_Target%dIcon.png", league);
    // The icon is built even without a league, with no picture, so that tournamentLabel exists;
    // visibility alone decides whether the player sees it.
    tournamentIcon = buildEventIcon(league >= 1 ? picture : "", WidthAdjust + 880 - NotchPixel,
                                    UserTRMScoreCount, Color3B(93, 40, 116), tournamentLabel);
    tournamentIcon->setVisible(league >= 1 && demoClass::CheckInternetConnection());

    flowerIcon = buildEventIcon("BPE_FlowerScore.png", WidthAdjust + 950 - NotchPixel,
                                BPE_UserScoreCounter, Color3B(93, 40, 116), flowerLabel);
    flowerIcon->setVisible(eventlinks::flowerCounterShown());

    candyIcon = buildEventIcon("MEvent_LevelPAIcon.png", WidthAdjust + 1020 - NotchPixel,
                               MEvent_UserScoreCounter, Color3B(14, 139, 22), candyLabel);
    candyIcon->setVisible(eventlinks::candyCounterShown());

    createBoosterPanel();
    buildClosedBoard();
    scheduleUpdate();
    return true;
}

// A button carries three marks that other methods read: its tag is the booster id, its identity is
// the hint id, and the name "Lock" bars the purchase.
void BoostTopPanel::buildBoosterButtons() {
    buttonBoosters.assign(kButtonBoosters.begin(), kButtonBoosters.end());
    const int reach = getReachLevelGlobal();
    for (int i = 0; i < 3; ++i) {
        const int id = buttonBoosters[i];
        MSSprite* button = MSSprite::create(getBoosterImage(id, false));
        // Slots are 68 apart: x is 42, 110 and 178 before WidthAdjust is taken off.
        button->setPosition(42 + 68 * i - WidthAdjust, 604);
        button->setIdentity(kButtonSlots[i].identity);
        panelLayer->addChild(button, 1, id);
        Label* label = createLabelTTF(button, number(getBoosterCount(id)), style::kTextFont, 30,
                                      Vec2(22, 22), Vec2(24, 18), Color4B(152, 45, 152, 255), 0);
        label->enableBold();
        // Reaching the unlock level is enough: with an unlock level of 5, a reach of 4 shows the
        // lock and a reach of 5 does not. The label is hidden but kept, so refreshLbl can still
        // write to it.
        if (getBoostUnlockLevel(id) > reach) {
            button->setTexture("Boost_PALock.png");
            label->setVisible(false);
            button->setName("Lock");
        }
        boosterButtons[i] = button;
        countLabels[i] = label;
    }
}

// Hands back two nodes: the icon as the result and the counter's text through label, which the
// score setters rewrite later. The score passed in is just the first text shown; the label does
// not follow the variable.
MSSprite* BoostTopPanel::buildEventIcon(const std::string& picture, float x, int score,
                                        const Color3B& color, Label*& label) {
    MSSprite* icon = picture.empty() ? MSSprite::create() : MSSprite::create(picture);
    icon->setPosition(x, 606);
    icon->setScale(0.7f);
    panelLayer->addChild(icon, 20);

    const Size size = icon->getContentSize();
    MSSprite* back = MSSprite::create("AllEventPAIconBack.png");
    back->setPosition(size.width / 2, size.height / 2);
    icon->addChild(back, -1);
    MSSprite* counter = MSSprite::create("TRMStartPopup_TargetIconCounter.png");
    counter->setPosition(size.width * 0.8f, 10);
    icon->addChild(counter, 1);
    const Size counterSize = counter->getContentSize();
    label =
        createLabelTTF(counter, number(score), style::kTextFont, 35, Vec2(40, 35),
                       Vec2(counterSize.width / 2, counterSize.height / 2), Color4B(color, 255), 0);
    return icon;
}

// The board waits hidden at its upper position. Its visibility also serves as the closed state
// that RestaurantCloseEffect and its reset check.
void BoostTopPanel::buildClosedBoard() {
    closedBoard = MSSprite::create("Qor_ResCloseBoard.png");
    closedBoard->setPosition(closedBoardX(), kClosedBoardUpY);
    closedBoard->setVisible(false);
    panelLayer->addChild(closedBoard);
    Label* text =
        createLabelTTF(closedBoard, "CLOSED", "MyriadPro-Bold.otf", 27, Vec2(115, 27),
                       Vec2(closedBoard->getContentSize().width / 2, 18), Color4B::WHITE, 0);
    text->enableOutline(Color4B(167, 0, 14, 255), 2);
}

// Fills marks in the order of markBoosters. ResumeAll and playEntryAnimation use an index from one
// list in the other, so a mark must be added for each booster, enabled or not.
void BoostTopPanel::createBoosterPanel() {
    const auto positions = booster_entry::markPositions(WidthAdjust);
    markBoosters.assign(kMarkBoosters.begin(), kMarkBoosters.end());
    enabledBoosters = GLV::getInstance()->getEnableBoosters();
    for (std::size_t i = 0; i < markBoosters.size(); ++i) {
        MSSprite* mark = MSSprite::create(getBoosterImage(markBoosters[i], false));
        mark->setPosition(positions[i]);
        mark->setVisible(false);
        panelLayer->addChild(mark, 1);
        ParticleSystem* shine = ParticleSystem::create("TopPanelShine.plist");
        // A new particle system emits by itself, so it is stopped here and restarted below just
        // for enabled boosters.
        shine->stopSystem();
        shine->setPosition(mark->getContentSize().width / 2, mark->getContentSize().height / 2);
        mark->addChild(shine, 101, kMarkParticleTag);
        // It plays on the hidden mark until the mark is shown.
        if (std::find(enabledBoosters.begin(), enabledBoosters.end(), markBoosters[i]) !=
            enabledBoosters.end())
            shine->resetSystem();
        marks.push_back(mark);
    }
    // The controller cannot be looked up during init, because this layer has no parent until
    // create has returned and the truck has added it.
    scheduleOnce(&BoostTopPanel::StartingHint, 0.1f);
}

// Gives null when the layer has no parent or the truck has no such child, as when the layer stands
// in the scene from createScene.
PATopPanel* BoostTopPanel::findLevelController() const {
    Node* truck = getParent();
    return truck ? truck->getChildByTag<PATopPanel*>(kTagLevelController) : nullptr;
}

// Sets levelController for the first time. Until this runs, PauseAll and the other calls that
// check the pointer skip the controller.
void BoostTopPanel::StartingHint(float) {
    levelController = findLevelController();
    scheduleOnce(&BoostTopPanel::BoosterEntry, 0.1f);
    // A hint pauses the controller, and the bar with it: the entry animation
    // above waits until the player has closed the hint.
    showLevelStartHint();
}

void BoostTopPanel::BoosterEntry(float) {
    // Both ways end with a paused level and the goal popup, but without boosters the level runs on
    // through the delay before it is paused.
    if (enabledBoosters.empty()) {
        runAction(Sequence::create(DelayTime::create(booster_entry::kNoBoosterDelay),
                                   CallFunc::create([this] {
                                       PauseAll();
                                       openGoalPopup();
                                   })));
        return;
    }
    playEntryAnimation(enabledBoosters);
}

// Three strands run side by side: one flight per booster, the headline, and a timer on this layer
// that ends the show. They are tied together only by their delays, so a change to one length has
// to be checked against the others.
void BoostTopPanel::playEntryAnimation(const std::vector<int>& enabled) {
    // The level is paused from here on; everything below runs on nodes that
    // had no action when it was paused, so it plays while the level waits.
    PauseAll();
    MSSprite* dim = MSSprite::create("Complete_PopupBg.png");
    dim->setPosition(568, 320);
    addChild(dim, -1);

    runAction(Sequence::create(DelayTime::create(booster_entry::kSparkleDelay),
                               CallFunc::create([] { playSound("COIN ADD SPARKLE.mp3", false); })));

    const auto positions = booster_entry::markPositions(WidthAdjust);
    const auto plans = booster_entry::planEntry(enabled, kMarkBoosters);
    Vec2 previousStart;
    for (const booster_entry::IconPlan& plan : plans) {
        // How much later this icon starts than the first one; an icon that waits exactly
        // kFirstIconWait gets 0, and its back starts fading after 3 seconds.
        const float t = plan.wait - booster_entry::kFirstIconWait;
        MSSprite* icon = MSSprite::create(getBoosterImage(plan.booster, false));
        icon->setPosition(plan.entry);
        icon->setScale(0);
        panelLayer->addChild(icon, 10);
        const Vec2 centre(icon->getContentSize().width / 2, icon->getContentSize().height / 2);

        MSSprite* back = MSSprite::create("QorBoosterActivatedBack.png");
        back->setPosition(centre);
        back->setScale(0.33f);
        icon->addChild(back, -1);
        back->runAction(Sequence::create(DelayTime::create(3 + t), FadeTo::create(0.5f, 0)));

        ParticleSystem* stars = ParticleSystem::create("Qor_TargetParticle_YellowStar.plist");
        stars->setTotalParticles(40);
        ParticleSystem* tail = ParticleSystem::create("Qor_TargetTail_YellowCircle.plist");
        tail->setTotalParticles(50);
        for (ParticleSystem* p : {stars, tail}) {
            p->setScale(0.6f);
            p->stopSystem();
            p->setPosition(centre);
            icon->addChild(p, -1);
        }

        // A booster without a mark pops in and fades away where it entered.
        Vec2 end = plan.entry;
        float endScale = 1;
        // mark selects the node in marks, while markSlot selects the place on the bar. The two may
        // differ, so the node is moved to its slot before the flight reads its position as the
        // target.
        if (plan.mark >= 0) {
            MSSprite* mark = marks[plan.mark];
            mark->setPosition(positions[plan.markSlot]);
            mark->runAction(Sequence::create(
                DelayTime::create(plan.wait + booster_entry::kMarkShowAfter), Show::create()));
            end = mark->getPosition();
            endScale = mark->getScale();
        }
        // For the first icon previousStart is still the zero vector; after that it is the entry
        // point of the icon before.
        const BezierConfig path = booster_entry::flightPath(plan.entry, end, previousStart);
        previousStart = plan.entry;

        // After its wait an icon takes 0.3 seconds to pop in, rests 0.5, flies for 1 and shrinks
        // in 0.1, so it is gone 1.9 seconds later. The callbacks may hold plain pointers to the
        // particles because these are children of the icon, which removes itself last.
        icon->runAction(Sequence::create(
            DelayTime::create(plan.wait),
            Spawn::create(ScaleTo::create(0.2f, 1), JumpBy::create(0.3f, Vec2(0, 0), 10, 1)),
            DelayTime::create(0.5f), CallFunc::create([stars, tail] {
                stars->resetSystem();
                tail->resetSystem();
            }),
            Spawn::create(EaseSineOut::create(BezierTo::create(1, path)),
                          ScaleTo::create(1, endScale)),
            ScaleTo::create(0.1f, 0), CallFunc::create([stars, tail] {
                stars->stopSystem();
                tail->stopSystem();
            }),
            RemoveSelf::create()));
    }

    // Counts the enabled boosters, including those without a mark, and stretches both the headline
    // and the closing timer. The headline lasts 4.45 seconds plus kIconStagger for each booster.
    const float n = float(enabled.size());
    MSSprite* text = MSSprite::create("QorBoosterActivatedTextIMG.png");
    text->setPosition(568, 320);
    text->setScale(0);
    addChild(text, 10);
    text->runAction(Sequence::create(
        EaseBackOut::create(ScaleTo::create(1, 1)), MoveTo::create(1, Vec2(568, 500)),
        DelayTime::create(1.75f + booster_entry::kIconStagger * n),
        EaseBackIn::create(MoveTo::create(0.7f, Vec2(568, 900))), RemoveSelf::create()));

    // Runs on this layer itself, so onTouchesEnded ignores taps until the goal popup opens. The
    // dim has to stay attached until then, as the callback uses its plain pointer.
    runAction(Sequence::create(
        DelayTime::create(booster_entry::kFirstIconWait + booster_entry::kIconStagger * n),
        DelayTime::create(booster_entry::kGoalPopupTail), CallFunc::create([this, dim] {
            dim->removeFromParent();
            openGoalPopup();
        })));
}

void BoostTopPanel::openGoalPopup() { openTargetPopup(this, kZGoalPopup); }

// Undoes the pause left by the entry before starting the level. If no controller was found,
// nothing happens.
void BoostTopPanel::callStartView() {
    if (!levelController) return;
    levelController->ResumeAllActivity();
    levelController->StartView();
}

// A count of 3 shows "3" at full opacity. At 0, the lollipop shows "0" at opacity 150 and the
// others a "+" at scale 1.5 and opacity 220. Call this after a count changes, since the opacity it
// sets also decides what a tap does.
void BoostTopPanel::refreshLbl() {
    for (int i = 0; i < 3; ++i) {
        if (!boosterButtons[i] || !countLabels[i]) continue;
        const ButtonSlotRow& row = kButtonSlots[i];
        const int count = getBoosterCount(buttonBoosters[i]);
        const bool empty = count <= 0;
        const bool showCount = !empty || !row.emptyText;
        countLabels[i]->setString(showCount ? number(count) : row.emptyText);
        countLabels[i]->setScale(showCount ? 1.0f : row.emptyLabelScale);
        boosterButtons[i]->setOpacity(empty ? row.emptyOpacity : 255);
    }
}

void BoostTopPanel::ResumeAll() {
    // The pause screen may have switched on more start boosters.
    enabledBoosters = GLV::getInstance()->getEnableBoosters();
    for (int id : enabledBoosters) {
        auto it = std::find(markBoosters.begin(), markBoosters.end(), id);
        // A start booster without a mark has nothing to show here and is skipped.
        if (it == markBoosters.end()) continue;
        MSSprite* mark = marks[it - markBoosters.begin()];
        mark->setVisible(true);
        if (auto* shine = mark->getChildByTag<ParticleSystem*>(kMarkParticleTag))
            shine->resetSystem();
    }
    if (levelController) levelController->ResumeAllActivity();
}

void BoostTopPanel::PauseAll() {
    if (levelController) levelController->PauseAllActivity();
}

// Refuses an empty booster before setting the flag, so a failed attempt does not count as use. The
// stock is not lowered here.
void BoostTopPanel::useBooster(int id, Node* button) {
    if (getBoosterCount(id) <= 0) return;
    IsBoosterUsedInPlayarea = true;
    if (levelController) levelController->useBooster(id, button);
}

// The result is in world space. An id without a button gives (0, 0), which a caller cannot tell
// from a real position there.
Vec2 BoostTopPanel::getBoosterPosition(int id) const {
    for (MSSprite* button : boosterButtons)
        if (button && button->getTag() == id)
            return panelLayer->convertToWorldSpace(button->getPosition());
    return Vec2::ZERO;
}

// Just redraws a count that is raised elsewhere, unlike the two setters below, which also add to
// theirs.
void BoostTopPanel::setTRMTargetScore() {
    if (tournamentLabel && tournamentIcon && tournamentIcon->isVisible())
        tournamentLabel->setString(number(UserTRMScoreCount));
}

// Adds one point on each call, so call it once per point and not as a plain refresh.
void BoostTopPanel::setBPETargetScore() {
    if (!flowerLabel) return;
    ++BPE_UserScoreCounter;
    flowerLabel->setString(number(BPE_UserScoreCounter));
}

void BoostTopPanel::setMEventItemScore(int item) {
    if (!candyLabel) return;
    // Taken from the array itself, so the limit follows its size: with 5 elements, items 0 to 4
    // would pass.
    constexpr int kItemKinds =
        int(sizeof MEvent_UserItemCounter / sizeof MEvent_UserItemCounter[0]);
    if (item < 0 || item >= kItemKinds) {
        engine::log("BoostTopPanel: candy item %d is not a candy kind; not counted", item);
        return;
    }
    ++MEvent_UserItemCounter[item];
    ++MEvent_UserScoreCounter;
    candyLabel->setString(number(MEvent_UserScoreCounter));
}

// A board that is already visible is left alone, so repeated calls do not restart the drop.
void BoostTopPanel::RestaurantCloseEffect() {
    if (!closedBoard || closedBoard->isVisible()) return;
    closedBoard->stopAllActions();
    closedBoard->setVisible(true);
    closedBoard->runAction(MoveTo::create(1, Vec2(closedBoardX(), kClosedBoardDownY)));
}

void BoostTopPanel::RestaurantCloseEffectReset() {
    if (!closedBoard || !closedBoard->isVisible()) return;
    // A drop still in progress would otherwise go on pulling the board down after it has been put
    // back.
    closedBoard->stopAllActions();
    closedBoard->setVisible(false);
    closedBoard->setPosition(closedBoardX(), kClosedBoardUpY);
}

// Switches this layer's listener alone; other listeners go on receiving touches.
void BoostTopPanel::EnableTouch() { listener->setEnabled(true); }
void BoostTopPanel::DisableTouch() { listener->setEnabled(false); }

bool BoostTopPanel::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    // A hint waiting for a tap anywhere moves on at the touch's beginning.
    if (isHintAvailable && checkForHintTap(hint::kLevelTapAnywhere)) nextHintStep();
    // The touch has to be claimed here, or its move and end would not be delivered and no button
    // would work.
    return true;
}

void BoostTopPanel::onTouchesMoved(Touch*, Event*) {}

void BoostTopPanel::onTouchesEnded(Touch* touch, Event*) {
    // The release point decides, so a finger that slides onto a button before lifting still taps
    // it.
    touchPoint = convertTouchToNodeSpace(touch);
    // Covers the entry animation and the 0.3 second wait after a pause tap, so a quick second tap
    // cannot queue another pause screen.
    if (getNumberOfRunningActions() > 0) return;

    if (isTapped(this, pauseButton, touchPoint) && pauseButton->getNumberOfRunningActions() == 0 &&
        checkForHintTap(pauseButton->getIdentity())) {
        TapEffect(pauseButton);
        ButtonSound();
        if (PATopPanel* controller = findLevelController()) controller->HideServeDish();
        Action* open = Sequence::create(DelayTime::create(0.3f),
                                        CallFunc::create([this] { openPauseScreen(); }));
        // The tag lets update cancel this wait when a return from the background opens the pause
        // screen first.
        open->setTag(kPauseOpenActionTag);
        runAction(open);
        return;
    }
    tryBoosterButtons(touchPoint);
}

// Returns true once a button has acted on the tap. An empty lollipop or a dimmed locked button
// does nothing, and the search simply goes on.
bool BoostTopPanel::tryBoosterButtons(const Vec2& point) {
    for (int slot = 0; slot < 3; ++slot) {
        MSSprite* button = boosterButtons[slot];
        if (!isTapped(this, button, point) || !checkForHintTap(button->getIdentity())) continue;
        if (button->getOpacity() == 255) {
            Sound_CommonTap();
            TapEffect(button);
            // The opacity dates from the last refreshLbl, so the real count is checked again
            // before the booster is used. The hint step is offered the button either way.
            if (getBoosterCount(button->getTag()) >= 1) {
                IsBoosterUsedInPlayarea = true;
                if (levelController) levelController->useBooster(button->getTag(), button);
            }
            nextHintStep(button);
            return true;
        }
        // Reached with a dimmed button, meaning an empty stock. The level is paused before the
        // purchase opens, so no time is lost while the player decides.
        if (kButtonSlots[slot].buyable && button->getName() != "Lock") {
            if (levelController) {
                levelController->HideServeDish();
                levelController->PauseAllActivity();
            }
            Sound_CommonTap();
            TapEffect(button);
            // The purchase is given the pause screen's tag, the one that openPauseScreen and
            // update look for before opening a pause screen.
            openBoosterPurchase(this, kZPopup, kTagPauseScreen, buttonBoosters[slot]);
            return true;
        }
    }
    return false;
}

// The method shares its name with the free function it calls; the leading colons are needed
// because the member hides the other.
void BoostTopPanel::openPauseScreen() {
    // A return from the background may have paused the level meanwhile.
    if (getChildByTag(kTagPauseScreen)) return;
    if (PATopPanel* controller = findLevelController()) controller->PauseAllActivity();
    ::openPauseScreen(this, kZPopup, kTagPauseScreen);
}

void BoostTopPanel::update(float) {
    // A hint on screen or a child with the pause tag prevents a new screen; the flag is cleared
    // below in those cases too.
    if (!isHintAvailable && isAppComeFromBackground && !getChildByTag(kTagPauseScreen)) {
        // This screen stands for a pause tapped just before: that one must
        // not open a second screen once the player continues.
        stopActionByTag(kPauseOpenActionTag);
        if (levelController) {
            levelController->HideServeDish();
            levelController->PauseAllActivity();
        }
        ::openPauseScreen(this, kZPopup, kTagPauseScreen);
    }
    // Checked on each update, so a banner that turns up in the middle of a level is hidden as
    // well.
    if (BannerAdDisplay) demoClass::Hide_Banner();
    // A return from the background is handled once or forgotten, never kept.
    isAppComeFromBackground = false;
}
