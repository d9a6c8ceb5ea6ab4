#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "engine/scroll_view.h"

// The ways to gather signature-dish ingredients: one card per event with its
// icon, "Live" while that event runs, a short text and the ingredients it
// gives. Only closing acts.
class SignatureDish_InfoPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(SignatureDish_InfoPopup);
    bool init() override;
    void createPopup() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Whether card i (0 to 7) shows "Live".
    bool cardLive(int card) const;
    MSSprite* getCloseButton() const { return close; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* close = nullptr;
    engine::ScrollView* scroll = nullptr;
    MSSprite* liveTags[8]{};
};
