#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Advice: something went wrong, or check internet" with one Ok button that
// closes it. Everything but the background sits in popupNode: a tap counts
// only while popupNode runs no action, so taps during the entry and while
// the popup leaves are ignored.
class QorInternetError : public PopupBase {
public:
    ENGINE_CREATE_FUNC(QorInternetError)
    static engine::Scene* createScene();

    bool init() override;
    void CreatePopup();
    void PopupEnter() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getPopupNode() const { return popupNode; }
    engine::Node* getOkButton() const { return okButton; }

protected:
    QorInternetError() = default;
    template <class T, class... Args>
    friend T* engine::makeAutoreleased(Args&&... args);

private:
    MSSprite* background = nullptr;
    engine::Layer* popupNode = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::Label* messageLabel1 = nullptr;
    engine::Label* messageLabel2 = nullptr;
    SC9Sprite* okButton = nullptr;
};
