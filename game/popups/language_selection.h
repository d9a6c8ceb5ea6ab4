#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/button.h"
#include "engine/ref.h"
#include "engine/scroll_view.h"

// "language" (hub popup 1219, and the settings' Language): a grid of the 32
// languages. A tile tap moves the highlight; OK stores the choice, applies it
// and restarts at the title screen so every screen is built again in it.
class LanguageSelection : public PopupBase {
public:
    static constexpr int kTileTag = 5000;
    static constexpr int kSettingsTag = 101221;

    ENGINE_CREATE_FUNC(LanguageSelection);
    bool init() override;
    void update(float) override {}
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void LangBTNPressed(engine::Ref* sender, engine::TouchEventType type);
    // Moves the highlight to tile index (a tile tap does this 0.2 s on).
    void selectTile(int index);

    int getSelectedLanguage() const { return selectedLanguage; }
    engine::Button* getTile(int index) const { return tiles.at(index); }
    engine::ScrollView* getScroll() const { return scroll; }
    SC9Sprite* getOkButton() const { return okButton; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    void createScrollNew();
    void setTileLook(int index, bool selected);

    int selectedLanguage = 0;
    engine::RefVector<engine::Button> tiles;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    engine::ScrollView* scroll = nullptr;
    SC9Sprite* okButton = nullptr;
    MSSprite* closeButton = nullptr;
};

// Opens the language chooser over parent at z with tag.
LanguageSelection* openLanguageSelection(engine::Node* parent, int z, int tag);
