#pragma once

// A supply of a few uses kept in a counter, not in places: one batch of a
// machine (a bowl of whipped cream) serves `uses` taps, whatever each tap
// covers (one tap may cream every layer of a cake). Used up, it waits for
// the next batch.
class CountedSupply {
public:
    CountedSupply() = default;
    // Starts used up: nothing is made before the first batch.
    explicit CountedSupply(int uses);

    // A new batch: every use is there again.
    void refill();
    // Takes one use; false (and nothing changes) when it is used up.
    bool use();
    int left() const { return remaining; }
    int usesPerBatch() const { return uses; }
    bool isEmpty() const { return remaining <= 0; }

private:
    int uses = 0;
    int remaining = 0;
};
