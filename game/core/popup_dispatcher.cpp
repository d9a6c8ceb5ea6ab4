#include "core/popup_dispatcher.h"

#include <map>

#include "core/game_state.h"
#include "engine/log.h"
#include "engine/node.h"

namespace {

std::map<std::string, PopupClass>& classes() {
    static std::map<std::string, PopupClass> registered;
    return registered;
}

const StateReset kReset([] { classes().clear(); });

}  // namespace

void registerPopupClass(const std::string& className, PopupClass popupClass) {
    if (!popupClass.make) {
        engine::log("Popups: %s registered without a maker; ignored", className.c_str());
        return;
    }
    classes()[className] = std::move(popupClass);
}

void unregisterPopupClass(const std::string& className) { classes().erase(className); }

bool isPopupClassRegistered(const std::string& className) {
    return classes().count(className) != 0;
}

namespace {

// The class of id's row (a copy: a maker may register or unregister
// classes), or nothing, with one log line, when the row's class is not
// registered yet.
const PopupRow* classOf(PopupId id, PopupClass& popupClass) {
    const PopupRow* row = findPopupRow(id);
    if (!row) return nullptr;
    auto it = classes().find(row->className);
    if (it == classes().end()) {
        engine::log("Popups: %d (%s) is not in the game yet", popupTag(id), row->className);
        return nullptr;
    }
    popupClass = it->second;
    return row;
}

// Makes the popup of row; null, with one log line, when it could not be made.
engine::Node* make(const PopupRow& row, const PopupClass& popupClass) {
    engine::Node* popup = popupClass.make();
    if (!popup) engine::log("Popups: %d (%s) could not be made", popupTag(row.id), row.className);
    return popup;
}

}  // namespace

engine::Node* addPopup(engine::Node* parent, PopupId id, const PopupArgs& args) {
    PopupClass popupClass;
    const PopupRow* row = classOf(id, popupClass);
    if (!row || !parent) return nullptr;
    engine::Node* popup = make(*row, popupClass);
    if (!popup) return nullptr;
    parent->addChild(popup, kPopupZ, popupTag(id));
    if (popupClass.extra) popupClass.extra(popup, args);
    return popup;
}
