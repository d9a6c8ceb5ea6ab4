/*
 * Drives the bridge's popups and the strip of store links with simulated touches and frames, then
 * checks what is left in the scene, which sounds were requested and what reached the sandbox. The
 * Popups fixture first writes small PNG headers, which give the pictures a size without real
 * artwork. The ad-wait tests use the plain BridgeTest and steer the popup through the sandbox's
 * video outcome and a stored setting. Times are given in frames or seconds of simulated play, so
 * the tests do not wait in real time.
 */
#include <cstdint>
#include <fstream>
#include <memory>

#include "bridge/more_game.h"
#include "bridge/qor_internet_error.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/random.h"
#include "game/bridge/bridge_fixture.h"

namespace bridgetest {
namespace {

// A PNG header of the given size: all the engine reads of a picture.
void writePng(const std::string& path, uint32_t w, uint32_t h) {
    // The CRC-32 that ends every PNG chunk, computed bit by bit. 0u - (c & 1u) is all ones when
    // the low bit is set and zero otherwise, so the polynomial is mixed in without a branch.
    auto crc = [](const std::vector<uint8_t>& d) {
        uint32_t c = 0xFFFFFFFFu;
        for (uint8_t b : d) {
            c ^= b;
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    // PNG stores numbers with the high byte first: 100 is written as 0, 0, 0, 100.
    auto be = [](std::vector<uint8_t>& v, uint32_t x) {
        for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
    };
    // The chunk type is kept together with the data because the checksum covers both, but not the
    // length written before them.
    std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
    be(chunk, w);
    be(chunk, h);
    // Bit depth 8 and colour type 6 (RGBA), then the standard compression and filter methods and
    // no interlacing.
    for (uint8_t b : {8, 6, 0, 0, 0}) chunk.push_back(b);
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts data only: 4 bytes of width, 4 of height and 5 of format, without the 4
    // bytes of the type.
    be(out, 13);
    out.insert(out.end(), chunk.begin(), chunk.end());
    be(out, crc(chunk));
    std::vector<uint8_t> end = {'I', 'E', 'N', 'D'};
    be(out, 0);
    out.insert(out.end(), end.begin(), end.end());
    be(out, crc(end));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read as soon as the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), out.size());
}

// A full-screen layer below the popup that counts the touches reaching it.
std::shared_ptr<int> countTouchesBelow(BridgeTest& t) {
    auto* below = engine::Layer::create();
    // Shared with the listener's callback, so the counter stays valid whichever of the scene and
    // the test lets go first.
    auto count = std::make_shared<int>(0);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The count is above zero after the increment, so this returns true and the layer claims the
    // touch.
    listener->onTouchBegan = [count](engine::Touch*, engine::Event*) { return ++*count > 0; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, below);
    t.add(below, -1);
    return count;
}

class Popups : public BridgeTest {
protected:
    // The pictures must be on disk before a test creates a popup or a strip. The base SetUp goes
    // first, so the harness is up before its writable path is used.
    void SetUp() override {
        BridgeTest::SetUp();
        for (const char* name : {"Sc9Pop_BG.png", "Sc9Pop_TitleBack.png", "Sc9Pop_GreenBTN.png"})
            writePng(writablePath() + name, 100, 60);
        writePng(writablePath() + "Complete_PopupBg.png", 1136, 640);
        for (const auto& icon : moreGame::iconPictures) writePng(writablePath() + icon, 80, 70);
    }
    // Counts over all sound requests so far, so tests compare running totals: 0 before the
    // accepted tap and 1 after it.
    std::size_t buttonSounds() {
        std::size_t n = 0;
        for (const auto& line : sound().requests())
            n += line.find("ui tap.mp3") != std::string::npos;
        return n;
    }
    std::vector<std::string> linksOpened() const {
        std::vector<std::string> out;
        for (const auto& r : sandbox->requests())
            if (r.method == "openURL") out.push_back(r.args.at(0));
        return out;
    }
};

TEST_F(Popups, NoConnectionPopupTakesOkOnlyAfterItsEntryAndOnce) {
    demoClass::ShowInternetMsg(nullptr);  // nothing to add it to
    demoClass::ShowInternetMsg(scene());
    // The cast gives null both when no child has the tag and when the child is of another class,
    // so one check covers both.
    auto* popup =
        dynamic_cast<QorInternetError*>(scene()->getChildByTag(bridge::kInternetErrorTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), 10000);

    runFor(0.3f);
    tap(popup->getOkButton());  // still entering
    runFor(2.0f);
    EXPECT_EQ(scene()->getChildByTag(bridge::kInternetErrorTag), popup);
    EXPECT_EQ(buttonSounds(), 0u);

    tapAt(engine::Vec2(100, 100));  // outside the button
    runFor(2.0f);
    EXPECT_EQ(scene()->getChildByTag(bridge::kInternetErrorTag), popup);

    tap(popup->getOkButton());
    // The popup is still in the scene while it leaves, so this tap can land on the button; the
    // sound total must stay at 1.
    tap(popup->getOkButton());  // leaving: ignored
    EXPECT_EQ(buttonSounds(), 1u);
    runFor(1.5f);
    EXPECT_EQ(scene()->getChildByTag(bridge::kInternetErrorTag), nullptr);
}

TEST_F(Popups, StripOpensTheLinksInDisplayOrder) {
    auto* strip = moreGame::create();
    ASSERT_NE(strip, nullptr);
    add(strip, 100);
    runFor(2.5f);  // scrolled to the top
    const auto& buttons = strip->getButtons();
    ASSERT_EQ(buttons.size(), 6u);
    tap(buttons.at(0));
    // Display order differs from the order of storeLinks: the top button opens entry 5 and the
    // bottom one entry 2.
    EXPECT_EQ(linksOpened(), std::vector<std::string>{moreGame::storeLinks[5]});

    // The last button has to be scrolled into view before it can be tapped, and the frame lets the
    // new position settle.
    strip->getScrollView()->jumpToBottom();
    step(1);
    tap(buttons.at(5));
    EXPECT_EQ(linksOpened(),
              (std::vector<std::string>{moreGame::storeLinks[5], moreGame::storeLinks[2]}));

    // Pressing and dragging off an icon opens nothing.
    engine::Rect box = buttons.at(5)->getBoundingBox();
    // The bounding box is in the parent's coordinates, so the parent converts its centre to the
    // world position that touches use.
    engine::Vec2 on =
        buttons.at(5)->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()));
    touchDown(on);
    touchMove(engine::Vec2(400, on.y));
    touchUp(engine::Vec2(400, on.y));
    EXPECT_EQ(linksOpened().size(), 2u);

