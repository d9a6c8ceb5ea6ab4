#pragma once

#include "core/currency_counter.h"
#include "core/ms_sprite.h"
#include "engine/label.h"
#include "engine/scene.h"

// The coin and diamond counters in the top left corner of the screens that
// sell or grant something. They follow the stored balances by themselves,
// checking every 0.5 s; the reward fly effects find the panel by its name.
class CommonCDPanel : public engine::Layer, public CurrencyCounterHost {
public:
    ENGINE_CREATE_FUNC(CommonCDPanel);
    static engine::Scene* createScene();
    bool init() override;

    engine::Node* getCounterNode(CounterKind kind) const override;

    // Where fly and spend effects end or start.
    engine::Vec2 getCoinEndPosi() const;
    engine::Vec2 getDiamondEndPosi() const;

    void HideDiamond();
    void ShowDiamond();
    void HideCoin();
    void ShowCoin();
    void setCoinPos(const engine::Vec2& pos);
    void setDiamondPos(const engine::Vec2& pos);
    // Global z-order 1 for the bars, icons and labels (drawn above
    // everything at 0); SetLabelZorder puts them back to 0.
    void SetGlobalZorder();
    void SetLabelZorder();

    MSSprite* coinBar = nullptr;
    MSSprite* coinIcon = nullptr;
    engine::Label* coinLabel = nullptr;
    MSSprite* diamondBar = nullptr;
    MSSprite* diamondIcon = nullptr;
    engine::Label* diamondLabel = nullptr;

private:
    void setAllGlobalZ(float z);
};

constexpr float kCounterRefreshSeconds = 0.5f;
