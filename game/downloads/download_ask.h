#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"

// The downloads' "DOWNLOAD" plate; the confirmation lays it one step lower.
inline constexpr TitleLook kDownloadTitle{.fontSize = 43,
                                          .box = {190, 43},
                                          .outline = {68, 17, 127, 255},
                                          .outlineWidth = 3,
                                          .upperCase = true,
                                          .stretch = true,
                                          .z = 2};

// The hub bar's offer of a missing world pack: "This World" (the world on
// screen, after a confirmation) or "All World" (every missing pack, at once),
// each with its size in MB. setSelectedWorld builds the content.
class DownloadAsk : public PopupBase {
public:
    static constexpr int kConfirmationTag = 9898;
    static constexpr int kConfirmationZ = 1000100;

    ENGINE_CREATE_FUNC(DownloadAsk);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}

    // The 0-based world index (world number - 1).
    void setSelectedWorld(int worldIndex);
    void CreatePopup();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    MSSprite* getCloseButton() const { return closeButton; }
    SC9Sprite* getThisWorldButton() const { return thisWorldButton; }
    SC9Sprite* getAllWorldButton() const { return allWorldButton; }

private:
    void openConfirmation();
    void downloadAllWorlds();

    MSSprite* dim = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* thisWorldButton = nullptr;
    SC9Sprite* allWorldButton = nullptr;
    int selectedWorld = 0;
};