    // The strip sits over a result screen, which still gets its touches.
    auto below = countTouchesBelow(*this);
    tapAt(engine::Vec2(400, 320));
    EXPECT_EQ(*below, 1);
}

TEST_F(Popups, EachIconFirstWigglesBetweenTwoAndFourSeconds) {
    auto* strip = moreGame::create();
    add(strip, 100);
    std::vector<int> firstMove(6, -1);
    // Runs 300 frames, five seconds at 60 per second, which is past the latest allowed start.
    for (int frame = 1; frame <= 5 * 60; ++frame) {
        step(1);
        for (std::size_t i = 0; i < 6; ++i) {
            if (firstMove[i] < 0 && strip->getButtons().at(i)->getRotation() != 0)
                firstMove[i] = frame;
        }
    }
    for (int f : firstMove) {
        // An icon that never moved keeps -1 and fails here. The upper limit is 241 frames: four
        // seconds plus one frame of tolerance.
        EXPECT_GE(f, 2 * 60) << f;
        EXPECT_LE(f, 4 * 60 + 1) << f;
    }
}

TEST_F(BridgeTest, AdWaitPopupEndsWhenTheVideoIsLoadedOrAfterTenSeconds) {
    sandbox->setVideoOutcome("unavailable");
    frames(1);
    auto below = countTouchesBelow(*this);
    demoClass::showLoadingBeforeISReward();
    ASSERT_NE(scene()->getChildByTag(bridge::kAdWaitPopupTag), nullptr);
    tapAt(engine::Vec2(568, 320));  // nothing below can be tapped while it waits
    EXPECT_EQ(*below, 0);
    runFor(10.1f);
    EXPECT_EQ(scene()->getChildByTag(bridge::kAdWaitPopupTag), nullptr);
    EXPECT_EQ(sandbox->countRequests("showISVideoAd"), 0u);

    demoClass::showLoadingBeforeISReward();
    // Reports a loaded video while the popup waits. Within 0.55 seconds it must close and ask for
    // the video once, unlike the timeout above, which asks for none.
    engine::SettingsStore::getInstance()->setBoolForKey("IsironsourceRewardLoaded", true);
    runFor(0.55f);
    EXPECT_EQ(scene()->getChildByTag(bridge::kAdWaitPopupTag), nullptr);
    EXPECT_EQ(sandbox->countRequests("showISVideoAd"), 1u);

    sandbox->setVideoOutcome("watched");  // a video is available: nothing to wait for
    // Drops the showISVideoAd request of the previous part, which would otherwise still be counted
    // below.
    sandbox->clearRequests();
    demoClass::showLoadingBeforeISReward();
    EXPECT_EQ(scene()->getChildByTag(bridge::kAdWaitPopupTag), nullptr);
    EXPECT_EQ(sandbox->countRequests("showISVideoAd"), 0u);
}

TEST_F(BridgeTest, AdWaitPopupGoesWithItsSceneWhenTheSceneChanges) {
    sandbox->setVideoOutcome("unavailable");
    frames(1);
    demoClass::showLoadingBeforeISReward();
    // This reference keeps the popup alive after its scene is replaced, so its count can still be
    // read; a count of 1 shows that the old scene and any scheduler have let go.
    engine::RefPtr<engine::Node> popup(scene()->getChildByTag(bridge::kAdWaitPopupTag));
    ASSERT_TRUE(popup);
    runScene(engine::Scene::create());
    runFor(1.0f);
    EXPECT_EQ(popup->getReferenceCount(), 1u);  // only this test holds it now
    // Runs past the ten-second limit, so a timer that had survived the scene change would have had
    // time to act.
    runFor(10.0f);
    EXPECT_EQ(sandbox->countRequests("showISVideoAd"), 0u);
}

}  // namespace
}  // namespace bridgetest
