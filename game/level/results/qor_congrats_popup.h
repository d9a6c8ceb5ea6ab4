#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The truck-finished celebration: the level select adds it when the last
// key of its truck is collected. OK closes it.
class QorCongratsPopup : public PopupBase {
public:
    static constexpr int kZOrder = 10000;

    ENGINE_CREATE_FUNC(QorCongratsPopup);
    static engine::Scene* createScene();
    bool init() override;

    using PopupBase::PopupEnter;
    void PopupEnter(int truck);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    int getTruck() const { return truck; }
    engine::Label* getTextLabel() const { return textLabel; }
    SC9Sprite* getOkButton() const { return okButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* textLabel = nullptr;
    SC9Sprite* okButton = nullptr;
    int truck = 0;
    bool leaving = false;
};

// Opens the truck-finished popup over the level select.
QorCongratsPopup* openQorCongrats(engine::Node* levelSelect, int truck);
