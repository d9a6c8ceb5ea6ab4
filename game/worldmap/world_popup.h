#pragma once

#include "core/popup_base.h"
#include "engine/ref.h"
#include "engine/widget.h"

class MSSprite;
class SC9Sprite;
namespace engine {
class Label;
class ScrollView;
}  // namespace engine

// Tags of the chooser's world buttons: 5000 + world index.
constexpr int kWorldButtonTag = 5000;
constexpr int kWorldLockTag = 1010;

// The world chooser: one picture button per world in a scrolling list, with
// its name, the keys held against the keys its trucks need, and a lock while
// the world's first truck is locked. The hub bar opens it (PopupId::WorldChooser).
class WorldPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(WorldPopup);
    // Nothing opens the chooser as a scene of its own; kept for tools.
    static engine::Scene* createScene();

    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void WorldBTNPressed(engine::Ref* sender, engine::TouchEventType type);

    engine::Node* getContentLayer() const { return contentLayer; }
    MSSprite* getCloseButton() const { return closeButton; }

    ~WorldPopup() override;

private:
    void addWorldRow(int index);
    void leave();

    MSSprite* background = nullptr;
    engine::Node* contentLayer = nullptr;
    engine::ScrollView* worldScroll = nullptr;
    SC9Sprite* panel = nullptr;
    SC9Sprite* titleBack = nullptr;
    MSSprite* closeButton = nullptr;
    engine::RefVector<engine::Node> worldButtons;
    engine::RefVector<engine::Node> keyIcons;
    engine::RefVector<engine::Node> keyLabels;
    engine::RefVector<engine::Node> nameLabels;
};
