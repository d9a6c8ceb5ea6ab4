#pragma once

#include <string>

// The sign-in facade the title and settings screens' account buttons act
// through. Whether the player is signed in arrives from the host's sign-in
// callbacks (isSignIn).
class LoginHelper {
public:
    // The one instance of the process, made on first use and kept.
    static LoginHelper* m_pInstance;
    static LoginHelper* getInstance();

    LoginHelper() = default;
    void Init() {}
    // Without a connection the no-connection message; else the host's sign-in.
    void Login();
    // The host's sign-out; its callback forgets the cloud's read markers.
    void Logout();
    bool isLogin() const;
    std::string getPlayerName() const { return ""; }
};

// A test sign-in with a fixed profile; no screen calls it.
void getAnyUserData(const std::string& id);

// What a sign-out button does: the Google sign-out after a Google sign-in,
// else Logout on the one instance.
void signOutFromButton();
