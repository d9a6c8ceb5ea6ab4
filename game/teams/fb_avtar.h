#pragma once

#include "core/popup_base.h"
#include "engine/edit_box.h"

class MSSprite;
class SC9Sprite;

// "Edit Profile": one of 12 avatars, one of 15 frames and a name of 3 to 10
// characters, stored by Continue.
class FB_Avtar : public PopupBase, public engine::EditBoxDelegate {
public:
    static constexpr int kAvatars = 12;
    static constexpr int kFrames = 15;

    ENGINE_CREATE_FUNC(FB_Avtar);
    bool init() override;
    void PopupEnter() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // An emptied name field asks for the new name.
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    engine::EditBox* getNameField() const { return nameField; }
    int avatar() const { return avatar_; }
    int frame() const { return frame_; }

private:
    void show();
    void save();

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    SC9Sprite* continueButton = nullptr;
    SC9Sprite* avatarPrev = nullptr;
    SC9Sprite* avatarNext = nullptr;
    SC9Sprite* framePrev = nullptr;
    SC9Sprite* frameNext = nullptr;
    MSSprite* preview = nullptr;
    MSSprite* framePreview = nullptr;
    engine::EditBox* nameField = nullptr;
    int avatar_ = 0;
    int frame_ = 0;
};
