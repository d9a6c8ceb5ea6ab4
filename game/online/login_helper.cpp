#include "online/login_helper.h"

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "core/globals.h"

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
