/*
 * Connects the events to the rest of the game through function hooks, so the hub bar and the level
 * results can reach them without including their headers. Registration fills the target tables,
 * then installs the hub hooks, the popup factories and the result hooks. The lambdas run only when
 * the game calls them, so nothing is shown or credited here.
 */
#include "events/events_content.h"

#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "events/all_event_list.h"
#include "events/birthday_board.h"
#include "events/birthday_event.h"
#include "events/candy_board.h"
#include "events/candy_event.h"
#include "events/delivery_box.h"
#include "events/delivery_box_board.h"
#include "events/event_gifts.h"
#include "events/event_registry.h"
#include "events/signature_dish.h"
#include "events/signature_dish_board.h"
#include "level/results/result_hooks.h"

namespace {

void installHubHooks() {
    HubHooks& hub = hubHooks();
    hub.setEventActive = [](int event, bool on) { setEventActive(event, on); };
    hub.isEventActive = [](int event, bool withTimer) { return isEventActive(event, withTimer); };
    hub.getEventUnlockTruckNum = [](int event) { return GetEventUnlockTruckNum(event); };
    hub.createEventList = []() -> engine::Node* { return AllEventListPopup::create(); };
    // The cast ignores a null popup and popups of other classes.
    hub.showCollectBTNForHint = [](engine::Node* popup) {
        if (auto* board = dynamic_cast<DeliveryBox_MainPopup*>(popup))
            board->showCollectBTNForHint();
    };
}

void installResultHooks() {
    ResultHooks& results = resultHooks();
    results.deliveryBoxTickets = [] {
        int tickets = 0;
        // The tickets are credited by this call, not just counted, so the hook must run once per
        // win. Bag 1 becomes gift code 17 for the picture; bag 0 means no win and gives an empty
        // EventWin.
        const int bag = addWonLevelTickets(&tickets);
        return bag > 0 ? EventWin{DBGetGiftImage(kGiftFirstTicketCard - 1 + bag), tickets}
                       : EventWin{};
    };
    results.signatureDishIngredient = [] {
        // The units are what the ingredient earns before the credit fills it.
        int units = 0;
        // This call credits as well. Ingredient 3 becomes gift code 15, whose picture is
        // SDE_Ingredients1_3.png.
        const int ingredient = addWonLevelIngredient(&units);
        return ingredient > 0
                   ? EventWin{DBGetGiftImage(kGiftFirstIngredient - 1 + ingredient), units}
                   : EventWin{};
    };
    results.birthdayScore = [](int flowers) { BPEventSetScore(flowers); };
    results.candyItems = [](int kind, int count) { MEventINCItemValue(kind, count); };
}

}  // namespace

void registerEventsContent() {
    // The targets are constants: filled at start, so a reward credited before
    // the first map (a level resumed after a restart) finds them.
    fillDeliveryTargets();
    // Until this table is filled the ingredient totals are 0, and units credited to an ingredient
    // would be dropped.
    fillSignatureDishTargets();
    fillBirthdayTargets();
    installHubHooks();
    // Popups are registered as factories under their class names: a board is built when its
    // function is called, not at start-up.
    registerPopupClass("DeliveryBox_MainPopup",
                       {[]() -> engine::Node* { return DeliveryBox_MainPopup::create(); }, {}});
    registerPopupClass("BPE_StartPopup",
                       {[]() -> engine::Node* { return BPE_StartPopup::create(); }, {}});
    registerPopupClass("BPE_PAPopup",
                       {[]() -> engine::Node* { return BPE_PAPopup::create(); }, {}});
    registerPopupClass("SignatureDish_Popup",
                       {[]() -> engine::Node* { return SignatureDish_Popup::create(); }, {}});
    registerPopupClass("MEvent_StartPopup",
                       {[]() -> engine::Node* { return MEvent_StartPopup::create(); }, {}});
    registerPopupClass("MEvent_PAPopup",
                       {[]() -> engine::Node* { return MEvent_PAPopup::create(); }, {}});
    installResultHooks();
}
