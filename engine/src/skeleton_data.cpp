#include <cmath>
#include <cstdio>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/skeleton.h"

namespace engine {
namespace {

// An hour: far beyond any animation, small enough for a float's seconds.
constexpr double kMaxDuration = 3600;
// A skeleton's box side in design units: many screens wide at most.
constexpr float kMaxSide = 100000;

// "{w,h}" as property lists write sizes; anything else keeps `fallback`.
Size parseSize(const std::string& text, Size fallback) {
    float w = 0, h = 0;
    if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) != 2) return fallback;
    if (!(w >= 0 && w <= kMaxSide && h >= 0 && h <= kMaxSide)) {
        log("SkeletonAnimation: size '%s' is out of range; the default size stays", text.c_str());
        return fallback;
    }
    return {w, h};
}

}  // namespace

SkeletonData SkeletonData::fromValueMap(const ValueMap& map) {
    SkeletonData d;
    if (auto it = map.find("size"); it != map.end())
        d.size = parseSize(it->second.asString(), d.size);
    if (auto it = map.find("animations"); it != map.end()) {
        for (const auto& [name, value] : it->second.asValueMap()) {
            const double duration = value.asDouble();
            if (!std::isfinite(duration) || duration < 0 || duration > kMaxDuration) {
                log("SkeletonAnimation: animation '%s' has an unusable duration; it plays as 0 s",
                    name.c_str());
                d.animations[name] = 0;
                continue;
            }
            d.animations[name] = static_cast<float>(duration);
        }
    }
    if (auto it = map.find("picture"); it != map.end()) d.picture = it->second.asString();
    if (auto it = map.find("slots"); it != map.end()) {
        for (const Value& name : it->second.asValueVector()) d.slots.push_back(name.asString());
    }
    return d;
}

bool SkeletonData::load(const std::string& file, SkeletonData& out) {
    const ValueMap map = FileUtils::getInstance()->getValueMapFromFile(file);
    if (map.empty()) {
        log("SkeletonAnimation: cannot load skeleton data '%s'", file.c_str());
        return false;
    }
    out = fromValueMap(map);
    return true;
}

}  // namespace engine
