#pragma once

#include <array>
#include <vector>

#include "core/boosters.h"
#include "core/ms_sprite.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/scene.h"

class PATopPanel;
class Walkthrough;

// The in-level overlay every truck scene adds right after the level
// controller (z-order 100, tag 1232): the pause button, the three in-level
// booster buttons, the marks of the start boosters, the event score icons and
// the "CLOSED" board. It also runs the start of every level: the start-booster
// entry animation, the goal popup and, once that has closed, the controller's
// start; and it owns the level-start hints and booster tutorials.
class BoostTopPanel : public engine::Layer {
public:
    // The in-level booster of each button slot, left to right.
    static constexpr std::array<int, 3> kButtonBoosters{kBoosterLollipop, kBoosterServeAll,
                                                        kBoosterMagicDish};
    // The start boosters that get a mark, in mark order.
    static constexpr std::array<int, 3> kMarkBoosters{kBoosterInstantCooking, kBoosterNoBurning,
                                                      kBoosterDoubleCoins};

    ENGINE_CREATE_FUNC(BoostTopPanel);
    static engine::Scene* createScene();
    bool init() override;
    void update(float dt) override;

    void createBoosterPanel();
    void StartingHint(float dt);
    void BoosterEntry(float dt);
    void callStartView();
    void refreshLbl();
    void ResumeAll();
    void PauseAll();
    void useBooster(int id, engine::Node* button);
    engine::Vec2 getBoosterPosition(int id) const;
    void setTRMTargetScore();
    void setBPETargetScore();
    void setMEventItemScore(int item);
    void RestaurantCloseEffect();
    void RestaurantCloseEffectReset();
    void EnableTouch();
    void DisableTouch();

    // Level-start hints and booster tutorials.
    void CheckForBoostHint();
    // The tutorial's next step; with `tapped`, only when it is the button
    // the step points at.
    void nextHintStep();
    void nextHintStep(MSSprite* tapped);

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    // What tests and the controller look at.
    PATopPanel* getLevelController() const { return levelController; }
    engine::Layer* getPanelLayer() const { return panelLayer; }
    MSSprite* getPauseButton() const { return pauseButton; }
    MSSprite* getBoosterButton(int slot) const { return boosterButtons[slot]; }
    engine::Label* getCountLabel(int slot) const { return countLabels[slot]; }
    MSSprite* getMark(int index) const { return marks[index]; }
    MSSprite* getClosedBoard() const { return closedBoard; }
    MSSprite* getTournamentIcon() const { return tournamentIcon; }
    MSSprite* getFlowerIcon() const { return flowerIcon; }
    MSSprite* getCandyIcon() const { return candyIcon; }
    engine::Label* getTournamentLabel() const { return tournamentLabel; }
    engine::Label* getFlowerLabel() const { return flowerLabel; }
    engine::Label* getCandyLabel() const { return candyLabel; }
    Walkthrough* getTutorialOverlay() const { return tutorialOverlay; }
    int getTutorialStep() const { return tutorialStep; }

private:
    void buildBoosterButtons();
    MSSprite* buildEventIcon(const std::string& picture, float x, int score,
                             const engine::Color3B& color, engine::Label*& label);
    void buildClosedBoard();
    void playEntryAnimation(const std::vector<int>& enabled);
    void openGoalPopup();
    void openPauseScreen();
    bool tryBoosterButtons(const engine::Vec2& point);
    PATopPanel* findLevelController() const;
    void showLevelStartHint();
    void showGoalHint(int kind);
    void stageSeat(int seat);
    void endBoosterTutorial();

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
    engine::Vec2 touchPoint;
    engine::Layer* panelLayer = nullptr;
    MSSprite* pauseButton = nullptr;
    std::vector<int> markBoosters;
    std::vector<int> enabledBoosters;
    std::vector<MSSprite*> marks;
    std::array<MSSprite*, 3> boosterButtons{};
    std::array<engine::Label*, 3> countLabels{};
    std::vector<int> buttonBoosters;
    MSSprite* candyIcon = nullptr;
    engine::Label* candyLabel = nullptr;
    MSSprite* closedBoard = nullptr;
    MSSprite* flowerIcon = nullptr;
    engine::Label* flowerLabel = nullptr;
    MSSprite* tournamentIcon = nullptr;
    engine::Label* tournamentLabel = nullptr;
    PATopPanel* levelController = nullptr;
    Walkthrough* tutorialOverlay = nullptr;
    int tutorialStep = 0;
};
