#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/popup_ids.h"

namespace engine {
class Node;
}

// The hub's popups by id. The id table (popup_table.cpp) names each id's
// class, how it is made, the extra call made after adding it and whether it
// is built in one frame or a part a frame; each
// subsystem registers how its classes are made (a registration function of
// its own, called at start-up). An id whose class is not registered logs one
// line and opens nothing.

constexpr int kPopupZ = 999;

enum class PopupBuild { Built, Create };  // allocation + init, or the class's create

// In the frame it is opened, or a part a frame (its init hands its parts to
// engine::buildPart) and added in the frame of its last part.
enum class PopupPace { OneFrame, OverFrames };

// The key the hub's popups built over frames are built under: one at a time.
inline constexpr const char* kPopupBuildKey = "PopupBuild";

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
    PopupPace pace;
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

// Opens popup `id` on parent at the pace its row says: made and added now as
// addPopup does, or built a part a frame under kPopupBuildKey and added, with
// its extra call, in the frame of its last part. `added` runs on the added
// popup. False when nothing opens: no row, no class, no parent, or while a
// popup is being built on parent (refused, so a second tap opens nothing).
bool openPopup(engine::Node* parent, PopupId id, const PopupArgs& args,
               std::function<void(engine::Node*)> added = {});

// Whether openPopup builds popup `id` over frames now: its row says so and no
// hub tour runs (a tour points into the popup at once).
bool opensOverFrames(PopupId id);

// Whether one of the table's popups is being built on parent.
bool isHubPopupBuilding(const engine::Node* parent);
