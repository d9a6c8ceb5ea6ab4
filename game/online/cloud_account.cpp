#include "online/cloud_account.h"

#include "bridge/account_hooks.h"
#include "bridge/demo_class.h"
#include "core/aleart_msg_common.h"
#include "core/globals.h"
#include "hub/hub_hooks.h"
#include "hub/popup_dispatcher.h"
#include "online/data_save.h"
#include "online/delete_cnfrm.h"
#include "online/login_helper.h"
#include "online/sync_progress.h"
#include "results/result_hooks.h"

namespace {
constexpr int kAlertZ = 100;
}  // namespace

namespace cloudAccount {

void SignIn() { LoginHelper::getInstance()->Login(); }
void SignOut() { signOutFromButton(); }
bool isSignedIn() { return isSignIn; }
void SaveOnSettingsOpen() { DataSave::SaveGlobalData(); }

void OpenSyncProgress(engine::Node* parent) { SyncProgress::openOn(parent); }

void OpenDeleteConfirm(engine::Node* parent) {
    if (!parent || parent->getChildByTag(DeleteCnfrm::kTag)) return;
    if (!isSignIn) {
        if (AleartMsgCommon* alert = AleartMsgCommon::create()) {
            parent->addChild(alert, kAlertZ);
            alert->SetTextName("Please Sign In First To Delete Your Data.", false, 0);
        }
        return;
    }
    if (DeleteCnfrm* popup = DeleteCnfrm::create())
        parent->addChild(popup, DeleteCnfrm::kZ, DeleteCnfrm::kTag);
}

}  // namespace cloudAccount

void registerOnlineContent() {
    bridge::setAccountHooks({
        .signedOut = [] { DataSave::resetReadMarkers(); },
        .accountChanged = [] { DataSave::resetReadMarkers(); },
    });
    HubHooks& hub = hubHooks();
    hub.getTruckDocName = [](int truck) { return DataSave::getTruckDocName(truck); };
    hub.getTruckData = [](int truck) { DataSave::getTruckData(truck); };
    hub.createSyncProgress = []() -> engine::Node* { return SyncProgress::create(); };
    resultHooks().saveTruckData = [](int truck) { DataSave::SaveTruckData(truck); };
    registerPopupClass("DeleteCnfrm",
                       {[]() -> engine::Node* { return DeleteCnfrm::create(); }, {}});
}
