#pragma once

#include <set>
#include <string>

#include "core/popup_base.h"
#include "teams/team_list.h"

class MSSprite;

// The team mailbox: the hearts teammates sent the player, each with Accept.
// An accepted gift is marked in the chat (here at once, on the host by a
// write) and its heart credited as it is tapped, so a second tap, a second
// mailbox or closing the mailbox at once still gives exactly one heart.
class FB_MailBox : public PopupBase {
public:
    static constexpr int kMaxHeartsToAccept = 4;

    ENGINE_CREATE_FUNC(FB_MailBox);
    bool init() override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void AddItemIntoScroll();
    // Accepts row i of MailData; false when nothing was given.
    bool AcceptPressed(std::size_t row);

private:
    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    TeamList list;
};
