/*
 * Declares a popup that shares one panel between three tabs. Each tab has a sprite in tabs and a
 * layer in contents, currentTab holds the number of the open one, and tap handling is split into
 * one method per tab. The node pointers start as null and the getters hand them out unchecked, so
 * callers can use them only once the controls have been built.
 */
#pragma once

#include <array>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_ids.h"
#include "core/sc9_sprite.h"
#include "core/sound_switch.h"
#include "engine/label.h"
#include "engine/progress_timer.h"

// "setting" (hub popup 1220, and the title's settings button): three tabs.
// Settings: sound and music switches, more games, language, download of all
// world packs, cloud sync, sign-in, privacy policy, terms, version, the
// deletion of the account's data. Social:
// the maker's four pages. Support: rating, mail, the support popup.
class Setting : public PopupBase {
public:
    static constexpr int kSettingsTab = 1;
    static constexpr int kSocialTab = 2;
    static constexpr int kSupportTab = 3;
    // Download All's state is its opacity.
    static constexpr uint8_t kReady = 255;
    // All three states lie within 5 steps of 255, about 2% of the opacity range, so the button
    // looks nearly the same while its number tells the states apart. A fade on this button, or any
    // other write to its opacity, would overwrite the state.
    static constexpr uint8_t kDownloading = 254;
    static constexpr uint8_t kNothingLeft = 250;
    static constexpr int kLanguageTag = 101221;
    // This tag and kSyncTag are computed from popup ids and follow them if the ids change.
    // kLanguageTag and kNoticeTag are plain numbers, which must be kept distinct by hand.
    static constexpr int kRateTag = popupTag(PopupId::RateUs);
    static constexpr int kSyncTag = popupTag(PopupId::SyncProgress);
    static constexpr int kNoticeTag = 121212;
    // A sign-in the host never answers stops blocking the popup after this.
    static constexpr float kSignInTimeoutSeconds = 30;

    ENGINE_CREATE_FUNC(Setting);
    bool init() override;
    void update(float dt) override;
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // The unnamed float gives the method the shape of a timed callback, and its default lets it be
    // called directly without a time.
    void updateDownloadProgress(float = 0);

    int getCurrentTab() const { return currentTab; }
    MSSprite* getCloseButton() const { return closeButton; }
    // Takes a tab number from 1 to 3, not an index: kSupportTab is 3 and reads tabs[2]. The array
    // does no range check, so 0 or 4 would read outside it.
    MSSprite* getTab(int tab) const { return tabs[tab - 1]; }
    MSSprite* getMusicSwitch() const { return musicSwitch.track(); }
    MSSprite* getSoundSwitch() const { return soundSwitch.track(); }
    SC9Sprite* getLanguageButton() const { return languageButton; }
    SC9Sprite* getDownloadButton() const { return downloadButton; }
    MSSprite* getSignInButton() const { return signInButton; }
    engine::Label* getSignInLabel() const { return signInLabel; }
    MSSprite* getSyncIcon() const { return syncIcon; }
    // Unlike getTab, this takes an index from 0, so the valid values are 0 to 2.
    SC9Sprite* getSupportButton(int i) const { return supportButtons[i]; }
    engine::ProgressTimer* getProgressBar() const { return progressBar; }
    engine::Label* getDataDeleteLink() const { return dataDelete; }

private:
    void createSocial();
    void createSupport();
    void selectTab(int tab);
    bool settingsTap();
    bool socialTap();
    bool supportTap();
    bool linkTap(engine::Node* label, const char* url);
    void makeDownloadInactive(const engine::Size& size);
    void enterDownloading();
    void showSyncNotice();
    void refreshSignIn();

    int currentTab = kSettingsTab;
    float signInPendingSeconds = 0;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    std::array<MSSprite*, 3> tabs{};
    // Runs parallel to tabs: the same slot, tab number less 1, belongs to the same tab in both
    // arrays.
    std::array<engine::Layer*, 3> contents{};
    SC9Sprite* soundBox = nullptr;
    SoundSwitch soundSwitch;
    SoundSwitch musicSwitch;
    SC9Sprite* moreButton = nullptr;
    SC9Sprite* languageButton = nullptr;
    SC9Sprite* downloadButton = nullptr;
    engine::Label* downloadCaption = nullptr;
    engine::Label* sizeLabel = nullptr;
    engine::ProgressTimer* progressBar = nullptr;
    MSSprite* syncIcon = nullptr;
    MSSprite* signInButton = nullptr;
    MSSprite* googleLogo = nullptr;
    engine::Label* signInLabel = nullptr;
    engine::Label* signOutLabel = nullptr;
    engine::Label* privacy = nullptr;
    engine::Label* terms = nullptr;
    engine::Label* version = nullptr;
    engine::Label* dataDelete = nullptr;
    std::array<MSSprite*, 4> socialIcons{};
    std::array<SC9Sprite*, 3> supportButtons{};
    engine::Label* supportPrivacy = nullptr;
    engine::Label* supportTerms = nullptr;
};
