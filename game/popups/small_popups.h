#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The one-button popups of the hub, the title screen and the level select.

// "Welcome Reward" (hub popup 1229): says the day's hour of unlimited hearts
// has started (the daily reset started it); OK closes it.
class QorWelComeReward : public PopupBase {
public:
    ENGINE_CREATE_FUNC(QorWelComeReward);
    bool init() override;
    void update(float) override {}
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* getOkButton() const { return okButton; }

private:
    void CH1CreatePopup();
    void CH1PopupEnter();
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* back = nullptr;
    MSSprite* heart = nullptr;
    MSSprite* smallHeart = nullptr;
    engine::Label* hourLabel = nullptr;
    SC9Sprite* okButton = nullptr;
};

// "exit game" on the title screen's back key: Yes ends the application, No
// closes the popup. Shown at once, without an entry.
class ExitGame : public PopupBase {
public:
    ENGINE_CREATE_FUNC(ExitGame);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* getYesButton() const { return yesButton; }
    SC9Sprite* getNoButton() const { return noButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* yesButton = nullptr;
    SC9Sprite* noButton = nullptr;
};

// The level-key notice over a truck's level select: "Go To Level" asks the
// level select for the first level whose key is still to be collected.
class FindJob : public PopupBase {
public:
    ENGINE_CREATE_FUNC(FindJob);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    // Shows text as it is (not looked up again), shrunk into the message box.
    void SetTextName(const std::string& text);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* getGoButton() const { return goButton; }
    engine::Label* getMessage() const { return message; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* message = nullptr;
    SC9Sprite* goButton = nullptr;
};

// "Support": invites the player to the game's chat group; Join opens it.
class SupportScreen : public PopupBase {
public:
    ENGINE_CREATE_FUNC(SupportScreen);
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    SC9Sprite* getJoinButton() const { return joinButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    MSSprite* header = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::Label* title = nullptr;
    engine::Label* message = nullptr;
    engine::Label* link = nullptr;
    SC9Sprite* joinButton = nullptr;
    MSSprite* closeButton = nullptr;
};

// Opens the support screen over parent at z.
SupportScreen* openSupportScreen(engine::Node* parent, int z);
