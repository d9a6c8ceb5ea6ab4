/*
 * Runs one level as a scene: board_ holds the rules and the sprites mirror it. init() builds the
 * pieces up front, then either shows the tutorial or starts a one-second tick that shuffles and
 * reveals plates, seats customers and runs the clock. A tap asks the board whom the food serves
 * and plays the matching animation; a fully served customer leaves 1.3 s later, and a win is
 * noticed at that departure. The foods array must stay in the board's plate order, because a tap
 * finds the sprite first and then asks the board for its kind. The first result sets over, which
 * blocks later arrivals, taps and results.
 */
#include "minigames/minigame_play_area.h"

#include <cstdio>

#include "bridge/demo_class.h"
#include "core/custom_actions.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/skeleton.h"
#include "minigames/minigame_complete_popup.h"
#include "minigames/minigame_failed_popup.h"
#include "minigames/minigame_keys.h"
#include "minigames/minigame_progress.h"

using namespace engine;

namespace {

// clang-format off
constexpr Vec2 kPlatePos[MiniGameBoard::kPlates] = {
    {498, 217}, {637, 217}, {498, 67}, {637, 67},
    {359, 217}, {776, 217}, {359, 67}, {776, 67},
    {220, 217}, {916, 217}, {220, 67}, {916, 67},
    {82, 217},  {1056, 217}, {82, 67}, {1056, 67},
};
// Characters are numbered from 1, so character k uses entry k - 1.
constexpr const char* kSkeletons[MiniGameBoard::kCharacters] = {
    "john", "lilly", "Shally", "Twisha", "Witch", "Wizard_Ani"};
// clang-format on
constexpr float kSeatX[MiniGameBoard::kSeats + 1] = {0, 595, 345, 95, -155};
// A bubble's thought-food slots, top to bottom.
constexpr std::array<Vec2, 3> kThoughtSlots{{{75, 150}, {75, 100}, {75, 30}}};
// A customer waits this long below the screen, then takes kMoveSeconds to rise; the bubble starts
// to open 1.0 s after the arrival.
constexpr float kRiseDelay = 0.5f;
constexpr float kMoveSeconds = 0.5f;
constexpr Color4B kPanelText{151, 44, 147, 255};

// Kinds count from 0 and picture files from 1, so kind 0 loads MGP_FoodIem_1.png.
std::string foodPicture(int kind) {
    char name[40];
    std::snprintf(name, sizeof name, "MGP_FoodIem_%d.png", kind + 1);
    return name;
}

// Minutes and seconds, two digits each: 125 gives 02:05. A wrong tap can push the time below zero,
// which is shown as 00:00.
std::string clockText(int seconds) {
    char text[16];
    if (seconds < 0) seconds = 0;
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace

bool MiniGame_PlayArea::init() {
    if (!PopupBase::init("MiniGame_PlayArea")) return false;
    setPositionX(WidthAdjust);
    // A level outside 1..MiniGameTotalLevels falls back to level 1, so the customer formula gets a
    // valid level.
    const int level = MiniGameCurrentLevel >= 1 && MiniGameCurrentLevel <= MiniGameTotalLevels
                          ? MiniGameCurrentLevel
                          : 1;
    // The board has to exist before the Create methods run: the top panel reads its customer count
    // and time, and the base reads the kind on each plate.
    board_ = std::make_unique<MiniGameBoard>(miniGameLevelCustomers(level));
    store::setInt(keys::kMiniGameStartTimeSeconds, board_->secondsLeft());
    createTPSprite(this, "MGP_BG.png", {568, 320}, 1);
    CreateCharacter();
    CreateTopPanel();
    CreateBase();
    // The tutorial pieces sit at z-order 70, above the playing layers at 1 and the flying foods at
    // 10, but below the result popup at 10000.
    tutorialDim = createTPSprite(this, "Complete_PopupBg.png", {568, 320}, 70);
    tutorialDim->setVisible(false);
    // Parked off the screen rather than hidden; showTalkingPopup() moves it to the middle and
    // hideTutorial() sends it back.
    speech = createTPSprite(this, "HintPopup.png", style::kOffScreen, 70);
    const Size ss = speech->getContentSize();
    if (auto* chef =
            SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas")) {
        chef->setPosition({72, -5});
        chef->setAnimation(0, "Idle", false);
        speech->addChild(chef, 2);
    }
    speechText = createLabelTTF(speech, "", style::kTextFont, 60, {350, 170},
                                {ss.width / 2 + 60, ss.height / 2}, {26, 26, 26, 255}, 0);
    tapToContinue = createLabelTTF(this, "Tap anywhere to continue", style::kTextFont, 25,
                                   {400, 30}, {568, 130}, style::kWhite, 0);
    tapToContinue->enableOutline(style::kBlack, 2);
    skip =
        createLabelTTF(this, "Skip", style::kTextFont, 25, {100, 30}, {918, 100}, style::kWhite, 0);
    skip->enableOutline(style::kBlack, 2);
    tapToContinue->setLocalZOrder(70);
    skip->setLocalZOrder(70);
    tapToContinue->setVisible(false);
    skip->setVisible(false);
    // With the tutorial on, the tick is not started here but in hideTutorial(), so reading the
    // hints costs no playing time.
    if (isMiniGameHintRunning) {
        tutorialStep = 0;
        showTalkingPopup("Tap on food to serve customer");
    } else {
        startSchedule();
    }
    if (!isIphone5) setScaleY(0.75f);
    // Repeated every half second for as long as the scene runs, so the hiding does not depend on
    // one call made at the right moment.
    schedule([](float) { demoClass::Hide_Banner(); }, 0.5f, "MiniGameBanner");
    return true;
}

// Builds each character once, below and left of the screen; whichCharacterCome() reuses the same
// layer, bubble and foods for each visit. Entry 0 of the arrays stays null because the board uses
// 0 for no character.
void MiniGame_PlayArea::CreateCharacter() {
    MiniGameServedCharacter = 0;
    characters = Layer::create();
    addChild(characters, 1);
    for (int k = 1; k <= MiniGameBoard::kCharacters; ++k) {
        Layer* person = Layer::create();
        person->setPosition({-800, -400});
        characters->addChild(person, 0);
        people[k] = person;
        const std::string name = kSkeletons[k - 1];
        // If the skeleton cannot be loaded, the character still gets its layer and bubble, so the
        // code that indexes people and bubbles by k keeps working.
        if (auto* figure = SkeletonAnimation::createWithFile(name + ".skel", name + ".atlas", 1)) {
            figure->setScale(0.86f);
            figure->setPosition({276, 589});
            figure->setAnimation(1, "Idle", true);
            person->addChild(figure, 0);
        }
        MSSprite* bubble = createTPSprite(person, "MGP_Character_Popup.png", {312, 595}, 10);
        // Scaling pivots on the left edge, four fifths of the way up, so the bubble opens and
        // closes from that point instead of from its centre.
        bubble->setAnchorPoint({0, 0.8f});
        bubble->setScale(0);
        bubbles[k] = bubble;
        // Three empty slots; a customer's two foods take the top and bottom
        // ones as they are thought of (showThoughts).
        for (std::size_t j = 0; j < kThoughtSlots.size(); ++j) {
            MSSprite* food = MSSprite::create();
            food->setPosition(kThoughtSlots[j]);
            food->setScale(0);
            bubble->addChild(food, 1);
            thoughtFoods[k][j] = food;
        }
    }
}

void MiniGame_PlayArea::CreateTopPanel() {
    Layer* top = Layer::create();
    top->setPositionY(HeightAdjust + IPAD_ADJUST);
    addChild(top, 1);
    MSSprite* score = createTPSprite(top, "MGP_Score_Panle.png", {635, 640}, 0);
    score->setAnchorPoint({0.5f, 1});
    MSSprite* back = createTPSprite(top, "MGP_Score_ProgressBack.png", {665, 618}, 1);
    const Size bs = back->getContentSize();
    servedBar = ProgressTimer::create(MSSprite::create("MGP_Score_Progress.png"));
    // The bar may be missing; the serving code tests servedBar again before it animates it.
    if (servedBar) {
        servedBar->setType(ProgressTimer::Type::BAR);
        // Midpoint x 0 with a change rate along x only makes the bar fill from left to right.
        servedBar->setMidpoint({0, 0.5f});
        servedBar->setBarChangeRate({1, 0});
        servedBar->setPosition({bs.width / 2, bs.height / 2});
        servedBar->setPercentage(0);
        back->addChild(servedBar, 0);
    }
    createTPSprite(back, "MGP_Score_Customer.png", {-3, 11}, 1);
    servedText = createLabelTTF(top, "0/" + std::to_string(board_->customers()), style::kTextFont,
                                25, {76, 30}, {824, 618}, kPanelText, 0);
    MSSprite* clock = createTPSprite(score, "MGP_Score_Clock.png", {78, 40}, 1);
    timeText = createLabelTTF(clock, clockText(board_->secondsLeft()), style::kTextFont, 25,
                              {62, 28}, {68, 20}, kPanelText, 0);
}

// Creates the plates and foods for the whole counter at once, hidden. IncreaseFoodInPanel() later
// only switches on those the board has revealed.
void MiniGame_PlayArea::CreateBase() {
    counter = Layer::create();
    // Named so that a tap can pick a plate's food apart from the same food
    // in a thought bubble.
    counter->setName("counter");
    addChild(counter, 1);
    createTPSprite(counter, "MGP_Base.png", {568, 320}, 0);
    for (int i = 0; i < MiniGameBoard::kPlates; ++i) {
        plates[i] = createTPSprite(counter, "MGP_Food_Plate.png", kPlatePos[i], 1);
        plates[i]->setVisible(false);
        foods[i] = createTPSprite(counter, foodPicture(board_->plateKind(i)), kPlatePos[i], 2);
        foods[i]->setAnchorPoint({0.5f, 0.2f});
        // The tag carries the food's kind. It stays right through a shuffle, because the sprite
        // moves together with its kind.
        foods[i]->setTag(board_->plateKind(i));
        foods[i]->setVisible(false);
    }
    shuffleClock = createTPSprite(counter, "MGP_Base_Clock.png", {80, 335}, 3);
    shuffleClock->setAnchorPoint({0.5f, 0});
    shuffleClock->setVisible(false);
    const Size cs = shuffleClock->getContentSize();
    createTPSprite(shuffleClock, "MGP_Base_ClockIcon.png", {cs.width / 2, cs.height / 2}, 1);
    shuffleText = createLabelTTF(shuffleClock, "07", "ASTRII.ttf", 50, {80, 50}, {89, 32},
                                 {82, 191, 253, 255}, 0);
}

// Reveals the first plates and tries to seat a customer at once, so the player does not face an
// empty counter for the first second.
void MiniGame_PlayArea::startSchedule() {
    IncreaseFoodInPanel();
    whichCharacterCome();
    schedule(
        [this](float) {
            // Counts ticks, that is, seconds of play, and starts only after the tutorial. The
            // clock comes last in the tick because it may unschedule it.
            ++elapsed;
            if (elapsed >= MiniGameBoard::kShuffleStart) SwipeTimerStart();
            if (elapsed % 10 == 0) IncreaseFoodInPanel();
            whichCharacterCome();
            StartTimer();
        },
        1.0f, "MiniGameTick");
}

// Compares the number of visible plates before and after the reveal and animates just the new
// ones. When the board has no more to reveal, the loop does not run.
void MiniGame_PlayArea::IncreaseFoodInPanel() {
    const int before = board_->visiblePlates();
    board_->revealPlates();
    for (int i = before; i < board_->visiblePlates(); ++i) {
        plates[i]->setVisible(true);
        MSSprite* food = foods[i];
        food->setVisible(true);
        food->setOpacity(0);
        // The food starts 25 units above its plate and drops onto it while fading in.
        food->setPosition(kPlatePos[i] + Vec2(0, 25));
        Action* appear =
            Spawn::create(FadeIn::create(0.2f), MoveTo::create(0.2f, kPlatePos[i]), nullptr);
        // While an action with this tag runs, onTouchesBegan() ignores the food, so it cannot be
        // served before it has landed.
        appear->setTag(kAppearTag);
        food->runAction(appear);
    }
}

// Called once a second from kShuffleStart on. It updates the countdown on each call, but moves
// foods only when shuffleTick() reports a shuffle and fills in the four plate numbers.
void MiniGame_PlayArea::SwipeTimerStart() {
    shuffleClock->setVisible(true);
    std::array<int, 4> moved{};
    const bool shuffled = board_->shuffleTick(&moved);
    char text[8];
    std::snprintf(text, sizeof text, "%.2d", board_->shuffleCountdown());
    shuffleText->setString(text);
    if (!shuffled) return;
    // The sprites follow the kinds: each takes its new plate's place.
    std::array<MSSprite*, MiniGameBoard::kPlates> next = foods;
    // Plates trade in two pairs, 0 with 2 and 1 with 3 of the moved list. With moved {0, 5, 2, 7},
    // plates 0 and 2 swap sprites, and so do 5 and 7. Reading from foods while writing to next
    // keeps a sprite from being overwritten before it is used. The pairing has to match the
    // board's own, or a plate would show one food and serve another.
    next[moved[2]] = foods[moved[0]];
    next[moved[3]] = foods[moved[1]];
    next[moved[0]] = foods[moved[2]];
    next[moved[1]] = foods[moved[3]];
    foods = next;
    for (int i : moved) {
        MSSprite* food = foods[i];
        food->stopAllActions();
        // The food narrows to nothing, jumps to its new plate while it has no width, then widens
        // again.
        Action* swap = Sequence::create(ScaleTo::create(0.2f, 0, 1), Place::create(kPlatePos[i]),
                                        ScaleTo::create(0.2f, 1, 1), nullptr);
        // The same tag as for appearing, so the food takes no taps during the 0.4 s of the swap.
        swap->setTag(kAppearTag);
        food->runAction(swap);
    }
}

void MiniGame_PlayArea::whichCharacterCome() {
    if (over) return;
    const int k = board_->arrivalTick();
    // 0 means that nobody arrives on this tick.
    if (k == 0) return;
    const float x = kSeatX[board_->seatOf(k)];
    Layer* person = people[k];
    // The layer is reused, so an action left from the last visit would pull the newcomer away from
    // the seat.
    person->stopAllActions();
    person->setPosition({x, -400});
    bubbles[k]->setScale(0);
    // The last visit ended with the bubble hidden; scale alone would not bring it back.
    bubbles[k]->setVisible(true);
    showThoughts(k);
    // The customer waits 0.5 s, rises for 0.5 s and the bubble opens in 0.15 s. Only then, about
    // 1.15 s after the arrival, is the board told that the customer is ready. On reaching the seat
    // the layer takes the seat number as its z-order, which settles who overlaps whom.
    person->runAction(Sequence::create(
        DelayTime::create(kRiseDelay), MoveTo::create(kMoveSeconds, Vec2(x, -60)),
        ZorderLocalAction::create(unsigned(board_->seatOf(k))), CallFunc::create([this, k] {
            bubbles[k]->runAction(
                Sequence::create(ScaleTo::create(0.15f, 1),
                                 CallFunc::create([this, k] { board_->setReady(k); }), nullptr));
        }),
        nullptr));
}

// Clears what the last visit left on the three slots, then fills slots 0 and 1 with the customer's
// two foods. Slot 2 stays at scale 0.
void MiniGame_PlayArea::showThoughts(int k) {
    const auto kinds = board_->thoughts(k);
    for (MSSprite* food : thoughtFoods[k]) {
        // Also drops the 2 s served marker, which can outlast the 1.3 s a served customer stays.
        food->stopAllActions();
        food->setScale(0);
        food->setVisible(true);
        food->removeAllChildren();
    }
    for (int j = 0; j < 2; ++j) {
        MSSprite* food = thoughtFoods[k][j];
        // A negative kind means there is no food for this place, and its slot stays hidden.
        food->setVisible(kinds[j] >= 0);
        if (kinds[j] < 0) continue;
        food->setTexture(foodPicture(kinds[j]));
        food->setTag(kinds[j]);
        food->setScale(0.7f);
        food->setOpacity(255);
        // Overrides the starting slot positions: the first food goes to height 160, the second to
        // 40.
        food->setPosition({75, j == 0 ? 160.0f : 40.0f});
    }
}

// Frees the seat on the board and sends the character down out of view. It runs 1.3 s after the
// last food was served, once the bubble has closed.
void MiniGame_PlayArea::characterGoEffect(int k) {
    // Read before leave(), because the way down still needs the seat's x after the board has let
    // the character go.
    const int seat = board_->seatOf(k);
    board_->leave(k);
    // Ends the closing action from onTouchesBegan(), whose 3 s tail would otherwise still run when
    // the character comes back.
    bubbles[k]->stopAllActions();
    bubbles[k]->setScale(0);
    Layer* person = people[k];
    person->stopAllActions();
    person->runAction(Sequence::create(DelayTime::create(0.3f), ZorderLocalAction::create(0),
                                       MoveTo::create(kMoveSeconds, Vec2(kSeatX[seat], -400)),
                                       nullptr));
    // The win is checked on departure rather than on serving, so the last customer's bubble can
    // close first.
    if (board_->won()) CheckGameCompleteOrFailed(true);
}

// The store and the label are written together so that they hold the same time.
void MiniGame_PlayArea::updateTimeLabel() {
    store::setInt(keys::kMiniGameStartTimeSeconds, board_->secondsLeft());
    timeText->setString(clockText(board_->secondsLeft()));
}

void MiniGame_PlayArea::StartTimer() {
    if (over) return;
    // True once the time is up. The label is refreshed before the test, so the last second is
    // shown as well.
    const bool up = board_->clockTick();
    updateTimeLabel();
    if (!up) return;
    unschedule("MiniGameTick");
    Touch_Method(1.0f);
    // won() is asked when the second has passed, not now, so a customer still on the way out can
    // count.
    runAction(Sequence::create(
        DelayTime::create(1.0f),
        CallFunc::create([this] { CheckGameCompleteOrFailed(board_->won()); }), nullptr));
}

// Several delayed checks can be under way at once, from the clock, a wrong tap or a departing
// customer. The first one to arrive decides the result and the rest return at once.
void MiniGame_PlayArea::CheckGameCompleteOrFailed(bool won) {
    if (over) return;
    over = true;
    unschedule("MiniGameTick");
    runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([this, won] {
                                   // The casts give both branches the common type Node*, which the
                                   // conditional needs.
                                   Node* result =
                                       won ? static_cast<Node*>(MiniGame_CompletePopup::create())
                                           : static_cast<Node*>(MiniGame_FailedPopup::create());
                                   if (result) addChild(result, 10000, kResultTag);
                               }),
                               nullptr));
}

