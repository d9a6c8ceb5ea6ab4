/*
 * Keeps one level's state and changes it through ticks and taps, reporting results by return
 * value. A character goes from arrivalTick, which seats it and picks its foods, through setReady
 * and two serve hits to leave, which frees the seat. Character and seat tables are used from index
 * 1, so 0 can mean no seat or nobody.
 */
#include "minigames/minigame_board.h"

#include <algorithm>
#include <numeric>

#include "engine/random.h"

namespace {
constexpr int kArrivalGap = 1;
int random(int lo, int hi) { return engine::Random::get().uniformInt(lo, hi); }
template <class It>
void shuffle(It first, It last) {
    for (auto n = last - first; n > 1; --n)
        std::iter_swap(first + n - 1, first + random(0, int(n) - 1));
}
}  // namespace

MiniGameBoard::MiniGameBoard(int customers)
    : customers_(customers > 0 ? customers : 1), secondsLeft_(3 * customers_) {
    // Copying from a shuffled list of distinct kinds gives sixteen different plates, so a kind
    // stands for one plate at most.
    std::array<int, kKinds> kinds{};
    std::iota(kinds.begin(), kinds.end(), 0);
    shuffle(kinds.begin(), kinds.end());
    std::copy_n(kinds.begin(), kPlates, plates_.begin());
    for (auto& t : thoughts_) t = {-1, -1};
}

void MiniGameBoard::revealPlates() { visible_ = std::min(visible_ + 4, kPlates); }

std::vector<int> MiniGameBoard::visibleKinds() const {
    return std::vector<int>(plates_.begin(), plates_.begin() + visible_);
}

bool MiniGameBoard::shuffleTick(std::array<int, 4>* moved) {
    shuffle_ = shuffle_ == 0 ? kShuffleCount : shuffle_ - 1;
    // The first swap can come on the seventh tick (7 down to 0), later ones every eighth, since
    // the wrap back to 7 takes a tick.
    if (shuffle_ != 0 || visible_ < 4) return false;
    std::vector<int> order(visible_);
    std::iota(order.begin(), order.end(), 0);
    shuffle(order.begin(), order.end());
    const int a = order[0], b = order[1], c = order[2], d = order[3];
    std::swap(plates_[a], plates_[c]);
    std::swap(plates_[b], plates_[d]);
    if (moved) *moved = {a, b, c, d};
    return true;
}

int MiniGameBoard::arrivalTick() {
    ++sinceArrival_;
    auto freeSeat = [this] {
        return std::find(seatTaken_.begin() + 1, seatTaken_.end(), false) != seatTaken_.end();
    };
    for (int tries = 0; tries < kCharacters; ++tries) {
        if (arrived_ >= customers_ || served_ >= customers_) return 0;
        if (!freeSeat() || sinceArrival_ < kArrivalGap) return 0;
        sinceArrival_ = 0;
        const int k = next_ + 1;
        next_ = (next_ + 1) % kCharacters;
        // A seated character loses its turn. Setting the count to 1 lets the next try pass the gap
        // check within this same call.
        if (seat_[k] != 0) {
            sinceArrival_ = 1;
            continue;
        }
        std::array<int, kSeats> seats{1, 2, 3, 4};
        shuffle(seats.begin(), seats.end());
        for (int s : seats)
            if (!seatTaken_[s]) {
                seatTaken_[s] = true;
                seat_[k] = s;
                break;
            }
        ++arrived_;
        // The first food from the earlier half of the shown plates, the
        // second from the later half: always two different foods.
        const std::vector<int> shown = visibleKinds();
        const int m = int(shown.size());
        // With 8 plates shown h is 4: indices 0 to 3 serve the first food, 4 to 7 the second. With
        // none shown both foods are -1.
        const int h = m / 2;
        thoughts_[k] = {h > 0 ? shown[random(0, h - 1)] : -1,
                        m - h > 0 ? shown[h + random(0, m - h - 1)] : -1};
        wants_[k] = 2;
        ready_[k] = false;
        return k;
    }
    return 0;
}

void MiniGameBoard::setReady(int character) {
    // Only a seated character can become ready, so a call that comes after leave changes nothing.
    if (character >= 1 && character <= kCharacters && seat_[character] != 0)
        ready_[character] = true;
}

bool MiniGameBoard::isReady(int character) const {
    return character >= 1 && character <= kCharacters && ready_[character];
}

MiniGameBoard::Serve MiniGameBoard::serve(int kind) {
    for (int k = 1; k <= kCharacters; ++k) {
        if (!ready_[k] || wants_[k] <= 0) continue;
        for (int j = 0; j < 2; ++j) {
            if (thoughts_[k][j] != kind) continue;
            thoughts_[k][j] = -1;
            // The count goes 2 to 1 (not done), then 1 to 0 (done). The customer counts as served
            // here, while the seat stays taken until leave.
            Serve s{k, j, --wants_[k] == 0};
            if (s.done) ++served_;
            return s;
        }
    }
    // Also reached when the only characters thinking of the food aren't ready yet. With 1 second
    // left the result is 0, not -1, and the next clockTick reports the end.
    secondsLeft_ = std::max(secondsLeft_ - kWrongTapSeconds, 0);
    return {};
}

void MiniGameBoard::leave(int character) {
    if (character < 1 || character > kCharacters) return;
    if (seat_[character]) seatTaken_[seat_[character]] = false;
    seat_[character] = 0;
    ready_[character] = false;
    thoughts_[character] = {-1, -1};
    const int free = int(std::count(seatTaken_.begin() + 1, seatTaken_.end(), false));
    if (free <= 1) sinceArrival_ = kArrivalGap;
}

bool MiniGameBoard::clockTick() {
    if (secondsLeft_ > 0) --secondsLeft_;
    return secondsLeft_ <= 0;
}
