#pragma once

#include <array>
#include <vector>

// The rules of one food-carnival level, without pictures: sixteen plates of
// foods revealed four at a time, six characters taking turns in four seats,
// each thinking of two foods, and the clock. The play scene drives it once a
// second and on every tap.
class MiniGameBoard {
public:
    static constexpr int kCharacters = 6;
    static constexpr int kSeats = 4;
    static constexpr int kPlates = 16;
    static constexpr int kKinds = 64;
    static constexpr int kShuffleStart = 60;  // seconds before the shuffle clock runs
    static constexpr int kShuffleCount = 7;
    static constexpr int kWrongTapSeconds = 2;

    explicit MiniGameBoard(int customers);

    int customers() const { return customers_; }
    int served() const { return served_; }
    int arrived() const { return arrived_; }
    int secondsLeft() const { return secondsLeft_; }

    // Plates: the kind on plate i; how many are shown (0, 4, .. 16).
    int plateKind(int plate) const { return plates_[plate]; }
    int visiblePlates() const { return visible_; }
    // Four more plates (every 10 s from the start).
    void revealPlates();
    std::vector<int> visibleKinds() const;

    // One tick of the shuffle clock (every second from 60 s): the countdown
    // runs 7..0 and wraps; at 0 four shown foods change places. True then,
    // with the four plates moved (A to C, B to D, C to A, D to B).
    bool shuffleTick(std::array<int, 4>* moved = nullptr);
    int shuffleCountdown() const { return shuffle_; }

    // One arrival tick (every second): the character that comes, or 0.
    int arrivalTick();
    // A character's bubble is up: it can be served from now on.
    void setReady(int character);
    bool isReady(int character) const;
    int seatOf(int character) const { return seat_[character]; }
    // The foods a character thinks of, -1 for one already served.
    std::array<int, 2> thoughts(int character) const { return thoughts_[character]; }

    // A tap on a food: served to the first ready character (in character
    // order) that thinks of it. The character (0: a wrong tap, which costs
    // two seconds) and whether that was its last food.
    struct Serve {
        int character = 0;
        int thought = -1;
        bool done = false;
    };
    Serve serve(int kind);
    // A served character leaves its seat.
    void leave(int character);

    // One clock tick: a second less. True when the time is up.
    bool clockTick();
    bool won() const { return served_ >= customers_; }

private:
    int customers_;
    int served_ = 0;
    int arrived_ = 0;
    int secondsLeft_;
    std::array<int, kPlates> plates_{};
    int visible_ = 0;
    int shuffle_ = kShuffleCount;
    std::array<int, kCharacters + 1> seat_{};
    std::array<bool, kSeats + 1> seatTaken_{};
    std::array<bool, kCharacters + 1> ready_{};
    std::array<std::array<int, 2>, kCharacters + 1> thoughts_{};
    std::array<int, kCharacters + 1> wants_{};
    int next_ = 0;
    int sinceArrival_ = 0;
};
