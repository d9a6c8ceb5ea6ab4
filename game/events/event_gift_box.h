#pragma once

#include <vector>

#include "core/popup_base.h"
#include "core/sc9_sprite.h"
#include "events/event_gifts.h"
#include "popups/gift_box_parts.h"

class CommonCDPanel;

// The event boards that open the event gift box.
enum class GiftOpener { Birthday, SignatureDish, Candy };

// The rewards of a box of type 1, 2, 3 or 5 opened by that board: the main
// reward from six boosters (an ingredient or a bag card may take two of their
// places while those events run), 5 diamonds, 30 minutes of unlimited hearts
// and, for type 5, two more of the list. Draws through the random seam.
GiftList drawEventGiftBox(int type, GiftOpener opener);
void creditGifts(const GiftList& gifts);

// The event gift box: the box bursts open and its rewards rise; Collect flies
// them to their counters and closes it. The rewards are credited before it
// shows (the board credits them with its own progress, in one frame), so
// leaving the game or closing before Collect loses nothing.
class SignatureDish_GiftPopup : public PopupBase {
public:
    ENGINE_CREATE_FUNC(SignatureDish_GiftPopup);
    bool init() override;
    // Draws, credits and shows a box (for an opener that has no progress of
    // its own to record with it).
    void CHPopupEnter(int type, GiftOpener opener);
    // Shows rewards credited already.
    void showGranted(const GiftList& gifts);
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    const GiftList& gifts() const { return gifts_; }
    SC9Sprite* getCollectButton() const { return collect; }

private:
    void GiftOpenAction();

    GiftList gifts_;
    bool collected = false;
    CommonCDPanel* counters = nullptr;
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    GiftBoxParts box;
    std::vector<MSSprite*> items;
    SC9Sprite* collect = nullptr;
};

// Adds a box of the given rewards to the board at z 1000 and shows it.
SignatureDish_GiftPopup* openEventGiftBox(engine::Node* board, const GiftList& gifts);
