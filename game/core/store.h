#pragma once

#include <cstdint>
#include <string>

// The game writes through to the settings store: every write is flushed at
// once, so a killed process never loses a change the player already saw.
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
void flush();

// Writes that must land together: staged without a flush, then made durable
// by one flush (one transaction).
void stageInt(const std::string& key, int32_t value);
void stageBool(const std::string& key, bool value);

}  // namespace store
