/*
 * Builds one batch machine per route on a shared pan and hands a storage tap to the machine whose
 * route has that storage. lines[r] belongs to routes[r], and `route` remembers the last batch that
 * started.
 */
#include "trucks/framework/routed_pan.h"

RoutedPan::RoutedPan(TruckLayer* layer, TruckConfig* cfg, int item, MSSprite* pan,
                     std::vector<Route> routes, Hooks hooks)
    : pan(pan), routes(std::move(routes)) {
    BatchOptions options;
    options.openHoldersOnly = true;  // a locked plate never takes the batch
    options.runWhenFull = true;      // with no free plate the batch cooks and is lost
    // The parameter of the same name has been moved from, so this-> is needed to reach the filled
    // member.
    for (std::size_t r = 0; r < this->routes.size(); ++r) {
        const int k = static_cast<int>(r);
        BatchMachine::Hooks line;
        line.onStart = [hooks, k](float t) {
            if (hooks.onStart) hooks.onStart(k, t);
        };
        line.fillDish = [hooks, k](MSSprite* dish) {
            if (hooks.fillDish) hooks.fillDish(k, dish);
        };
        line.onDone = [hooks, k] {
            if (hooks.onDone) hooks.onDone(k);
        };
        line.hintWhenDone = hooks.hintWhenDone;
        lines.emplace_back(layer, cfg, item, pan, this->routes[r].dishes, line, options);
    }
}

bool RoutedPan::start(MSSprite* storage) {
    if (!isUsable(pan) || pan->getIsBusy()) return false;
    for (std::size_t r = 0; r < routes.size(); ++r) {
        if (routes[r].storage != storage) continue;
        // Copied at each start, because hintCook is public and may change between batches.
        lines[r].hintCook = hintCook;
        if (!lines[r].start()) return false;
        // Set only after a successful start, so a refused tap leaves getLostLastBatch on the
        // earlier batch.
        route = static_cast<int>(r);
        return true;
    }
    return false;
}

int RoutedPan::getLostLastBatch() const {
    return route < 0 ? 0 : lines[static_cast<std::size_t>(route)].getLostLastBatch();
}
