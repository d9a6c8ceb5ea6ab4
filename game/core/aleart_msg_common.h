#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// A screen that can take the alert's OK as a step of its own: the lollipop
// popup turns to its second page, the shop goes back to its first tab.
class AleartMsgParent {
public:
    virtual ~AleartMsgParent() = default;
    virtual void onAleartMsgOk() = 0;
};

// What the alert asks of the shop, which comes later. The shop installs it;
// by default it is empty and OK only closes the alert.
struct AlertHooks {
    // Opens the shop popup over parent on a tab (0 bundles and diamonds, 1 boosters).
    std::function<void(engine::Node* parent, int tab)> openShop;
};
AlertHooks& alertHooks();
void resetAlertHooks();

constexpr int kShopPopupTag = popupTag(PopupId::Shop);

class AleartMsgCommon;

// What the alert's OK does besides closing it: nothing more (a screen that is
// an AleartMsgParent still takes it as its own step), or open the shop on its
// diamonds tab.
enum class AlertOk { Close, OpenShop };

// The one way to show an alert outside the hub's table: adds it to parent at
// z with the English text (translated by the alert) and returns it, so a
// caller can tag or name it. Null, with a log line, without a parent or when
// it could not be made.
AleartMsgCommon* showAlert(engine::Node* parent, const std::string& text, int z,
                           AlertOk ok = AlertOk::Close);

// The one-button message box: message, OK and close. Add it above the
// content, then call SetTextName; it removes itself when closed.
class AleartMsgCommon : public PopupBase {
public:
    ENGINE_CREATE_FUNC(AleartMsgCommon);
    static engine::Scene* createScene();
    bool init() override;

    void createPopup() override;
    void PopupEnter() override;
    // The message (translated) and what OK does: open the shop on its
    // boosters tab (shopArg not 0) or its diamonds tab.
    void SetTextName(const std::string& text, bool openShop, int shopArg);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Runs once when the player closes the alert (OK or close); not when it
    // leaves with the scene it is on.
    void setOnAnswered(std::function<void()> answered) { answered_ = std::move(answered); }

    MSSprite* background = nullptr;
    engine::Layer* popupNode = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* closeButton = nullptr;
    engine::Label* messageLabel = nullptr;
    SC9Sprite* okButton = nullptr;

private:
    void okAction();
    void closeAction();
    // Wait, act, then stay busy while the alert leaves.
    void press(engine::Node* button, void (AleartMsgCommon::*action)());

    void answered();

    bool openShop_ = false;
    bool shopTab_ = false;
    std::function<void()> answered_;
};
