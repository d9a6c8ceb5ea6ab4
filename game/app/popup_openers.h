#pragma once

// Every way a popup opens, in one list. The hub's popups open by id through
// its table (hub/popup_dispatcher.h: addPopup, and UI_TopPanel::OpenPopup);
// a popup opened from anywhere else has an opener beside its class, named
// here (most are addPopupTo<T> with the class's place and its set-up call).
// A new popup gets a table row or an opener, never a hand-made create-and-add
// at its call site.

#include "bridge/more_game.h"                       // openMoreGame
#include "core/aleart_msg_common.h"                 // showAlert
#include "core/popup_dispatcher.h"                  // addPopup (the hub's table)
#include "downloads/download_confirmation_popup.h"  // openDownloadConfirmation
#include "downloads/download_popup.h"               // openDownloadProgress
#include "events/event_gift_box.h"                  // openEventGiftBox
#include "level/booster_purchase_single.h"          // openBoosterPurchase
#include "level/results/fail_screen.h"              // openFailScreen
#include "level/results/pause_screen.h"             // openPauseScreen
#include "level/results/qor_congrats_popup.h"       // openQorCongrats
#include "level/results/quit_popup.h"               // openQuitPopup
#include "level/results/target_popup.h"             // openTargetPopup
#include "levelselect/upgrade_confirm.h"            // openUpgradeConfirm
#include "online/cloud_account.h"                   // OpenSyncProgress, OpenDeleteConfirm
#include "popups/diamond_reward_popup.h"            // openDiamondReward
#include "popups/gift_popup.h"                      // openCreditedGift
#include "popups/language_selection.h"              // openLanguageSelection
#include "popups/rate_us.h"                         // openRateUs
#include "popups/small_popups.h"                    // openSupportScreen
#include "shop/offer_popups.h"                      // openLollipopNowStore
#include "shop/shop_popups.h"                       // openShortOnDiamond, openSubscriptionPopup

// Still made at their call site: the level's second chance and complete
// screen (pa_level_end), the team screens (opened by the team popup and by
// each other), the mini-game result popups (by their play areas), the event
// boards' reward and info popups, the tournament's league list, the shop from
// the mini-game start, the loading overlay and the level select (screens
// rather than popups; the hub adds the level select in the call that asks
// for it), and the popups a file of their own makes (ad wait, data delete,
// team loading, no connection).
