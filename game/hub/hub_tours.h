#pragma once

#include <vector>

#include "engine/geometry.h"
#include "level/walkthrough.h"

// The hub's one-time guided tours as step tables: each row is one step of
// one tour (Walkthrough::ShowHint with the title "Chef").

// What a step's ring and hand point at.
enum class TourTarget {
    HubPoint,     // a point of the hub bar's space
    RawPoint,     // the point itself, no conversion
    Button,       // a hub bar button
    Element,      // the element with identity `element` in the popup tagged `popupTag`
    Thumbnail,    // the event list's thumbnail tagged `popupTag`, 10 higher
    ThumbnailAt,  // the same without the 10
    Hidden,       // nothing shows until the element reports
};

enum class HubButton { None, Candy, Happiness, Shop };

// The seven ShowHint switches of each look.
namespace tourkind {
inline constexpr HintFlags kPoint = hintFlags("1010001");
inline constexpr HintFlags kBarePoint = hintFlags("1010000");
inline constexpr HintFlags kAnnounce = hintFlags("1110001");
inline constexpr HintFlags kMessage = hintFlags("1101100");
inline constexpr HintFlags kLitMessage = hintFlags("1101101");
inline constexpr HintFlags kWarning = hintFlags("1100101");
inline constexpr HintFlags kWideWarning = hintFlags("1100100");
inline constexpr HintFlags kNone{};
}  // namespace tourkind

struct TourStep {
    int tour;
    int step;
    int identity;  // HintIdentity while the step shows
    TourTarget target;
    engine::Vec2 point;  // hub or raw point; the fallback of an element
    HubButton button;
    int element;
    const char* popupClass;
    int popupTag;  // the popup of an element, the thumbnail's tag
    float ringX, ringY;
    HintFlags flags;
    const char* text;
    // A flight row first flies a picture (null: the tour's booster picture)
    // to this button, and shows the step itself 3.35 s later.
    HubButton flightTo = HubButton::None;
    const char* flightPicture = nullptr;
};

constexpr float kTourFlightSeconds = 3.35f;

// Whether every popup the tour leads into (a button it has tapped, an
// element it waits for) is in the game: a tour never waits on a popup that
// cannot open.
bool tourPopupsInGame(int tour);

// The row of (tour, step), or null when the tour has no such step (it is over).
const TourStep* findTourStep(int tour, int step);

// The wellness tasks: their tour, and the global reach that opens their
// buttons and starts the tour.
constexpr int kWellnessTour = 1010;
constexpr int kWellnessLevel = 22;

// The tours in the order they are considered.
struct TourCandidateState {
    int reach = 1;
    int reachTruck = 1;
    bool hintChosen = false;
};
// The booster tours whose unlock level is the reach, then the wellness tour at kWellnessLevel,
// then the event tours whose event runs and opens from the reached truck.
std::vector<int> tourCandidates(const TourCandidateState& state);
