#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The game's reads and writes of the settings store. A write is seen by
// every read at once and made durable with the other writes of its frame at
// the frame's end (one transaction), so a frame's changes land together.
namespace store {

int32_t getInt(const std::string& key);
bool getBool(const std::string& key);
bool hasKey(const std::string& key);
// Whole seconds wider than 32 bits (moments since 1970), kept as a real, which
// holds every count of seconds exactly; a key stored as an int reads as well.
int64_t getSeconds(const std::string& key);

void setInt(const std::string& key, int32_t value);
void setBool(const std::string& key, bool value);
void setSeconds(const std::string& key, int64_t value);
// Commits at once and waits for it, for the one place where something
// outside the game must find the saved state on disk now: the background,
// where the process may end without another frame.
void flush();
// Runs `tell` on a later frame once the changes made so far are committed
// (durable, or tried as a flush would), without waiting: a host told of goods
// just credited hears of them only once they are on disk. `tell` holds copies
// of what it needs.
void whenSaved(std::function<void()> tell);
// Whether work handed to whenSaved waits (and none of it is running): a host
// call made now goes behind it, so the host hears of everything in the order
// the game said it.
bool toldLaterWaits();

}  // namespace store