// Searches the visible plates only, so a kind that lies on a plate not yet revealed gives -1.
int MiniGame_PlayArea::plateOf(int kind) const {
    for (int i = 0; i < board_->visiblePlates(); ++i)
        if (board_->plateKind(i) == kind) return i;
    return -1;
}

// Used for each tutorial text. The dim fades in from clear again and the bubble grows again from
// nothing, so a change of text is noticed.
void MiniGame_PlayArea::showTalkingPopup(const std::string& text) {
    tutorialDim->setVisible(true);
    tutorialDim->setOpacity(0);
    tutorialDim->runAction(FadeTo::create(0.2f, 250));
    speechText->setString(MultiLanguage(text));
    speech->stopAllActions();
    speech->setScale(0);
    speech->setPosition({568, 320});
    speech->runAction(Spawn::create(ScaleTo::create(0.1f, 1), FadeTo::create(0.1f, 255), nullptr));
    tapToContinue->setVisible(true);
    skip->setVisible(true);
    Touch_Method(0.5f);
}

void MiniGame_PlayArea::hideTutorial() {
    tutorialDim->setVisible(false);
    speech->setPosition(style::kOffScreen);
    tapToContinue->setVisible(false);
    skip->setVisible(false);
    // -1 marks the tutorial as finished. It keeps this method from running a second time and
    // scheduling the tick twice.
    tutorialStep = -1;
    // Cleared so that the next level starts without the tutorial.
    isMiniGameHintRunning = false;
    Touch_Method(0.5f);
    startSchedule();
}

