/*
 * Walks an account deletion from the confirm popup to the restart, against a sandbox cloud and the
 * device store. Most tests first sign in with known progress, open the popup on a layer, step a
 * frame and tap; frames then run until the answer, the message or the timeout has come. The
 * outcome is read from the screen, the requests asked of the host, the cloud document and the
 * stored values.
 */
#include <gtest/gtest.h>

#include "core/currency.h"
#include "game/online/online_fixture.h"
#include "online/cloud_account.h"
#include "online/cloud_spending.h"
#include "online/data_delete.h"
#include "online/delete_cnfrm.h"

namespace onlinetest {
namespace {

class Deletion : public OnlineTest {
protected:
    // Signed in as "me" with progress on the device and in the cloud.
    engine::Node* signedInWithProgress() {
        putCloud("me", "GlobalData", {"HGameCoin"}, {900});
        store::setInt("HGameCoin", 900);
        setTruckStatus(2, 1);
        store::setInt("ItemLevel_1_2", 4);
        signInAs("me");
        return add(engine::Layer::create());
    }
    DeleteCnfrm* confirm(engine::Node* parent) {
        cloudAccount::OpenDeleteConfirm(parent);
        return dynamic_cast<DeleteCnfrm*>(parent->getChildByTag(DeleteCnfrm::kTag));
    }
    bool shows(const std::string& text) const { return find("text=" + text) != nullptr; }
    // Sixty frames make a second. The added half rounds to the nearest frame, so 2.6 s gives 156
    // even if the product comes out just below it.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
};

TEST_F(Deletion, SignedOutGetsTheAlertInstead) {
    engine::Node* parent = add(engine::Layer::create());
    cloudAccount::OpenDeleteConfirm(parent);
    step(1);
    EXPECT_EQ(parent->getChildByTag(DeleteCnfrm::kTag), nullptr);
    // The alert's words come with its panel, once it has grown in.
    seconds(1);
    EXPECT_TRUE(shows("Please Sign In First To Delete Your Data."));
}

TEST_F(Deletion, NoAndCloseChangeNothing) {
    engine::Node* parent = signedInWithProgress();
    for (int which = 0; which < 2; ++which) {
        DeleteCnfrm* popup = confirm(parent);
        ASSERT_NE(popup, nullptr);
        step(1);
        ASSERT_TRUE(tap(which == 0 ? static_cast<engine::Node*>(popup->getNoButton())
                                   : popup->getCloseButton()));
        // The popup still takes the tap while it is leaving, so the checks after the loop prove
        // that this late Yes starts no deletion.
        ASSERT_TRUE(tap(popup->getYesButton())) << "a tap while it leaves";
        seconds(0.6f);
        EXPECT_EQ(parent->getChildByTag(DeleteCnfrm::kTag), nullptr);
    }
    EXPECT_EQ(find("class=DataDelete"), nullptr);
    EXPECT_EQ(asked("deleteAllDocuments"), 0u);
    EXPECT_EQ(stored("HGameCoin"), 900);
}

TEST_F(Deletion, YesDeletesTheAccountResetsTheDeviceAndStartsOver) {
    engine::Node* parent = signedInWithProgress();
    // The wallet goes to 905 and the counter to -5: it counts coins spent, so a gain is negative.
    // Its key holds a digest of the account's id, which ties it to that account.
    INCCoin(5, false);
    const std::string counter = "CloudSpent_" + cloudSpending::digest("me") + "_HGameCoin";
    ASSERT_EQ(stored(counter), -5);
    DeleteCnfrm* popup = confirm(parent);
    step(1);
    // Both flags are set first, as otherwise finding them clear after the tap would prove nothing.
    isWriteDataDone = isDataReadAllDone = true;
    ASSERT_TRUE(tap(popup->getYesButton()));
    EXPECT_EQ(parent->getChildByTag(DeleteCnfrm::kTag), nullptr) << "gone in the same frame";
    EXPECT_TRUE(shows("Data is being deleted..."));
    EXPECT_FALSE(isWriteDataDone || isDataReadAllDone) << "the cloud flags start clear";
    EXPECT_EQ(asked("deleteAllDocuments"), 1u);
    frames(3);
    EXPECT_FALSE(sandbox->cloud().read("me", "GlobalData", {}).has_value()) << "really deleted";
    EXPECT_EQ(stored("HGameCoin"), 200) << "a new player's wallet";
    EXPECT_EQ(getTruckStatus(2), 0);
    EXPECT_FALSE(has("ItemLevel_1_2"));
    EXPECT_FALSE(has(counter)) << "the account's spending counters go with it";
    seconds(2.6f);
    EXPECT_NE(find("class=SplashScreen"), nullptr);
    EXPECT_FALSE(isSignIn);
}

TEST_F(Deletion, AFailedOrUnansweredDeletionSaysSoAndKeepsEverything) {
    for (const std::string mode : {"fail", "silent", "no such host method"}) {
        SCOPED_TRACE(mode);
        engine::Node* parent = signedInWithProgress();
        if (mode == "no such host method")
            sandbox->removeMethod("AppActivity.deleteAllDocuments");
        else
            sandbox->setCloudSwitch(mode, true);
        DeleteCnfrm* popup = confirm(parent);
        step(1);
        ASSERT_TRUE(tap(popup->getYesButton()));
        // With no answer at all only the timeout ends the wait, so the frames must run past it;
        // the other two modes show the message within 0.2 s.
        seconds(mode == "silent" ? DataDelete::kTimeout + 0.5f : 0.2f);
        EXPECT_TRUE(shows("Data could not be deleted. Try Again!"));
        seconds(DataDelete::kMessageShows + 0.2f);
        EXPECT_EQ(find("class=DataDelete"), nullptr) << "never \"being deleted\" for ever";
        EXPECT_EQ(stored("HGameCoin"), 900);
        EXPECT_TRUE(sandbox->cloud().read("me", "GlobalData", {}).has_value());
        // The modes share one sandbox, so each pass undoes both switches, restores the method and
        // removes its layer before the next starts.
        sandbox->setCloudSwitch("fail", false);
        sandbox->setCloudSwitch("silent", false);
        sandbox->restoreMethod("AppActivity.deleteAllDocuments");
        parent->removeFromParent();
    }
}

}  // namespace
}  // namespace onlinetest
