#include "core/popup_dispatcher.h"

#include <map>

#include "engine/log.h"
#include "engine/node.h"

namespace {

std::map<std::string, PopupClass>& classes() {
    static std::map<std::string, PopupClass> registered;
    return registered;
}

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

engine::Node* addPopup(engine::Node* parent, PopupId id, const PopupArgs& args) {
    const PopupRow* row = findPopupRow(id);
    if (!row) return nullptr;
    auto it = classes().find(row->className);
    if (it == classes().end()) {
        engine::log("Popups: %d (%s) is not in the game yet", popupTag(id), row->className);
        return nullptr;
    }
    if (!parent) return nullptr;
    // A copy: the maker may register or unregister classes.
    const PopupClass popupClass = it->second;
    engine::Node* popup = popupClass.make();
    if (!popup) {
        engine::log("Popups: %d (%s) could not be made", popupTag(id), row->className);
        return nullptr;
    }
    parent->addChild(popup, kPopupZ, popupTag(id));
    if (popupClass.extra) popupClass.extra(popup, args);
    return popup;
}
