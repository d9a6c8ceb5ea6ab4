#pragma once

#include <array>
#include <vector>

#include "core/ms_sprite.h"
#include "engine/event.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"

// The name of an order bubble's dish pictures, which a person reads the
// order by (the screen check holds them to naming their dish).
inline constexpr const char* kOrderDishName = "OrderDish";

// The order bubble of one counter slot: what the customer ordered, the
// patience bar with its mood colours, the like line, and the coins and tips
// this customer has earned so far. Reused for every customer of its slot.
class CustPopup : public engine::Layer {
public:
    static CustPopup* createWithScene(int slot);
    bool initWithScene(int slot);

    void update(float dt) override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    void activatePopup(std::vector<int> order, float showDelay, int customerIndex);
    void showItem();

    // The patience bar.
    void startProgress();
    void resetProgress();
    void INCProgressBy(float points);
    void PauseProgress();
    void showProgress();
    void hideProgress();
    float getCustPercentage() const;
    float getCutomerRemainingTime() const;

    int getCustomerMood() const { return customerMood; }
    int getPopupIndex() const { return popupIndex; }
    int getCustomerindex() const { return customerIndex; }
    float getCustomerProgressTime() const { return customerProgressTime; }
    int getEarnCoin() const { return earnCoin; }
    void setEarnCoin(int v) { earnCoin = v; }
    int getEarnTips() const { return earnTips; }
    std::vector<int> getActivityList() const { return activityList; }

    engine::Vec2 getServeItemPosition(int recipe) const;
    void DeleteActivity(int recipe);
    void IncEarnCoin(int price);
    void IncEarnTips(int count);
    void AddLikeToTarget(const engine::Vec2& target);
    void hidePopup();
    void ProgressOver();
    void resetPopup();
    void candyAction();
    void changeProgressTexture();
    const char* getProgressTexture();

    // Slot state, read by the controller.
    bool isDone = false;
    bool isOccupied = false;
    bool isOrderShown = false;
    bool isCandyRunning = false;

    MSSprite* flowerIcon = nullptr;
    MSSprite* eventItemIcon = nullptr;

    // For tests and tools.
    engine::ProgressTimer* getProgressBar() const { return progressBar; }
    MSSprite* getLikeMarker() const { return likeMarker; }
    MSSprite* getBubble() const { return bubble; }
    MSSprite* getItemSprite(int i) const { return itemSprites[i]; }

private:
    void createThinkingPopup();
    void ArrangeItem();
    void createLikeFlyer();
    void placeLikeMarker();
    bool inController() const;

    engine::Vec2 touchPos;
    engine::Node* thinkingLayer = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    MSSprite* bubble = nullptr;
    MSSprite* progressBack = nullptr;
    std::array<MSSprite*, 3> itemSprites{};
    std::vector<int> activityList;
    MSSprite* likeMarker = nullptr;
    int customerMood = 1;
    float patienceTime = 0;
    float customerProgressTime = 0;
    int popupIndex = 0;
    int earnCoin = 0;
    int earnTips = 0;
    int customerIndex = 0;
    MSSprite* likeFlyer = nullptr;
    engine::ParticleSystem* likeTail = nullptr;
};
