/*
 * Keeps a kitchen's stations and finds them by sprite or by identity. add() stores the station and
 * fills three maps: sprite to station index, identity to sprites, and sprite to resting pose.
 * Lookups, reset() and homeScale() read those maps, and clear() empties them with the list because
 * the indexes mean nothing without it.
 */
#include "trucks/framework/station_registry.h"

#include "core/sound.h"
#include "core/tap_test.h"
#include "engine/log.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/tap_motions.h"

float Station::barScaleOf(const MSSprite* slot) const {
    // Scales pair with slots by position: with three slots and two `barScales`, the third slot
    // falls back to `barScale`.
    for (std::size_t i = 0; i < slots.size() && i < cooking.barScales.size(); ++i)
        if (slots[i] == slot) return cooking.barScales[i];
    return cooking.barScale;
}

void StationRegistry::add(Station station) {
    const int index = static_cast<int>(stations.size());
    for (MSSprite* s : station.slots) {
        if (!s) continue;
        // The first registration wins: a repeated sprite keeps its earlier station and home.
        if (bySprite.count(s)) {
            engine::log("stations: the sprite of identity %d is registered twice",
                        s->getIdentity());
            continue;
        }
        bySprite[s] = index;
        byIdentity[s->getIdentity()].push_back({index, s});
        // Home is the pose at this moment, so a slot must stand at its resting place and scale
        // before it is added.
        homes[s] = {s->getPosition(), s->getScaleX()};
    }
    stations.push_back(std::move(station));
    const Station& added = stations.back();
    // Runs once the station is stored, so the filling can already look up its slots.
    if (added.filling.start && added.filling.atSetUp) added.filling.start();
}

void StationRegistry::clear() {
    stations.clear();
    bySprite.clear();
    byIdentity.clear();
    homes.clear();
}

const Station* StationRegistry::stationOf(const MSSprite* sprite) const {
    const auto it = bySprite.find(sprite);
    return it == bySprite.end() ? nullptr : &stations[it->second];
}

const std::pair<int, MSSprite*>* StationRegistry::entry(int identity) const {
    const auto it = byIdentity.find(identity);
    if (it == byIdentity.end() || it->second.empty()) return nullptr;
    // A sprite whose station has a tap is preferred. If two share an identity and the second alone
    // has a tap, find() and sprite() answer with the second, and sharesIdentity() is true for the
    // first.
    for (const auto& e : it->second)
        if (stations[e.first].tap) return &e;
    return &it->second.front();
}

const Station* StationRegistry::find(int identity) const {
    const auto* e = entry(identity);
    return e ? &stations[e->first] : nullptr;
}

MSSprite* StationRegistry::sprite(int identity) const {
    const auto* e = entry(identity);
    return e ? e->second : nullptr;
}

bool StationRegistry::sharesIdentity(const MSSprite* s) const {
    return s && bySprite.count(s) && sprite(s->getIdentity()) != s;
}

bool inPlay(const Station& station, const MSSprite* slot) {
    // A hidden slot still counts while its opacity is 255; a dimmed one fails this second test.
    return isUsable(slot) || (station.reset.hiddenWhenEmpty && slot && slot->getOpacity() == 255);
}

void StationRegistry::reset(MSSprite* slot, bool playing) const {
    const Station* station = stationOf(slot);
    if (!station) return;
    slot->stopAllActions();
    slot->resetAll(false, false, false, 0, -1);
    if (station->reset.kind != SlotReset::StateOnly) {
        // A locked slot (lockSlotsAbove) keeps showing or hiding as its lock
        // left it: a reset never brings a station the player does not own.
        if (slot->getOpacity() != kLockedSlotOpacity)
            slot->setVisible(!station->reset.hiddenWhenEmpty);
        if (station->reset.kind == SlotReset::Full) {
            // A part served mid-entry lands first: stopped partway, it would
            // stay there, and its next entry would start from there.
            landEntries(slot);
            resetNode(slot, station->reset.partsBackHome, true);
        }
        const auto home = homes.find(slot);
        if (home != homes.end()) {
            slot->setScale(home->second.scale);
            slot->setPosition(home->second.position);
        }
    }
    if (station->dish.pickUpOnReset && *station->dish.pickUpSound)
        playSound(station->dish.pickUpSound, false);
    // The hook sees the slot already back home, and refilling comes last so that the reset steps
    // above cannot undo what it starts.
    if (station->reset.after) station->reset.after(slot);
    const bool refills = station->filling.refills == Refill::Always ||
                         (station->filling.refills == Refill::OncePlaying && playing);
    if (station->filling.start && refills) station->filling.start();
}

void StationRegistry::startFilling() const {
    for (const Station& station : stations)
        if (station.filling.start)
            for (int k = 0; k < station.filling.atPlay; ++k) station.filling.start();
}

float StationRegistry::homeScale(const MSSprite* slot) const {
    const auto home = homes.find(slot);
    // An unregistered sprite has no home, so its current X scale stands in.
    return home != homes.end() ? home->second.scale : slot->getScaleX();
}
