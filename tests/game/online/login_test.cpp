// Sign-in: the facade the account buttons use, the two sign-in popups, and a
// sign-out that reaches the host and forgets the cloud's read markers.
#include "bridge/bridge_globals.h"
#include "engine/scene.h"
#include "game/online/online_fixture.h"
#include "online/cloud_account.h"
#include "online/gsignin_popup.h"
#include "online/login_helper.h"
#include "online/login_option.h"
#include "startup/default_configuration.h"
#include "support/screen_usable.h"

namespace {

// Signs in and out through LoginHelper, cloudAccount and the popups, acting as a player would by
// calls and taps. After an action a test runs frames, because the sandbox host answers only when
// it is ticked. Results are read from the bridge globals and from the host's record of requests,
// which shows whether a sign-in was sent at all.
class Login : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The start loads the common sheets before any screen: the screen
        // check fails a popup's button whose picture is not found.
        loadCommonSheets();
    }
    // The flag is a global that outlives the fixture, and the Google invitation test leaves it
    // true, so it is cleared for the next test.
    void TearDown() override {
        isGoogleSignInDone = false;
        OnlineTest::TearDown();
    }
    template <class T>
    T* open() {
        T* popup = T::create();
        add(popup);
        return popup;
    }
};

TEST_F(Login, OneInstanceSignsInAndOutThroughTheHost) {
    LoginHelper* helper = LoginHelper::getInstance();
    EXPECT_EQ(helper, LoginHelper::getInstance());
    EXPECT_EQ(helper, LoginHelper::m_pInstance);
    EXPECT_EQ(helper->getPlayerName(), "");
    EXPECT_FALSE(helper->isLogin());

    helper->Login();
    // As in signInAs, six frames let both the sign-in and the "GlobalData" answer land, which is
    // why the read markers are checked right after.
    frames(6);
    EXPECT_TRUE(isSignIn);
    EXPECT_TRUE(helper->isLogin());
    EXPECT_EQ(helper->getPlayerName(), "");
    EXPECT_TRUE(getGlobalDataOnce);
    EXPECT_TRUE(store::getBool(keys::kGlobalDoc));

    // Cleared first, so the true expected below can only come from the sign-out.
    isSignIn_OutCalled = false;
    signOutFromButton();
    frames(3);
    EXPECT_EQ(asked("signout"), 1u);
    EXPECT_FALSE(isSignIn);
    EXPECT_TRUE(isSignIn_OutCalled);
    EXPECT_FALSE(sandbox->isSignedIn());
    EXPECT_FALSE(getGlobalDataOnce) << "the read markers are forgotten";
    EXPECT_FALSE(store::getBool(keys::kGlobalDoc));
    EXPECT_FALSE(store::getBool(keys::kReadAllOnce));

    // The cloud account's entry points are the same road.
    cloudAccount::SignIn();
    frames(6);
    EXPECT_TRUE(cloudAccount::isSignedIn());
    cloudAccount::SignOut();
    frames(3);
    EXPECT_FALSE(cloudAccount::isSignedIn());
    EXPECT_EQ(asked("signout"), 2u);
}

TEST_F(Login, WithoutAConnectionLoginOnlyShowsTheMessage) {
    sandbox->setOnline(false);
    LoginHelper::getInstance()->Login();
    frames(3);
    EXPECT_EQ(asked("signin"), 0u);
    EXPECT_EQ(asked("showDialog"), 1u);
    EXPECT_FALSE(isSignIn);
}

TEST_F(Login, GoogleInvitationClosesOnceSignedIn) {
    GSignInPopup* popup = open<GSignInPopup>();
    test_support::expectScreenUsable();
    ASSERT_TRUE(tap(popup->getGoogleButton()));
    EXPECT_FALSE(popup->isTouchEnabled()) << "taps pause for half a second";
    runFor(0.3f);
    // This tap comes 0.3 s into the half-second pause. The popup still having a parent at 0.5 s
    // shows that the close button did not act.
    ASSERT_TRUE(tap(popup->getCloseButton()));  // ignored: the listener is off
    runFor(0.2f);
    EXPECT_EQ(popup->getParent() != nullptr, true);
    frames(6);
    EXPECT_TRUE(isSignIn);
    EXPECT_TRUE(isGoogleSignInDone);
    EXPECT_EQ(find("class=GSignInPopup"), nullptr);
    EXPECT_TRUE(isSignIn_OutCalled);
}

TEST_F(Login, GoogleInvitationCloses) {
    GSignInPopup* popup = open<GSignInPopup>();
    ASSERT_TRUE(tap(popup->getCloseButton()));
    runFor(0.6f);
    EXPECT_EQ(find("class=GSignInPopup"), nullptr);
    EXPECT_EQ(asked("signin"), 0u);
}

TEST_F(Login, LoginOptionSignsInWithEitherButton) {
    struct Case {
        const char* which;
        // A pointer to a const member function lets both buttons run through the same loop body.
        MSSprite* (LoginOption::*button)() const;
    };
    for (const Case& c : {Case{"Google", &LoginOption::getGoogleButton},
                          Case{"Apple", &LoginOption::getAppleButton}}) {
        SCOPED_TRACE(c.which);
        LoginOption* popup = open<LoginOption>();
        test_support::expectScreenUsable();
        ASSERT_TRUE(tap((popup->*c.button)()));
        frames(6);
        EXPECT_TRUE(isSignIn);
        EXPECT_EQ(find("class=LoginOption"), nullptr);
        // Each pass must end signed out, or the next button would start from a signed-in state.
        // Requests are not cleared between passes, so the total after the loop is 2.
        signOutFromButton();
        frames(3);
        EXPECT_FALSE(isSignIn);
    }
    EXPECT_EQ(asked("signin"), 2u);

    LoginOption* popup = open<LoginOption>();
    ASSERT_TRUE(tap(popup->getCloseButton()));
    runFor(0.3f);
    EXPECT_EQ(find("class=LoginOption"), nullptr);
}

}  // namespace
