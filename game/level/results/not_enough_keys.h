#pragma once

#include "core/ms_sprite.h"
#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "engine/label.h"

// The keys a locked truck's gate compares: a tapped locked truck unlocks at
// the keys of every truck before it; the next-world arrow, which names its
// world's last truck, opens at the keys of every world up to that truck's.
int keysTheGateCompares(int truck, bool lockedTruckTap);

// "Not enough keys": opened by the hub for a locked truck or the next-world
// arrow. It shows the keys held against the keys the gate compares, and for
// a tapped truck the free-heart gift part.
class NotEnoughKeys : public PopupBase {
public:
    ENGINE_CREATE_FUNC(NotEnoughKeys);
    static engine::Scene* createScene();
    bool init() override;

    using PopupBase::PopupEnter;
    // keysBefore is what the hub passes (the keys before the truck, less
    // one); the numbers shown come from the gate itself, so they always
    // match what it compares. gift: the locked truck was tapped.
    void PopupEnter(int truck, int keysBefore, bool gift);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    int getKeysNeeded() const { return keysNeeded; }
    int getKeysHeld() const { return keysHeld; }
    engine::Label* getKeysLabel() const { return keysLabel; }
    engine::Node* getGiftPart() const { return giftPart; }
    MSSprite* getCloseButton() const { return closeButton; }

private:
    MSSprite* dim = nullptr;
    engine::Layer* popupLayer = nullptr;
    SC9Sprite* panel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* keysLabel = nullptr;
    MSSprite* keyIcon = nullptr;
    engine::Node* giftPart = nullptr;
    MSSprite* closeButton = nullptr;
    int keysNeeded = 0;
    int keysHeld = 0;
    bool leaving = false;
};
