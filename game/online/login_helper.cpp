/*
 * Forwards sign-in and sign-out to demoClass and reads the result from the shared flag isSignIn;
 * LoginHelper holds no login state of its own.
 */
#include "online/login_helper.h"

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/globals.h"
#include "online/data_save.h"
#include "online/record_fields.h"

LoginHelper* LoginHelper::m_pInstance = nullptr;

LoginHelper* LoginHelper::getInstance() {
    if (!m_pInstance) m_pInstance = new LoginHelper();
    return m_pInstance;
}

void LoginHelper::Login() { demoClass::signIn(); }

void LoginHelper::Logout() { demoClass::signOut(); }

bool LoginHelper::isLogin() const { return isSignIn; }

void signOutFromButton() {
    if (isGoogleSignInDone)
        demoClass::GoogleSignOUT();
    else
        LoginHelper::getInstance()->Logout();
}

void getAnyUserData(const std::string& id) {
    UserID = id;
    isSignIn = true;
    isSignIn_OutCalled = true;
    isDataSyncFirstTime = true;
    if (!getGlobalDataOnce) DataSave::getGlobalData();
    const char* values[] = {id.c_str(), "Temp Name", "Temp Name", id.c_str(), "", "United State"};
    // emplace keeps an entry that already exists, so an earlier profile is not overwritten. The
    // order of values must follow names 0 to 5.
    for (int k = 0; k < 6; ++k) FBUserDetails.emplace(getStringForEnum(2, k), values[k]);
}
