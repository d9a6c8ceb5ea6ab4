#pragma once

#include <array>
#include <functional>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"

class CustPopup;
class CustomerLayer;

// Node tags on the truck layer the level controller creates or looks for.
constexpr int kTagLevelController = 1231;
constexpr int kTagBoosterBar = 1232;
constexpr int kTagWalkthrough = 1233;
constexpr int kTagFailScreen = 1234;
constexpr int kTagResultPopup = 1236;
constexpr int kTagPauseScreen = 1242;

// The level controller every truck scene hosts (z-order 9, tag 1231): the top
// panel with goals, remaining customers or seconds and the combo meter, the
// four order slots and the customers, customer arrival and the level clock,
// serving, coins, tips and combos, in-level boosters and the level's end.
class PATopPanel : public engine::Layer {
public:
    struct ActCoin {
        int recipe = 0;
        int coin = 0;
    };
    static constexpr int kSlots = 4;
    static constexpr int kScriptedCustomers = 50;
    static constexpr int kPool = 10;
    static constexpr int kDishIcons = 15;

    ENGINE_CREATE_FUNC(PATopPanel);
    static engine::Scene* createScene();
    bool init() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    void EnableTouch();
    void DisableTouch();

    // --- Goals and the top panel ----------------------------------------
    bool IncreaseGoalCount(int kind, int amount);
    void IncCustomerTarget(int n);
    void updateTargetLbl(bool bounce);
    int getActivityCoinLocal(int recipe) const;

    int getTotalDishServed() const { return dishesServed; }
    int getTotalLikeServed() const { return goalProgress; }
    float getProgressPercentage() const;
    int getEarnCoin() const { return earnedCoins; }
    int getEarnTotalCoin() const { return earnedCoins; }
    int getEarnTips() const { return earnedTips; }
    int getEarnCombo() const { return comboCoins; }
    int getRemainningSeconds() const { return levelLimit - limitCount; }
    engine::Vec2 getTargetPosition() const;
    engine::Vec2 getTargetPosition(int unused) const;
    engine::Vec2 getTarget3Position() const;
    engine::Vec2 getPopupPOS(int slot) const;

    // --- Arrival, patience and the level clock --------------------------
    void StartView();
    void PAHintOverCallback();
    void StartCustEntry();
    void getCustReady();
    void callGenerateCust();
    void callGenerateCustDirect(int slot);
    int getEmptySpace() const;
    void ActivateTimer();
    void Timer();
    void IncreaseCustomerCount();
    bool isCustomerFinish() const;
    void removeCustomer(int slot);
    void changeMood(int slot, int mood);
    void startCustProgressAftrerHint();
    void DecCustPogressBy(int slot, float points);
    void PauseCustPogress(int slot);

    // --- Serving, coins, tips and combos -------------------------------
    // Serves the dish to the least patient customer who ordered it; false when
    // nobody did. A customer it finishes has their like counted 1 s on by an
    // action of likeTimer (the kitchen that served, so the count waits while
    // that kitchen is paused; the controller itself when null).
    bool ServeCustomer(MSSprite* dish, engine::Node* likeTimer);
    void DishCollect(const engine::Vec2& from, int n);
    void addCombo(const engine::Vec2& from, const engine::Vec2& slot);
    void CoinCollect(const engine::Vec2& from, int coins, int tips);
    void AddServeParticle(const engine::Vec2& from, const engine::Vec2& to, int slot);
    void AddAppriciationText(const engine::Vec2& at);
    void TipsCoinAddEffect(engine::Node* from, double amount);
    void DecCoin(int n);

    // --- Level end, pause and resume -------------------------------------
    void checkLevelDone();
    void LevelDone();
    void SpecialTargetFail(const engine::Vec2& position, bool hintOnly);
    void ResumeAfterExtraChance();
    // How many times the level has failed so far; a continue does not lower
    // it. A report of a broken rule that waits on an animation keeps the
    // count it saw and is dropped when the count has moved meanwhile.
    int failureCount() const { return failures; }
    void PauseAllActivity();
    void ResumeAllActivity();
    static void pauseRecursive(engine::Node* node, bool pause);
    void stopTimer();
    void HideServeDish();

    // --- In-level boosters ------------------------------------------------
    void useBooster(int boosterId, engine::Node* button);

    // --- State the booster bar, tutorials and tests read ---------------
    CustPopup* getCustPopup(int slot) const { return custPopups[slot]; }
    CustomerLayer* getCustomerLayer() const { return customerLayer; }
    const std::array<int, kSlots>& getFillOrder() const { return fillOrder; }
    int getGoalProgress() const { return goalProgress; }
    int getGoalTarget() const { return goalTarget; }
    int getLevelLimit() const { return levelLimit; }
    int getLimitCount() const { return limitCount; }
    int getSpawnedCount() const { return spawnedCount; }
    int getNextOrderIndex() const { return nextOrderIndex; }
    int getCustomersDone() const { return customersDone; }
    int getComboCount() const { return comboCount; }
    int getBestCombo() const { return bestCombo; }
    bool isTimeOver() const { return timeOver; }
    bool isAllCustomersDone() const { return allCustomersDone; }
    bool isGoalReached() const { return goalReached; }
    engine::Label* getGoalLabel() const { return goalLabel; }
    engine::Label* getLimitLabel() const { return limitLabel; }
    MSSprite* getGoalIcon() const { return goalIcon; }
    MSSprite* getLimitIcon() const { return limitIcon; }
    MSSprite* getRestrictionIcon() const { return restrictionIcon; }
    MSSprite* getPanelBg() const { return panelBg; }
    engine::ProgressTimer* getGoalBar() const { return goalBar; }
    engine::ProgressTimer* getComboDial() const { return comboDial; }
    engine::Label* getComboLabel() const { return comboLabel; }

