#pragma once

// Every way a popup opens, in one list. The hub's popups open by id through
// its table (hub/popup_dispatcher.h: addPopup, and UI_TopPanel::OpenPopup);
// a popup opened from anywhere else has an opener beside its class, named
// here. A new popup gets a table row or an opener, never a hand-made
// create-and-add at its call site.

#include "bridge/more_game.h"                       // openMoreGame
#include "core/aleart_msg_common.h"                 // showAlert
#include "downloads/download_confirmation_popup.h"  // openDownloadConfirmation
#include "downloads/download_popup.h"               // openDownloadProgress
#include "events/event_gift_box.h"                  // openEventGiftBox
#include "hub/popup_dispatcher.h"                   // addPopup (the hub's table)
#include "online/cloud_account.h"                   // OpenSyncProgress, OpenDeleteConfirm
#include "popups/quit_popup.h"                      // openQuitPopup
#include "results/pause_screen.h"                   // openPauseScreen
#include "shop/shop_popups.h"                       // openShortOnDiamond
