#include "results/results_registry.h"

#include "hub/popup_dispatcher.h"
#include "results/not_enough_keys.h"

void registerResultsPopups() {
    registerPopupClass("NotEnoughKeys", {[]() -> engine::Node* { return NotEnoughKeys::create(); },
                                         [](engine::Node* popup, const PopupArgs& args) {
                                             static_cast<NotEnoughKeys*>(popup)->PopupEnter(
                                                 args.arg, args.derived, args.flag);
                                         }});
}
