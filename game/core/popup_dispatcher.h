#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/popup_ids.h"

namespace engine {
class Node;
}

// The hub's popups by id. The id table (popup_table.cpp) names each id's
// class, how it is made and the extra call made after adding it; each
// subsystem registers how its classes are made (a registration function of
// its own, called at start-up). An id whose class is not registered logs one
// line and opens nothing.

constexpr int kPopupZ = 999;

enum class PopupBuild { Built, Create };  // allocation + init, or the class's create

// The extra call a row makes once the popup is added.
enum class PopupExtra {
    None,
    CandyZOrder,    // the hub's lollipop counter at global z-order 1
    ShopTab,        // ShopScreen::PopupEnter(arg)
    AlertText,      // AleartMsgCommon::SetTextName(text, false, 0)
    FreeDiamonds,   // DiamondRewardPopup::PopupEnter(true, 2 or 3)
    KeysNeeded,     // NotEnoughKeys::PopupEnter(arg, keys before arg, flag)
    SelectedWorld,  // DownloadAsk::setSelectedWorld(arg)
};

struct PopupRow {
    PopupId id;
    const char* className;
    PopupBuild build;
    PopupExtra extra;
};

// Every id that has a popup, in id order.
const std::vector<PopupRow>& popupRows();
const PopupRow* findPopupRow(PopupId id);

// The arguments of OpenPopup, plus the value the hub works out for the extra
// call (the free diamonds, the keys before the truck of the keys-needed popup).
struct PopupArgs {
    int arg = 0;
    std::string text;
    bool flag = false;
    int derived = 0;
};

struct PopupClass {
    // Makes the popup ready to be added (null when its init fails).
    std::function<engine::Node*()> make;
    // The row's extra call on the added popup; empty for rows without one.
    std::function<void(engine::Node* popup, const PopupArgs& args)> extra;
};

void registerPopupClass(const std::string& className, PopupClass popupClass);
void unregisterPopupClass(const std::string& className);
bool isPopupClassRegistered(const std::string& className);

// Makes popup `id`, adds it to parent at z 999 with the id as tag and makes
// the extra call. Null (with one log line) when the id has no row, its class
// is not registered yet or it could not be made.
engine::Node* addPopup(engine::Node* parent, PopupId id, const PopupArgs& args);
