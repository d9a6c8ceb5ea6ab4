// The sandbox host's JSON reader (its config and record fixtures).
#include <cstddef>
#include <cstdint>
#include <string>

#include "sandbox/json_reader.h"

namespace {

// Reads each value both as text and as a number, whatever its kind, then enters its items and its
// members.
void walk(const bridge::Json& j, int depth) {
    (void)j.asText();
    (void)j.asInt();
    // Bounds the recursion: a value at depth 65 is still read, but its children are not.
    if (depth > 64) return;
    for (const bridge::Json& item : j.items()) walk(item, depth + 1);
    for (const auto& [key, member] : j.members()) walk(member, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::string error;
    const auto json =
        bridge::Json::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (json) walk(*json, 0);
    return 0;
}
