#pragma once

namespace engine {
class Node;
}

// The cloud account's entry points for the screens that offer them (the
// settings popup's account, sync and delete buttons).
namespace cloudAccount {

// LoginHelper's sign-in: the host signs in; the account arrives through the
// sign-in callbacks, then "GlobalData" is read and merged.
void SignIn();
// A sign-out button (signOutFromButton): the host signs out; the read
// markers are forgotten when it reports.
void SignOut();
bool isSignedIn();
// The settings popup opened: "GlobalData" is written (or first read).
void SaveOnSettingsOpen();
// The delete confirmation over parent (z 999, tag 1263) while signed in,
// else the alert "Please Sign In First To Delete Your Data." (z 100).
void OpenDeleteConfirm(engine::Node* parent);

}  // namespace cloudAccount

// Installs the cloud's hooks into the bridge, the hub bar and the
// currencies' cloud save, and registers its popups (DeleteCnfrm). registerGameContent calls it.
void registerOnlineContent();
