#pragma once

#include "engine/node.h"

// A node that shows the coin and diamond counters the reward fly effects aim
// at: the currency counter panel and the hub bar (named as below) both
// implement it.
enum class CounterKind { Coin, Diamond };

constexpr const char* kCounterPanelName = "CommonCDPanel";
constexpr const char* kHubBarName = "UITopPTag";

class CurrencyCounterHost {
public:
    virtual ~CurrencyCounterHost() = default;
    // The node whose position the icons fly to (null when there is none).
    virtual engine::Node* getCounterNode(CounterKind kind) const = 0;
};
