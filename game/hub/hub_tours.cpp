#include "hub/hub_tours.h"

#include <array>

#include "core/boosters.h"
#include "core/store.h"
#include "core/timer_slots.h"
#include "hub/hub_keys.h"
#include "hub/hub_services.h"
#include "hub/popup_dispatcher.h"

namespace {

using T = TourTarget;
using H = HubButton;
namespace k = tourkind;

constexpr engine::Vec2 kOff{100000, 100000};
constexpr engine::Vec2 kMiddle{568, 320};
constexpr engine::Vec2 kMessageAt{768, 320};
// The shop's close button, measured from the top of the screen.
constexpr float kShopCloseY = 605;

// tour, step, identity, target, point, button, element, popup class, popup tag,
// ring x, ring y, look, text [, flight to, flight picture]
// clang-format off
const std::vector<TourStep> kTourSteps = {
    // Wellness tasks.
    {1010, 0, 2011, T::HubPoint, kMiddle, H::None, 0, nullptr, 0, 1, 1, k::kLitMessage, "We want you to be happy and have fun in life!", H::Happiness, "QorHappinessGoalBigIcon.png"},
    {1010, 1, 2013, T::Button, {}, H::Happiness, 0, nullptr, 0, 0.6f, 0.6f, k::kPoint, "Welcome"},
    {1010, 2, 2011, T::HubPoint, {568, 451}, H::None, 0, nullptr, 0, 3, 0.7f, k::kWideWarning, "100 coins for each activity!"},
    {1010, 3, 2014, T::HubPoint, {860, 450}, H::None, 0, nullptr, 0, 0.8f, 0.8f, k::kBarePoint, "Welcome"},
    // Delivery-box event.
    {1011, 0, 2028, T::ThumbnailAt, kOff, H::None, 0, nullptr, 503, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Chef with special delivery!"},
    {1011, 1, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Find tickets while playing!"},
    {1011, 2, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Collect enough tickets to open Bag!"},
    {1011, 3, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Keep finding tickets to open bags and earn rewards!"},
    {1011, 4, 2035, T::Element, {280, 58}, H::None, 2035, "DeliveryBox_MainPopup", 1254, 1, 0.5f, k::kPoint, "Collect rewards!"},
    // Tournament.
    {1012, 0, 2029, T::Thumbnail, kOff, H::None, 0, nullptr, 502, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Chef tournament, join it and earn rewards!"},
    {1012, 1, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Serve customers to win The Tournament and earn prizes!"},
    {1012, 2, 2036, T::Element, {568, 120}, H::None, 2036, "TRM_StartPopup", 1250, 1, 0.5f, k::kAnnounce, "join the tournament and stay at top of the leaderboard by playing more levels!"},
    {1012, 3, 2029, T::Thumbnail, kOff, H::None, 0, nullptr, 502, 0.8f, 0.5f, k::kAnnounce, "Now you can see your position in the leaderboard!"},
    // Signature-dish event.
    {1013, 0, 2030, T::Thumbnail, kOff, H::None, 0, nullptr, 501, 0.8f, 0.5f, k::kAnnounce, "Hi! it's Signature Dish Event!"},
    {1013, 1, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Welcome to the Signature Dish event!"},
    {1013, 2, 2037, T::Element, {568, 120}, H::None, 2037, "SignatureDish_Popup", 1253, 1, 0.5f, k::kAnnounce, "Complete all the steps and earn amazing rewards!"},
    {1013, 3, 2038, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1013, 4, 2038, T::Element, {568, 120}, H::None, 2038, "SignatureDish_Popup", 1253, 0.6f, 0.6f, k::kPoint, ""},
    {1013, 5, 2039, T::Element, {568, 120}, H::None, 2039, "SignatureDish_Popup", 1253, 0.6f, 0.6f, k::kPoint, ""},
    // Birthday event.
    {1014, 0, 2031, T::Thumbnail, kOff, H::None, 0, nullptr, 506, 0.8f, 0.5f, k::kAnnounce, "Hi! Birthday Event Unlocked!"},
    {1014, 1, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Welcome to Birthday Event, Complete Cake and get amazing rewards!"},
    {1014, 2, 2040, T::Element, {568, 120}, H::None, 2040, "BPE_StartPopup", 1255, 1, 0.5f, k::kAnnounce, "Start event and play as much as levels and get Card to Complete Cake!"},
    {1014, 3, 2011, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1014, 4, 2041, T::Element, {568, 120}, H::None, 2041, "BPE_PAPopup", 1256, 0.5f, 0.5f, k::kPoint, ""},
    // Roll-the-dice event.
    {1015, 0, 2032, T::Thumbnail, kOff, H::None, 0, nullptr, 507, 0.8f, 0.5f, k::kAnnounce, "Hi! Roll The Dice Event Unlocked!"},
    {1015, 1, 2011, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1015, 2, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "You must have enough Whiskers to Roll The Dice, You can earn it by playing levels."},
    {1015, 3, 2042, T::Element, {568, 120}, H::None, 2042, "RollDicePAPopup", 1258, 1, 0.5f, k::kAnnounce, "Now roll the dice and get amazing rewards."},
    // Pick-the-plate event.
    {1016, 0, 2033, T::Thumbnail, kOff, H::None, 0, nullptr, 508, 0.8f, 0.5f, k::kAnnounce, "Hi! New Event Unlocked!"},
    {1016, 1, 2043, T::Element, {568, 130}, H::None, 2043, "PickPlate_StartPopup", 1259, 1, 0.5f, k::kAnnounce, "Start Playing The New Event! You Will Get One Free Play Everyday."},
    {1016, 2, 2020, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1016, 3, 2011, T::HubPoint, kMessageAt, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kMessage, "Play until the jackpot level and earn amazing rewards. Stay away from empty plate to reach at jackpot level."},
    {1016, 4, 2044, T::Element, {280, 195}, H::None, 2044, "PickPlate_PAPopup", 1260, 1, 0.8f, k::kAnnounce, "Pick Any One Plate And Earn Amazing Rewards!"},
    // Candy event.
    {1017, 0, 2034, T::Thumbnail, kOff, H::None, 0, nullptr, 509, 0.8f, 0.5f, k::kAnnounce, "Hi! Candy Event Unlocked!"},
    {1017, 1, 2045, T::Element, {676, 216}, H::None, 2045, "MEvent_StartPopup", 1261, 1, 0.5f, k::kAnnounce, "Start Playing The New Event!"},
    {1017, 2, 2046, T::Element, {39, 605}, H::None, 2046, "MEvent_PAPopup", 1262, 0.5f, 0.5f, k::kPoint, ""},
    {1017, 3, 2011, T::Hidden, {}, H::None, 0, nullptr, 0, 1, 1, k::kNone, ""},
    {1017, 4, 2047, T::Element, {159, 452}, H::None, 2047, "MEvent_PAPopup", 1262, 1, 1, k::kAnnounce, "Tap On The Order And Make The Candy Box!"},
    // Instant-cooking booster.
    {5003, 0, 2015, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {5003, 1, 2024, T::HubPoint, {955, 345}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {5003, 2, 2017, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {5003, 3, 2020, T::HubPoint, {755, 316}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "Oops, a Hard Level. Gonna be Tough to Serve all Customers!"},
    {5003, 4, 2025, T::HubPoint, {785, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "InstaCook Booster! It will cook food instantly!"},
    {5003, 5, 2019, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // No-burning booster.
    {5004, 0, 2015, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {5004, 1, 2018, T::HubPoint, {190, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {5004, 2, 2017, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {5004, 3, 2020, T::HubPoint, {861, 318}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "To complete the level, You can't burn a single dish!"},
    {5004, 4, 2021, T::HubPoint, {697, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "Let's use BURN PROOF Booster! Impossible to burn a dish with it!"},
    {5004, 5, 2019, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // Double-coins booster.
    {5005, 0, 2015, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {5005, 1, 2022, T::HubPoint, {445, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {5005, 2, 2017, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {5005, 3, 2020, T::HubPoint, {755, 316}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kWarning, "Oops, a Hard Level. Gonna be Tough to get all Coins!"},
    {5005, 4, 2023, T::HubPoint, {877, 191}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kAnnounce, "Let's use DOUBLE COIN Booster, to DOUBLE every coin you earn!"},
    {5005, 5, 2019, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
    // Serve-all booster.
    {5006, 0, 2015, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {5006, 1, 2026, T::HubPoint, {700, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {5006, 2, 2017, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    // Serve-one-customer booster.
    {5007, 0, 2015, T::Button, {}, H::Shop, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome", H::Shop},
    {5007, 1, 2016, T::HubPoint, {955, 70}, H::None, 0, nullptr, 0, 0.8f, 0.6f, k::kPoint, "Welcome"},
    {5007, 2, 2017, T::HubPoint, {1097, kShopCloseY}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    // Lollipop booster.
    {5008, 0, 2011, T::RawPoint, kMiddle, H::None, 0, nullptr, 0, 1, 1, k::kLitMessage, "Lollipops will help you to increase 'Waiting Time' of your customer", H::Candy},
    {5008, 1, 2010, T::Button, {}, H::Candy, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {5008, 2, 2012, T::HubPoint, {568, 183}, H::None, 0, nullptr, 0, 2, 0.5f, k::kPoint, "Welcome"},
    {5008, 3, 2027, T::HubPoint, {866, 523}, H::None, 0, nullptr, 0, 0.5f, 0.5f, k::kPoint, "Welcome"},
    {5008, 4, 2019, T::HubPoint, {786, 94}, H::None, 0, nullptr, 0, 1, 0.5f, k::kPoint, "Welcome"},
};
// clang-format on

constexpr std::array<int, 6> kBoosterTours = {5008, 5007, 5004, 5005, 5003, 5006};
constexpr int kWellnessTour = 1010;
constexpr int kWellnessReach = 22;

// Event tours: tour, event, the timer slot that must run (0 none).
struct EventTour {
    int tour;
    int event;
    int slot;
};
constexpr std::array<EventTour, 7> kEventTours = {{
    {1011, 3, 0},
    {1012, 2, kSlotTournament},
    {1013, 1, kSlotSignatureDish},
    {1014, 6, kSlotBirthdayEvent},
    {1015, 7, kSlotRollDice},
    {1016, 8, 0},
    {1017, 9, kSlotCandyEvent},
}};

bool eventTourHolds(const EventTour& row, const TourCandidateState& state) {
    HubServices& hub = hubServices();
    if (state.hintChosen || !hub.isEventActive(row.event, false)) return false;
    if (row.slot && !getTimerStatus(row.slot)) return false;
    if (state.reachTruck != hub.getEventUnlockTruckNum(row.event)) return false;
    if (row.tour == 1012) {
        const int reach = hub.whichTournamentReach();
        if (reach < 1 || reach > 5) return false;
        // A player already in a league never needs the tournament tour.
        if (hub.whichTournamentStarted() > 0) store::setInt(keys::uiScreenHint(1012), 1);
    }
    if (row.tour == 1014 && store::getBool(keys::kBirthdayEventStarted)) return false;
    return true;
}

}  // namespace

// The popup class a hub button opens when a tour step points at it.
const char* popupClassOfButton(HubButton button) {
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
    return nullptr;
}

bool tourPopupsInGame(int tour) {
    for (const TourStep& row : kTourSteps) {
        if (row.tour != tour) continue;
        const char* opened =
            row.target == TourTarget::Button ? popupClassOfButton(row.button) : nullptr;
        for (const char* cls : {opened, row.popupClass})
            if (cls && !isPopupClassRegistered(cls)) return false;
    }
    return true;
}

const TourStep* findTourStep(int tour, int step) {
    for (const TourStep& row : kTourSteps)
        if (row.tour == tour && row.step == step) return &row;
    return nullptr;
}

std::vector<int> tourCandidates(const TourCandidateState& state) {
    std::vector<int> tours;
    for (int booster : kBoosterTours)
        if (getBoostUnlockLevel(booster) == state.reach) tours.push_back(booster);
    if (state.reach == kWellnessReach) tours.push_back(kWellnessTour);
    for (const EventTour& row : kEventTours)
        if (eventTourHolds(row, state)) tours.push_back(row.tour);
    return tours;
}
