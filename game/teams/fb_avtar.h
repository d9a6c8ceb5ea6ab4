#pragma once

#include <array>

#include "core/popup_base.h"
#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/scroll_view.h"

class MSSprite;
class SC9Sprite;

// "Edit Profile": one of 12 avatars and one of 15 frames, each picked from a
// scrolling grid on its own tab, and a name of 3 to 10 characters, stored by
// Continue.
class FB_Avtar : public PopupBase, public engine::EditBoxDelegate {
public:
    static constexpr int kAvatars = 12;
    static constexpr int kFrames = 15;
    enum Tab { kAvatarTab = 0, kFrameTab = 1 };

    ENGINE_CREATE_FUNC(FB_Avtar);
    bool init() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // An emptied name field asks for the new name.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void EnableMainTAB(int tab);

    engine::EditBox* getNameField() const { return nameField; }
    int avatar() const { return avatar_; }
    int frame() const { return frame_; }
    int shownTab() const { return tab_; }
    // The grid buttons (tagged with their number) and the pages' previews.
    engine::Button* avatarButton(int n) const;
    engine::Button* frameButton(int n) const;
    MSSprite* getAvatarPreview() const { return avatarPage.preview; }
    MSSprite* getFramePreview() const { return framePage.preview; }
    MSSprite* getTab(int tab) const { return tabs[tab]; }

private:
    // One tab's page: its grid in a scroll view, the ring and tick on the
    // chosen button, and its preview.
    struct Page {
        engine::Layer* layer = nullptr;
        engine::ScrollView* scroll = nullptr;
        MSSprite* ring = nullptr;
        MSSprite* tick = nullptr;
        MSSprite* preview = nullptr;
        MSSprite* avatarInFrame = nullptr;  // the frame page only
    };
    void createPopup() override;
    void createAvtar();
    void createFrames();
    Page createPage(float innerHeight);
    void markAvatar();
    void markFrame();
    void showAvatarIn(MSSprite* picture, engine::Vec2 at, float fit, float photoFit,
                      engine::Vec2 photoAt);
    void pressed(engine::Ref* sender, engine::TouchEventType type, bool isFrame);
    void save();

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* continueButton = nullptr;
    std::array<MSSprite*, 2> tabs{};
    std::array<engine::Label*, 2> tabLabels{};
    engine::EditBox* nameField = nullptr;
    Page avatarPage, framePage;
    int avatar_ = 0;
    int frame_ = 0;
    int tab_ = kAvatarTab;
};