bool MiniGame_PlayArea::onTouchesBegan(Touch* touch, Event* event) {
    // Goes first because touchPoint_, used by the tests below, is not set in this method.
    PopupBase::onTouchesBegan(touch, event);
    if (over) return false;
    if (tutorialStep >= 0) {
        // init() showed the first text at step 0. The first tap shows the penalty text, the second
        // the shuffle text, and the third closes the tutorial; a tap on Skip closes it at any
        // step.
        if (isTapped(this, skip, touchPoint_) || tutorialStep == 2) {
            hideTutorial();
        } else {
            showTalkingPopup(tutorialStep == 0 ? "Wrong tap costs 2 sec!"
                                               : "4 Food will change position in every 7 seconds "
                                                 "after 60 seconds!");
            ++tutorialStep;
        }
        // The same tap goes on to the foods: one under it is served.
    }
    for (int i = 0; i < board_->visiblePlates(); ++i) {
        MSSprite* food = foods[i];
        // Foods that are hidden, appearing or being swapped are passed over. That includes the
        // foods hideTutorial() has just revealed, as their appear action is already running.
        if (!food->isVisible() || food->getActionByTag(kAppearTag) ||
            !isTapped(this, food, touchPoint_))
            continue;
        ButtonSound();
        // A quick second tap may catch the food in the middle of its squash; stopping it and
        // restoring full scale keeps it from staying distorted.
        food->stopAllActions();
        food->setScale(1.0f);
        TapEffect(food);
        const int kind = board_->plateKind(i);
        const MiniGameBoard::Serve s = board_->serve(kind);
        // Character 0 means that no customer took this food: a wrong tap.
        if (s.character == 0) {
            MSSprite* minus = createTPSprite(this, "MGP_ScoreDec.png", {345, 348}, 10);
            minus->setScale(2.0f);
            // The penalty picture flies to the clock in one second, shrinking from 2.0 to 0.8. Its
            // target is converted from the label's space to this node's, because it is a child of
            // the scene.
            minus->runAction(Sequence::create(
                Spawn::create(MoveTo::create(1.0f, convertToNodeSpace(
                                                       timeText->convertToWorldSpace(Vec2::ZERO))),
                              ScaleTo::create(1.0f, 0.8f), nullptr),
                RemoveSelf::create(), nullptr));
            // The penalty has changed the time between two ticks, so the label is refreshed now.
            updateTimeLabel();
            // The penalty used up the time. The level ends as in StartTimer(): tick stopped,
            // result decided a second later.
            if (board_->secondsLeft() <= 0) {
                board_->clockTick();
                unschedule("MiniGameTick");
                Touch_Method(1.0f);
                runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] {
                                               CheckGameCompleteOrFailed(board_->won());
                                           }),
                                           nullptr));
            }
            continue;
        }
        MSSprite* thought = thoughtFoods[s.character][s.thought];
        // The thought lies in the bubble's space and the copy in the scene's, so the position goes
        // through world space.
        const Vec2 end =
            convertToNodeSpace(thought->getParent()->convertToWorldSpace(thought->getPosition()));
        // A copy makes the flight while the plate keeps its own food, which can be served again.
        MSSprite* copy = createTPSprite(
            this, foodPicture(kind),
            convertToNodeSpace(food->getParent()->convertToWorldSpace(food->getPosition())), 10);
        copy->runAction(Sequence::create(
            Spawn::create(MoveTo::create(0.2f, end), ScaleTo::create(0.2f, 1.0f), nullptr),
            RemoveSelf::create(), nullptr));
        // Marked as served for 2 s and hidden after 0.5 s; it swells to 1.4
        // times its 0.7 and back, the bubble squashes, and the food drops to
        // nothing with its children gone.
        Action* marker = DelayTime::create(2.0f);
        // The delay changes nothing on screen; it exists to carry this tag for 2 s.
        marker->setTag(kServedMarkerTag);
        thought->runAction(marker);
        thought->runAction(Sequence::create(DelayTime::create(0.5f), Hide::create(), nullptr));
        MSSprite* bubble = bubbles[s.character];
        thought->runAction(Sequence::create(ScaleTo::create(0.15f, 0.98f),
                                            ScaleTo::create(0.15f, 0.7f),
                                            CallFunc::create([bubble, thought] {
                                                TapEffect(bubble);
                                                thought->removeAllChildren();
                                            }),
                                            ScaleTo::create(0, 0), nullptr));
        // -1 matches no food kind, so a search by tag no longer finds the served food.
        thought->setTag(-1);
        thought->setName("-1");
        if (!s.done) {
            const int other = 1 - s.thought;
            // One food is left. After the served one has vanished it slides to height 100, halfway
            // between 160 and 40.
            thoughtFoods[s.character][other]->runAction(Sequence::create(
                DelayTime::create(0.7f), MoveTo::create(0.1f, Vec2(75, 100)), nullptr));
            continue;
        }
        MiniGameServedCharacter = board_->served();
        // Multiplying by 100.0f first keeps the division in floating point: 10 of 25 customers
        // gives 40 percent.
        if (servedBar)
            servedBar->runAction(
                ProgressTo::create(0.05f, 100.0f * board_->served() / board_->customers()));
        servedText->setString(std::to_string(board_->served()) + "/" +
                              std::to_string(board_->customers()));
        const int k = s.character;
        // The bubble starts to close after 0.7 s, when the food has landed and been eaten, and the
        // customer leaves at 1.3 s.
        people[k]->runAction(Sequence::create(
            DelayTime::create(0.7f), CallFunc::create([this, k] {
                bubbles[k]->runAction(
                    Sequence::create(ScaleTo::create(0.2f, 0), Hide::create(), nullptr));
            }),
            DelayTime::create(0.6f), CallFunc::create([this, k] { characterGoEffect(k); }),
            nullptr));
        // Its long tail keeps the closing tag on the bubble until characterGoEffect() stops all
        // the bubble's actions.
        Action* closing = Sequence::create(DelayTime::create(0.9f),
                                           EaseBackInOut::create(ScaleTo::create(0.3f, 0)),
                                           DelayTime::create(3.0f), nullptr);
        closing->setTag(kBubbleCloseTag);
        bubbles[k]->runAction(closing);
    }
    return true;
}
