#pragma once

// What a stock of ready portions tells the station registry and the level
// bot, however it keeps them: how many are ready and how many it can hold.
// A topping that takes from a stock gives nothing while it is empty; the
// machine that fills it is worth starting while it has room.
class PortionStock {
public:
    virtual ~PortionStock() = default;
    virtual int stocked() const = 0;
    virtual int capacity() const = 0;
    // Takes one ready portion; false when there is none.
    virtual bool take() = 0;
    bool isEmpty() const { return stocked() == 0; }
};
