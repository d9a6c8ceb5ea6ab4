#pragma once

#include <array>
#include <memory>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "minigames/minigame_board.h"

// One food-carnival level in a scene of its own: customers rise into four
// seats thinking of two foods each; a tap on a plate's food serves it, a
// wrong tap costs two seconds. Won when every customer of the level is
// served, lost when the clock runs out first.
class MiniGame_PlayArea : public PopupBase {
public:
    ENGINE_CREATE_FUNC(MiniGame_PlayArea);
    static engine::Scene* createScene() { return createPopupScene<MiniGame_PlayArea>(); }
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    static constexpr int kResultTag = 8862;
    static constexpr int kAppearTag = 123;
    // The closing action of a served customer's bubble.
    static constexpr int kBubbleCloseTag = 8666;
    // The 2 s marker a served thought food carries.
    static constexpr int kServedMarkerTag = 111;

    const MiniGameBoard& board() const { return *board_; }
    MSSprite* food(int plate) const { return foods[plate]; }
    // Thought-food slot j (0..2) of character k's bubble.
    MSSprite* thoughtFood(int character, int slot) const { return thoughtFoods[character][slot]; }
    // The plate showing a food kind, -1 when none shown does.
    int plateOf(int kind) const;
    engine::Label* timeLabel() const { return timeText; }
    engine::Label* servedLabel() const { return servedText; }
    bool isOver() const { return over; }
    bool tutorialShown() const { return tutorialStep >= 0; }

private:
    void CreateCharacter();
    void CreateTopPanel();
    void CreateBase();
    void startSchedule();
    void IncreaseFoodInPanel();
    void SwipeTimerStart();
    void whichCharacterCome();
    void StartTimer();
    void showThoughts(int character);
    void characterGoEffect(int character);
    void CheckGameCompleteOrFailed(bool won);
    void showTalkingPopup(const std::string& text);
    void hideTutorial();
    void updateTimeLabel();

    std::unique_ptr<MiniGameBoard> board_;
    engine::Layer* counter = nullptr;
    engine::Layer* characters = nullptr;
    std::array<MSSprite*, MiniGameBoard::kPlates> plates{};
    std::array<MSSprite*, MiniGameBoard::kPlates> foods{};
    std::array<engine::Layer*, MiniGameBoard::kCharacters + 1> people{};
    std::array<MSSprite*, MiniGameBoard::kCharacters + 1> bubbles{};
    std::array<std::array<MSSprite*, 3>, MiniGameBoard::kCharacters + 1> thoughtFoods{};
    engine::ProgressTimer* servedBar = nullptr;
    engine::Label* servedText = nullptr;
    engine::Label* timeText = nullptr;
    MSSprite* shuffleClock = nullptr;
    engine::Label* shuffleText = nullptr;
    MSSprite* tutorialDim = nullptr;
    MSSprite* speech = nullptr;
    engine::Label* speechText = nullptr;
    engine::Label* tapToContinue = nullptr;
    engine::Label* skip = nullptr;
    int tutorialStep = -1;
    int elapsed = 0;
    bool over = false;
};
