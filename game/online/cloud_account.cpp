/*
 * Connects the rest of the game to the cloud code without making callers include it. Screens call
 * the cloudAccount functions, while registerOnlineContent fills the hook tables of the bridge, the
 * hub and the cloud save with forwarding lambdas. Those lambdas capture nothing, so they depend on
 * no object's lifetime.
 */
#include "online/cloud_account.h"

#include "bridge/account_hooks.h"
#include "bridge/demo_class.h"
#include "bridge/record_hooks.h"
#include "core/aleart_msg_common.h"
#include "core/cloud_save_hooks.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "online/cloud_spending.h"
#include "online/data_save.h"
#include "online/delete_cnfrm.h"
#include "online/login_helper.h"
#include "online/record_writes.h"

namespace {
constexpr int kAlertZ = 100;
}  // namespace

namespace cloudAccount {

void SignIn() { LoginHelper::getInstance()->Login(); }
void SignOut() { signOutFromButton(); }
bool isSignedIn() { return isSignIn; }
void SaveOnSettingsOpen() { DataSave::SaveGlobalData(); }

void OpenDeleteConfirm(engine::Node* parent) {
    // The tag lookup stops a second confirmation from stacking on the same parent; it works
    // because addChild below passes that same tag.
    if (!parent || parent->getChildByTag(DeleteCnfrm::kTag)) return;
    if (!isSignIn) {
        showAlert(parent, "Please Sign In First To Delete Your Data.", kAlertZ);
        return;
    }
    if (DeleteCnfrm* popup = DeleteCnfrm::create())
        parent->addChild(popup, DeleteCnfrm::kZ, DeleteCnfrm::kTag);
}

}  // namespace cloudAccount

void registerOnlineContent() {
    bridge::AccountHooks& account = bridge::accountHooks();
    // Signing out drops the pending writes as well as the read markers, whereas a change of
    // account resets only the markers.
    account.signedOut = [] {
        DataSave::resetReadMarkers();
        records::forgetPendingWrites();
    };
    account.accountChanged = [] { DataSave::resetReadMarkers(); };
    bridge::RecordHooks& recordsIn = bridge::recordHooks();
    recordsIn.LBSaveUserFirstTime = [] { DataSave::LBSaveUserFirstTime(); };
    recordsIn.LBUpdateUser = [](const std::string& user, const std::vector<std::string>& names,
                                const std::vector<std::string>& values) {
        DataSave::LBUpdateUser(user, names, values);
    };
    recordsIn.setDefaultTRMData = [] { DataSave::setDefaultTRMData(); };
    recordsIn.LBDataUpdateSuccessCB = [] { DataSave::LBDataUpdateSuccessCB(); };
    recordsIn.LBDataUpdateFailCB = [] { DataSave::LBDataUpdateFailCB(); };
    recordsIn.LBChatShort = [](const ChatLines& lines) { DataSave::LBChatShort(lines); };
    HubHooks& hub = hubHooks();
    hub.lbSetBothListener = [] { DataSave::LBSetBothListener(); };
    hub.lbChatReadAllHeartReqest = [] { DataSave::LBChatReadAllHeartReqest(); };
    hub.getTruckDocName = [](int truck) { return DataSave::getTruckDocName(truck); };
    hub.getTruckData = [](int truck) { DataSave::getTruckData(truck); };
    CloudSaveHooks& cloudSave = cloudSaveHooks();
    // The spent amount is passed on as int64_t, together with the name of the balance it came
    // from.
    cloudSave.countSpending = [](const char* balance, int64_t spent) {
        cloudSpending::count(balance, spent);
    };
    cloudSave.saveGlobalData = [] { DataSave::SaveGlobalData(); };
    // The dispatcher gets a factory, so a new DeleteCnfrm is made on each call to it, without the
    // signed-in check of OpenDeleteConfirm.
    registerPopupClass("DeleteCnfrm",
                       {[]() -> engine::Node* { return DeleteCnfrm::create(); }, {}});
}
