#include "screen_check/game_screen_options.h"

#include <string>
#include <vector>

namespace screen_check {
namespace {

// The hub's counters (bars, their icons, the key count) must show whole.
std::vector<std::string> hubCounters() {
    std::vector<std::string> out;
    for (const char* picture : {"UITopPanelBG.png", "UITopPanelCoin.png", "UITopPanelDiamond.png",
                                "UITopPanelHeart.png", "Qor_TotalKeyPanel.png"})
        out.push_back(std::string("class=UI_TopPanel/frame=") + picture);
    return out;
}

// A station's fixed parts (its front, its frame: the decoration a slot's reset
// keeps shown, tag 101), drawn where its art puts them, beside what it cooks.
constexpr const char* kStationParts = "tag=101";

// The boosters the level select and the pause screen take taps on, pictures
// other screens only show.
std::vector<std::string> boosterChoices() {
    std::vector<std::string> out;
    for (const char* screen : {"StartScreen", "PauseScreen"})
        for (const char* picture :
             {"Shop_BoosterIcon1.png", "Shop_BoosterIcon2.png", "Shop_BoosterIcon3.png"})
            out.push_back(std::string("class=") + screen + "/frame=" + picture);
    return out;
}

// Truck 27's waffle machines take their taps on a target laid behind the
// play, which the table cannot tell (it draws see-through): judged as a
// station, its machine's picture over it named in covers_on_purpose.inc.
constexpr const char* kBehindThePlay = "QorT27_WaffleMDummy.png";

// The first level's lesson on likes, a panel the tutorial shows over the
// kitchen for a moment.
constexpr const char* kLikesLesson = "Qor_LikeHint.png";
// The tutorial's pointing hand and its glow: it stands over what it points
// at, a name too, which a person reads past it.
constexpr const char* kTutorialHands[] = {"HintHand1.png", "HintHand2.png", "HintHandGlow.png"};

}  // namespace

ScreenCheckOptions gameScreenOptions(const Rect& screen, bool judgeInFlight, bool kitchen) {
    ScreenCheckOptions options;
    options.screen = screen;
    options.mustBeOnScreen = hubCounters();
    options.mustShowName = {kOrderDishes};
    options.uncoveredIn = {kKitchenPart};
    options.stationParts = {kStationParts};
    options.mayCover = {std::string("frame=") + kTutorialMessage,
                        std::string("frame=") + kLikesLesson};
    for (const char* hand : kTutorialHands)
        options.mayCover.push_back(std::string("frame=") + hand);
    options.judgeInFlight = judgeInFlight;
    options.stationContents = kitchen;
    // What a screen moves must be seen moving: a jitter or frames run on a
    // picture drawn clear is a fault on every screen.
    options.clearMotion = true;
    options.tapTargets = boosterChoices();
    options.tapTargets.push_back(std::string("frame=") + kBehindThePlay);
    return options;
}

}  // namespace screen_check
