#include <cstdio>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/skeleton.h"

namespace engine {
namespace {

// "{w,h}" as property lists write sizes; anything else keeps `fallback`.
Size parseSize(const std::string& text, Size fallback) {
    float w = 0, h = 0;
    if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) == 2 && w >= 0 && h >= 0) return {w, h};
    return fallback;
}

}  // namespace

SkeletonData SkeletonData::fromValueMap(const ValueMap& map) {
    SkeletonData d;
    if (auto it = map.find("size"); it != map.end())
        d.size = parseSize(it->second.asString(), d.size);
    if (auto it = map.find("animations"); it != map.end()) {
        for (const auto& [name, duration] : it->second.asValueMap())
            d.animations[name] = std::max(0.0f, duration.asFloat());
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
