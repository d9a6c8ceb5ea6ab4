#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"

// The two read-only rule popups of the tournament: one design, each with its
// own rows and places. "OK" closes; every other tap is swallowed.
struct TRMRulesLayout;

class TRMRulesPopup : public PopupBase {
public:
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* getOkButton() const { return ok; }

protected:
    // Builds the popup once the subclass's PopupBase::init has named it.
    bool initRules(const TRMRulesLayout& layout);

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* ok = nullptr;
};

// "Chef's Tournament": the rules of a tournament window.
class TRM_InfoPopup : public TRMRulesPopup {
public:
    ENGINE_CREATE_FUNC(TRM_InfoPopup);
    bool init() override;
};

// "Chef's League": the idea of the leagues.
class TRM_InfoPopup2 : public TRMRulesPopup {
public:
    ENGINE_CREATE_FUNC(TRM_InfoPopup2);
    bool init() override;
};
