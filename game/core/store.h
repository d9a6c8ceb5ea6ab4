#pragma once

#include <cstdint>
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
// Commits at once, for the few places where something outside the game
// must see the saved state now (background, a cloud write).
void flush();

}  // namespace store
