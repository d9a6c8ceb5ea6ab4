#pragma once

#include <vector>

// The record of the level being played, carried from screen to screen: the
// boosters switched on, the recommended booster and, once the level ends, its
// results. One per process, created on first use and never freed.
class GLV {
public:
    static GLV* m_pInstance;
    static GLV* getInstance();

    GLV() = default;

    void resetAll();
    void Init() { resetAll(); }
    void resetBoosters() { enabledBoosters.clear(); }

    void enableBooster(int id);
    bool isBoosterEnable(int id) const;
    std::vector<int> getEnableBoosters() const { return enabledBoosters; }

    void setGoalArchieved(int v) { goalArchieved = v; }
    int getGoalArchieved() const { return goalArchieved; }
    void setMaxCombo(int v) { maxCombo = v; }
    int getMaxCombo() const { return maxCombo; }
    void setComboCoin(int v) { comboCoin = v; }
    int getComboCoin() const { return comboCoin; }
    void setEarnCoin(int v) { earnCoin = v; }
    int getEarnCoin() const { return earnCoin; }
    void setFailReason(int v) { failReason = v; }
    int getFailReason() const { return failReason; }
    void setRecomBoost(int id) { recomBoost = id; }
    int getRecomBoost() const { return recomBoost; }
    void setUpgradeItem(int v) { upgradeItem = v; }
    int getUpgradeItem() const { return upgradeItem; }

private:
    int goalArchieved = 0;
    int maxCombo = 0;
    int comboCoin = 0;
    int earnCoin = 0;
    int failReason = 0;
    int upgradeItem = 0;
    int recomBoost = 0;  // -1 only from the first resetAll on
    std::vector<int> enabledBoosters;
    bool burnProofOn = false;
    bool instaCookOn = false;
    bool doubleCoinOn = false;
};

// Fail reasons the result screens choose their offer by.
constexpr int kFailTimeOver = 0;
constexpr int kFailCustomersUsed = 1;
constexpr int kFailRestriction = 2;
