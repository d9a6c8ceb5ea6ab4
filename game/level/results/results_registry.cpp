#include "level/results/results_registry.h"

#include "core/popup_dispatcher.h"
#include "level/results/not_enough_keys.h"
#include "level/results/result_hooks.h"
#include "online/data_save.h"

void registerResultsPopups() {
    registerPopupClass("NotEnoughKeys", {[]() -> engine::Node* { return NotEnoughKeys::create(); },
                                         [](engine::Node* popup, const PopupArgs& args) {
                                             static_cast<NotEnoughKeys*>(popup)->PopupEnter(
                                                 args.arg, args.derived, args.flag);
                                         }});
    resultHooks().saveTruckData = [](int truck) { DataSave::SaveTruckData(truck); };
}