    bool muteComboSound = false;

private:
    struct Waiting {
        int slot;
        float patience;
    };

    void InitPart2();
    void InitPart3();
    void InitPart4();
    void InitPart5();
    void InitPart6();
    void InitPart7();
    void InitPart8();
    void InitPart9();
    void InitPart10_1();
    void InitPart10_2();
    void InitPart10_3();
    void InitPart11();
    void InitPart12();
    void InitPart13();
    void createOrder();
    void InitPart15();
    void InitPart16();

    int limitKind() const;
    int priceOf(int recipe) const;
    bool isWaiting(int slot) const;
    bool hasBlockingPopup() const;
    engine::Node* boosterBar() const;
    // The waiting customers `accept` takes (all of them when it is empty),
    // least patience first. The ranking is an exchange sort that swaps only
    // on strictly less: the first place goes to the lowest slot among equal
    // patience, the later places' order of ties is the sort's own.
    std::vector<Waiting> rankedWaiting(const std::function<bool(const CustPopup&)>& accept) const;
    void arriveAt(int slot, int figure, float walk, bool withEventMarks);
    void serveDishAt(int slot, int recipe);
    void payTipsFor(int slot, int recipe);
    void finishCustomer(int slot, engine::Node* likeTimer);
    void countLikeLater(engine::Node* likeTimer);
    void countDishGoalLater(float delay, int n);
    void customerLeaves(int slot);
    void failOnLostCustomer(int slot);
    void writeResults(int reason);
    void breakCombo();
    void tournamentPoint(int league, int points);
    void armPeriodicReadiness();

    // Level counters.
    int earnedCoins = 0;
    int earnedTips = 0;
    int comboCoins = 0;
    int bestCombo = 1;
    int comboCount = 0;
    int nextOrderIndex = 0;
    int spawnedCount = 0;
    int levelLimit = 0;
    int limitCount = 0;
    int goalTarget = 0;
    int goalProgress = 0;
    bool timeOver = false;
    int customersDone = 0;
    int dishesServed = 0;
    int coinFlights = 0;
    bool allCustomersDone = false;
    bool goalReached = false;
    int tickSoundId = -1;
    std::vector<int> goalKinds;
    // A lost customer on a no-loss level is being explained; a second loss
    // must not start another failure meanwhile.
    bool failPending = false;
    int failures = 0;

    // Top panel.
    engine::Node* topPanel = nullptr;
    MSSprite* panelBg = nullptr;
    MSSprite* goalIcon = nullptr;
    std::array<engine::ParticleSystem*, 2> goalIconParticles{};
    MSSprite* goalBarBack = nullptr;
    engine::ProgressTimer* goalBar = nullptr;
    engine::ParticleSystem* goalBarParticle = nullptr;
    engine::Label* goalLabel = nullptr;
    MSSprite* limitIcon = nullptr;
    engine::Label* limitLabel = nullptr;
    MSSprite* restrictionIcon = nullptr;
    MSSprite* comboBarBack = nullptr;
    engine::ProgressTimer* comboBar = nullptr;
    engine::ProgressTimer* comboDial = nullptr;
    engine::Label* comboLabel = nullptr;
    std::array<engine::ParticleSystem*, 2> goalGlows{};
    engine::ParticleSystem* panelParticle = nullptr;

    // Order slots and customers.
    engine::Node* bubbleLayer = nullptr;
    std::array<CustPopup*, kSlots> custPopups{};
    std::array<engine::Vec2, kSlots> bubblePositions{};
    std::array<int, kSlots> fillOrder{};
    CustomerLayer* customerLayer = nullptr;

    // Prices and the customers' flying dish copies.
    std::vector<ActCoin> activityCoins;
    std::array<std::vector<MSSprite*>, kScriptedCustomers> orderDishSprites;

    // Effect pools, made once and reused.
    std::array<MSSprite*, kPool> appreciationSprites{};
    std::array<engine::Label*, kPool> appreciationLabels{};
    std::array<engine::Label*, kPool> comboTexts{};
    std::array<MSSprite*, kPool> coinIcons{};
    std::array<std::array<MSSprite*, 5>, 3> comboBadges{};
    std::array<MSSprite*, kDishIcons> dishIcons{};
    std::array<MSSprite*, kPool> tipsIcons{};
    std::array<MSSprite*, kPool> coinFlyers{};
    std::array<std::array<engine::ParticleSystem*, 2>, kPool> coinFlyerTails{};
    std::array<engine::Label*, kPool> coinTexts{};
    std::array<MSSprite*, kPool> candySprites{};
    std::array<engine::ParticleSystem*, kPool> candyParticles{};
    std::array<engine::ParticleSystem*, 6> comboParticles{};
    std::array<std::array<engine::ParticleSystem*, 2>, kSlots> boosterParticles{};

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
    engine::Vec2 lastTouch;
};
