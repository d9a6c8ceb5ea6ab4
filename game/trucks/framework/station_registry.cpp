#include "trucks/framework/station_registry.h"

#include "core/tap_test.h"
#include "engine/log.h"

float Station::barScaleOf(const MSSprite* slot) const {
    for (std::size_t i = 0; i < slots.size() && i < barScales.size(); ++i)
        if (slots[i] == slot) return barScales[i];
    return barScale;
}

void StationRegistry::add(Station station) {
    const int index = static_cast<int>(stations.size());
    for (MSSprite* s : station.slots) {
        if (!s) continue;
        if (byIdentity.count(s->getIdentity()))
            engine::log("stations: identity %d is registered twice", s->getIdentity());
        byIdentity[s->getIdentity()] = {index, s};
        homes[s] = {s->getPosition(), s->getScaleX()};
    }
    stations.push_back(std::move(station));
}

void StationRegistry::clear() {
    stations.clear();
    byIdentity.clear();
    homes.clear();
}

const Station* StationRegistry::find(int identity) const {
    const auto it = byIdentity.find(identity);
    return it == byIdentity.end() ? nullptr : &stations[it->second.first];
}

MSSprite* StationRegistry::sprite(int identity) const {
    const auto it = byIdentity.find(identity);
    return it == byIdentity.end() ? nullptr : it->second.second;
}

void StationRegistry::reset(MSSprite* slot) const {
    const Station* station = slot ? find(slot->getIdentity()) : nullptr;
    if (!station) return;
    slot->stopAllActions();
    slot->resetAll(false, false, false, 0, -1);
    if (station->reset != SlotReset::StateOnly) {
        slot->setVisible(true);
        if (station->reset == SlotReset::Full) resetNode(slot, false, true);
        const auto home = homes.find(slot);
        if (home != homes.end()) {
            slot->setScale(home->second.scale);
            slot->setPosition(home->second.position);
        }
    }
    if (station->afterReset) station->afterReset(slot);
}
