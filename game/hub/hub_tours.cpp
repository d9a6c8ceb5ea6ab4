/*
 * Holds the guided tours as data and answers three questions about them. tourCandidates says which
 * tours the player's progress calls for now, using the booster and event lists; tourPopupsInGame
 * says whether the popups a tour needs are registered; findTourStep fetches one step to show. The
 * tour number is what ties the lists to the step table, and a booster's id serves as its tour
 * number. tourCandidates looks at neither the step table nor the registered popups, so a candidate
 * still has to be checked with tourPopupsInGame.
 */
#include "hub/hub_tours.h"

#include <array>

#include "core/boosters.h"
#include "core/hint_ids.h"
#include "core/hub_hooks.h"
#include "core/hub_keys.h"
#include "core/popup_dispatcher.h"
#include "core/popup_ids.h"
#include "core/store.h"
#include "core/style.h"
#include "core/timer_slots.h"

namespace {

using P = PopupId;
using T = TourTarget;
using H = HubButton;
namespace k = tourkind;

// The centre of a 1136 by 640 layout, used by steps that speak to the player without pointing at a
// button.
constexpr engine::Vec2 kMiddle{568, 320};
// 200 to the right of the centre, at the same height; the plain message steps of the event tours
// share it.
constexpr engine::Vec2 kMessageAt{768, 320};
// The shop's close button, measured from the top of the screen.
constexpr float kShopCloseY = 605;

// tour, step, identity, target, point, button, element, popup class, popup tag,
// ring x, ring y, look, text [, flight to, flight picture]
// clang-format off
const std::vector<TourStep> kTourSteps = {
    // Wellness tasks.
    {1010, 0, hint::kHubTapAnywhere, T::HubPoint, kMiddle, H::None, 0, nullptr, 0, 1, 1, k::kLitMessage, "We want you to be happy and have fun in life!", H::Happiness, "QorHappinessGoalBigIcon.png"},
    {1010, 1, hint::kHubHappinessButton, T::Button, {}, H::Happiness, 0, nullptr, 0, 0.6f, 0.6f, k::kPoint, "Welcome"},
    {1010, 2, hint::kHubTapAnywhere, T::HubPoint, {568, 451}, H::None, 0, nullptr, 0, 3, 0.7f, k::kWideWarning, "100 coins for each activity!"},
    {1010, 3, hint::kHubWellnessTask, T::HubPoint, {860, 450}, H::None, 0, nullptr, 0, 0.8f, 0.8f, k::kBarePoint, "Welcome"},
    // Delivery-box event.
    {1011, 0, hint::kDeliveryThumbnail, T::ThumbnailAt, style::kOffScreen, H::None, 0, nullptr, 503, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Chef with special delivery!"},
    {1011, 1, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Find tickets while playing!"},
    {1011, 2, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Collect enough tickets to open Bag!"},
    {1011, 3, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Keep finding tickets to open bags and earn rewards!"},
    {1011, 4, hint::kDeliveryCollect, T::Element, {280, 58}, H::None, hint::kDeliveryCollect, "DeliveryBox_MainPopup", popupTag(P::DeliveryBox), 1, 0.5f, k::kPoint, "Collect rewards!"},
    // Tournament.
    {1012, 0, hint::kTournamentThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 502, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Chef tournament, join it and earn rewards!"},
    {1012, 1, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Serve customers to win The Tournament and earn prizes!"},
    {1012, 2, hint::kTournamentJoin, T::Element, {568, 120}, H::None, hint::kTournamentJoin, "TRM_StartPopup", popupTag(P::TournamentStart), 1, 0.5f, k::kAnnounce, "join the tournament and stay at top of the leaderboard by playing more levels!"},
    {1012, 3, hint::kTournamentThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 502, 0.8f, 0.5f, k::kAnnounce, "Now you can see your position in the leaderboard!"},
    // Signature-dish event.
    {1013, 0, hint::kSignatureDishThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 501, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Signature Dish Event!"},
    {1013, 1, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Welcome to the Signature Dish event!"},
    {1013, 2, hint::kSignatureDishStart, T::Element, {568, 120}, H::None, hint::kSignatureDishStart, "SignatureDish_Popup", popupTag(P::SignatureDish), 1, 0.5f, k::kAnnounce, "Complete all the steps and earn amazing rewards!"},
    {1013, 3, hint::kSignatureDishStep, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1013, 4, hint::kSignatureDishStep, T::Element, {568, 120}, H::None, hint::kSignatureDishStep, "SignatureDish_Popup", popupTag(P::SignatureDish), 0.6f, 0.6f, k::kPoint, ""},
    {1013, 5, hint::kSignatureDishReward, T::Element, {568, 120}, H::None, hint::kSignatureDishReward, "SignatureDish_Popup", popupTag(P::SignatureDish), 0.6f, 0.6f, k::kPoint, ""},
    // Birthday event.
    {1014, 0, hint::kBirthdayThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 506, 0.8f, 0.5f, k::kAnnounce, "Hi! Birthday Event Unlocked!"},
    {1014, 1, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Welcome to Birthday Event, Complete Cake and get amazing rewards!"},
    {1014, 2, hint::kBirthdayStart, T::Element, {568, 120}, H::None, hint::kBirthdayStart, "BPE_StartPopup", popupTag(P::BirthdayEventStart), 1, 0.5f, k::kAnnounce, "Start event and play as much as levels and get Card to Complete Cake!"},
    {1014, 3, hint::kHubTapAnywhere, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1014, 4, hint::kBirthdayPlay, T::Element, {568, 120}, H::None, hint::kBirthdayPlay, "BPE_PAPopup", popupTag(P::BirthdayEventPlay), 0.5f, 0.5f, k::kPoint, ""},
    // Roll-the-dice event.
    {1015, 0, hint::kRollDiceThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 507, 0.8f, 0.5f, k::kAnnounce, "Hi! Roll The Dice Event Unlocked!"},
    {1015, 1, hint::kHubTapAnywhere, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1015, 2, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "You must have enough Whiskers to Roll The Dice, You can earn it by playing levels."},
    {1015, 3, hint::kRollDicePlay, T::Element, {568, 120}, H::None, hint::kRollDicePlay, "RollDicePAPopup", popupTag(P::RollDicePlay), 1, 0.5f, k::kAnnounce, "Now roll the dice and get amazing rewards."},
    // Pick-the-plate event.
    {1016, 0, hint::kPickPlateThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 508, 0.8f, 0.5f, k::kAnnounce, "Hi! New Event Unlocked!"},
    {1016, 1, hint::kPickPlateStart, T::Element, {568, 130}, H::None, hint::kPickPlateStart, "PickPlate_StartPopup", popupTag(P::PickPlateStart), 1, 0.5f, k::kAnnounce, "Start Playing The New Event! You Will Get One Free Play Everyday."},
    {1016, 2, hint::kLevelSelectTapAnywhere, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1016, 3, hint::kHubTapAnywhere, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Play until the jackpot level and earn amazing rewards. Stay away from empty plate to reach at jackpot level."},
    {1016, 4, hint::kPickPlatePick, T::Element, {280, 195}, H::None, hint::kPickPlatePick, "PickPlate_PAPopup", popupTag(P::PickPlatePlay), 1, 0.8f, k::kAnnounce, "Pick Any One Plate And Earn Amazing Rewards!"},
    // Candy event.
    {1017, 0, hint::kCandyThumbnail, T::Thumbnail, style::kOffScreen, H::None, 0, nullptr, 509, 0.8f, 0.5f, k::kAnnounce, "Hi! Candy Event Unlocked!"},
    {1017, 1, hint::kCandyStart, T::Element, {676, 216}, H::None, hint::kCandyStart, "MEvent_StartPopup", popupTag(P::CandyEventStart), 1, 0.5f, k::kAnnounce, "Start Playing The New Event!"},
    {1017, 2, hint::kCandyPlay, T::Element, {39, 605}, H::None, hint::kCandyPlay, "MEvent_PAPopup", popupTag(P::CandyEventPlay), 0.5f, 0.5f, k::kPoint, ""},
    {1017, 3, hint::kHubTapAnywhere, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1017, 4, hint::kCandyOrder, T::Element, {159, 452}, H::None, hint::kCandyOrder, "MEvent_PAPopup", popupTag(P::CandyEventPlay), 1, 1, k::kAnnounce, "Tap On The Order And Make The Candy Box!"},
    // Instant-cooking booster.
    {kBoosterInstantCooking, 0, hint::kHubShopButton, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {kBoosterInstantCooking, 1, hint::kShopInstantCooking, T::HubPoint, {955, 345}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {kBoosterInstantCooking, 2, hint::kShopClose, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {kBoosterInstantCooking, 3, hint::kLevelSelectTapAnywhere, T::HubPoint, {755, 316}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "Oops, a Hard Level. Gonna be Tough to Serve all Customers!"},
    {kBoosterInstantCooking, 4, hint::kStartInstantCooking, T::HubPoint, {785, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "InstaCook Booster! It will cook food instantly!"},
    {kBoosterInstantCooking, 5, hint::kLevelSelectPlay, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // No-burning booster.
    {kBoosterNoBurning, 0, hint::kHubShopButton, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {kBoosterNoBurning, 1, hint::kShopNoBurning, T::HubPoint, {190, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {kBoosterNoBurning, 2, hint::kShopClose, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {kBoosterNoBurning, 3, hint::kLevelSelectTapAnywhere, T::HubPoint, {861, 318}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "To complete the level, You can't burn a single dish!"},
    {kBoosterNoBurning, 4, hint::kStartNoBurning, T::HubPoint, {697, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "Let's use BURN PROOF Booster! Impossible to burn a dish with it!"},
    {kBoosterNoBurning, 5, hint::kLevelSelectPlay, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // Double-coins booster.
    {kBoosterDoubleCoins, 0, hint::kHubShopButton, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {kBoosterDoubleCoins, 1, hint::kShopDoubleCoins, T::HubPoint, {445, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {kBoosterDoubleCoins, 2, hint::kShopClose, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {kBoosterDoubleCoins, 3, hint::kLevelSelectTapAnywhere, T::HubPoint, {755, 316}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "Oops, a Hard Level. Gonna be Tough to get all Coins!"},
    {kBoosterDoubleCoins, 4, hint::kStartDoubleCoins, T::HubPoint, {877, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "Let's use DOUBLE COIN Booster, to DOUBLE every coin you earn!"},
    {kBoosterDoubleCoins, 5, hint::kLevelSelectPlay, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // Serve-all booster.
    {kBoosterServeAll, 0, hint::kHubShopButton, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {kBoosterServeAll, 1, hint::kShopServeAll, T::HubPoint, {700, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {kBoosterServeAll, 2, hint::kShopClose, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    // Serve-one-customer booster.
    {kBoosterMagicDish, 0, hint::kHubShopButton, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {kBoosterMagicDish, 1, hint::kShopServeOne, T::HubPoint, {955, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {kBoosterMagicDish, 2, hint::kShopClose, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    // Lollipop booster.
    {kBoosterLollipop, 0, hint::kHubTapAnywhere, T::RawPoint, kMiddle, H::None, 0, nullptr, 0, 1, 1, k::kLitMessage, "Lollipops will help you to increase 'Waiting Time' of your customer", H::Candy},
    {kBoosterLollipop, 1, hint::kHubCandyButton, T::Button, {}, H::Candy, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {kBoosterLollipop, 2, hint::kHubLollipopPopup, T::HubPoint, {568, 183}, H::None, 0, nullptr, 0, 2, 0.5f, k::kPoint, "Welcome"},
    {kBoosterLollipop, 3, hint::kCandyToLevelSelect, T::HubPoint, {866, 523}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {kBoosterLollipop, 4, hint::kLevelSelectPlay, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
};
// clang-format on

constexpr std::array<int, 6> kBoosterTours = {kBoosterLollipop,       kBoosterMagicDish,
                                              kBoosterNoBurning,      kBoosterDoubleCoins,
                                              kBoosterInstantCooking, kBoosterServeAll};

// Event tours: tour, event, the timer slot that must run (0 none).
struct EventTour {
    // Must equal the tour number of the rows in kTourSteps, or findTourStep finds no step for a
    // tour that tourCandidates has returned.
    int tour;
    // The event's number as the hub hooks know it, passed to both isEventActive and
    // getEventUnlockTruckNum. It is not the tour number: tour 1011 belongs to event 3.
    int event;
    // Passed to getTimerStatus. With 0, as for tours 1011 and 1016, the timer test is skipped and
    // the event only has to be active.
    int slot;
};
// The order of the rows is the order in which tourCandidates returns event tours. The size is
// written out, so it must grow with the list; a size larger than the list would add rows of zeros
// that are tested like the others.
constexpr std::array<EventTour, 7> kEventTours = {{
    {1011, 3, 0},
    {1012, 2, kSlotTournament},
    {1013, 1, kSlotSignatureDish},
    {1014, 6, kSlotBirthdayEvent},
    {1015, 7, kSlotRollDice},
    {1016, 8, 0},
    {1017, 9, kSlotCandyEvent},
}};

// Decides whether one event tour is due now. The tests common to all events come first and the
// special cases for tours 1012 and 1014 last, so those run only for an event that is active and at
// its unlock truck. Calling this can also write to the store, in the tournament case.
bool eventTourHolds(const EventTour& row, const TourCandidateState& state) {
    HubHooks& hub = hubHooks();
    // A hint already chosen rules out the event tours before the event itself is asked about.
    // Booster and wellness tours do not pass through here, so tourCandidates can still return
    // them.
    if (state.hintChosen || !hub.isEventActive(row.event, false)) return false;
    if (row.slot && !getTimerStatus(row.slot)) return false;
    // The match must be exact. An event that unlocks at truck 3 has its tour due while the reached
    // truck is 3, and no longer once it is 4.
    if (state.reachTruck != hub.getEventUnlockTruckNum(row.event)) return false;
    // The tournament tour also needs a tournament within reach, numbered 1 to 5. A result of 0 or
    // 6 means the tour is not due.
    if (row.tour == 1012) {
        const int reach = hub.whichTournamentReach();
        if (reach < 1 || reach > 5) return false;
        // A player already in a league never needs the tournament tour.
        if (hub.whichTournamentStarted() > 0) store::setInt(keys::uiScreenHint(1012), 1);
    }
    // Once the birthday event has been started its tour is no longer due, even if the event is
    // active and the truck still matches.
    if (row.tour == 1014 && store::getBool(keys::kBirthdayEventStarted)) return false;
    return true;
}

}  // namespace

// The popup class a hub button opens when a tour step points at it.
const char* popupClassOfButton(HubButton button) {
    // These names must match the ones the popups are registered under, since tourPopupsInGame
    // looks them up by this text. Were "ShopScreen" not registered, the five booster tours that
    // point at the shop button would all count as not in the game. With no default case, a
    // compiler can warn when a new button is left out.
    switch (button) {
        case HubButton::Candy:
            return "LollipopPopup";
        case HubButton::Happiness:
            return "HappinessGoal";
        case HubButton::Shop:
            return "ShopScreen";
        case HubButton::None:
            break;
    }
    // Reached for HubButton::None; tourPopupsInGame skips the null, so a step without a button
    // asks for no popup on that account.
    return nullptr;
}

// Tells whether a tour can run to its end, by checking the popups behind all its steps before the
// first is shown. One class that is not registered is enough for false. A tour with no rows in the
// table gives true, so this does not prove that the tour exists.
bool tourPopupsInGame(int tour) {
    for (const TourStep& row : kTourSteps) {
        if (row.tour != tour) continue;
        // Only a step that points at a button counts the popup behind it. In the lollipop tour,
        // step 0 names the candy button just as the place its picture flies to, so it asks for
        // nothing, while step 1 points at that button and needs "LollipopPopup".
        const char* opened =
            row.target == TourTarget::Button ? popupClassOfButton(row.button) : nullptr;
        // A step can need up to two classes: the one its button opens and the one that holds its
        // element. Either may be null and is then skipped. For tour 1011 only step 4 names a
        // class, "DeliveryBox_MainPopup", so that one decides the answer.
        for (const char* cls : {opened, row.popupClass})
            if (cls && !isPopupClassRegistered(cls)) return false;
    }
    return true;
}

// Scans for the first row with both numbers. The pointer leads into kTourSteps, which never
// changes, so it stays valid and must not be deleted. The table is filled during static
// initialisation, so no other file's static initialiser may rely on this function or on
// tourPopupsInGame.
const TourStep* findTourStep(int tour, int step) {
    for (const TourStep& row : kTourSteps)
        if (row.tour == tour && row.step == step) return &row;
    // Also the result one past a tour's last step: tour 1011 has steps 0 to 4, so asking for step
    // 5 gives null.
    return nullptr;
}

// Collects the tours that are due, boosters first, then wellness, then events in table order.
// Several can be due at once and are all returned; with none due the list is empty. Whether a tour
// has been shown before is mostly not asked here, the started birthday event being the exception.
std::vector<int> tourCandidates(const TourCandidateState& state) {
    std::vector<int> tours;
    // A booster's tour is due only while the reached level equals its unlock level, not at later
    // levels. Boosters that unlock at the same level are returned together, in the order of
    // kBoosterTours.
    for (int booster : kBoosterTours)
        if (getBoostUnlockLevel(booster) == state.reach) tours.push_back(booster);
    // This too needs the exact level, so it can stand beside a booster tour when both fall on the
    // same one.
    if (state.reach == kWellnessLevel) tours.push_back(kWellnessTour);
    // Event tours go by state.reachTruck, while the tests above go by state.reach, so both must be
    // filled in by the caller.
    for (const EventTour& row : kEventTours)
        if (eventTourHolds(row, state)) tours.push_back(row.tour);
    return tours;
}
