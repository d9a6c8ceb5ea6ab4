#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// "Are You Sure You Want To Download?" before one world's pack: Yes asks the
// host for the file and opens the progress popup in its place; No closes.
class DownloadConfirmation_Popup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(DownloadConfirmation_Popup);
    static engine::Scene* createScene();
    bool init() override;
    void update(float) override {}

    void setUpPlayarea(const std::string& fileName, int worldIndex);
    void Create_PlayArea();
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    SC9Sprite* getYesButton() const { return yesButton; }
    SC9Sprite* getNoButton() const { return noButton; }
    engine::Label* getSizeLabel() const { return sizeLabel; }

private:
    void startDownload();

    engine::Layer* playArea = nullptr;
    MSSprite* dim = nullptr;
    SC9Sprite* yesButton = nullptr;
    SC9Sprite* noButton = nullptr;
    engine::Label* sizeLabel = nullptr;
    int worldIndex = 0;
    std::string fileName;
};

// Opens the confirmation for the world at worldIndex (0-based) over the hub.
DownloadConfirmation_Popup* openDownloadConfirmation(engine::Node* hub, int worldIndex);
