/*
 * Turns a skeleton description held in a ValueMap into SkeletonData, and works out the pose a
 * channel of keys gives at a time. The order of reading matters: slot names and animation lengths
 * come first, because parts and keys are checked against them, and parts come before motions,
 * because a key starts from its part's colour. A bad part, key or pivot is logged and skipped or
 * defaulted, so one mistake does not cost the whole figure. Sampling relies on the reader having
 * sorted each channel by time.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions_ease.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/skeleton.h"

namespace engine {
namespace {

// An hour: far beyond any animation, small enough for a float's seconds.
constexpr double kMaxDuration = 3600;
// A skeleton's box side in design units: many screens wide at most.
constexpr float kMaxSide = 100000;
// Ten turns either way, and a part a thousand times its size at most: more
// is a broken description, not a pose.
constexpr float kMaxRotation = 3600;
constexpr float kMaxScale = 1000;
// A key's time may sit this far past its animation's end (rounding in the
// file) and still count as at the end.
constexpr float kTimeSlack = 1e-4f;

// The limit is inclusive and applies to both signs; NaN and the infinities fail whatever the
// limit.
bool finiteWithin(double v, double limit) { return std::isfinite(v) && std::fabs(v) <= limit; }

// "{w,h}" as property lists write sizes; anything else keeps `fallback`.
Size parseSize(const std::string& text, Size fallback) {
    float w = 0, h = 0;
    if (std::sscanf(text.c_str(), " { %f , %f }", &w, &h) != 2) return fallback;
    // Phrased as a range that must hold, then negated: %f can read "nan", every comparison with
    // NaN is false, and so NaN lands here too.
    if (!(w >= 0 && w <= kMaxSide && h >= 0 && h <= kMaxSide)) {
        log("SkeletonAnimation: size '%s' is out of range; the default size stays", text.c_str());
        return fallback;
    }
    return {w, h};
}

// "{a,b,...}" with exactly `n` numbers, each finite and within `limit`.
bool parseNumbers(const std::string& text, int n, float limit, float* out) {
    // Formats exist for two and four numbers; an `n` of 1 or 3 would leave `read` at 0 and be
    // refused.
    float v[4] = {};
    int read = 0;
    char tail = 0;
    // The %c after the brace catches trailing text: "{1,2}x" reads three items instead of two and
    // is refused, while the blank before %c lets trailing spaces pass.
    if (n == 2) read = std::sscanf(text.c_str(), " { %f , %f } %c", &v[0], &v[1], &tail);
    if (n == 4)
        read = std::sscanf(text.c_str(), " { %f , %f , %f , %f } %c", &v[0], &v[1], &v[2], &v[3],
                           &tail);
    if (read != n) return false;
    // `out` is filled as the numbers pass, so "{5,nan}" writes 5 and then fails. Callers may use
    // `out` only after a true result.
    for (int i = 0; i < n; ++i) {
        if (!finiteWithin(v[i], limit)) return false;
        out[i] = v[i];
    }
    return true;
}

// Four channels from 0 to 1: the limit refuses anything above 1 and the loop anything below 0.
// `out` is written only once all four have passed.
bool parseColor(const std::string& text, Color4F& out) {
    float v[4];
    if (!parseNumbers(text, 4, 1, v)) return false;
    for (float c : v)
        if (c < 0) return false;
    out = Color4F(v[0], v[1], v[2], v[3]);
    return true;
}

// The pointer refers into `map` and lasts only as long as that entry; null means the name is
// absent.
const Value* field(const ValueMap& map, const char* name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

// A number field within `limit`; false when present but unusable.
bool readNumber(const ValueMap& map, const char* name, float limit, float& out) {
    const Value* v = field(map, name);
    // An absent field is a success that leaves `out` alone, so the caller's starting value acts as
    // the default.
    if (!v) return true;
    const double d = v->asDouble();
    if (!finiteWithin(d, limit)) return false;
    out = static_cast<float>(d);
    return true;
}

void readParts(const Value& value, SkeletonData& d) {
    // `parts` runs parallel to `slots`: the same index means the same slot. A slot that no usable
    // entry describes keeps a default part, so indexing by slot stays valid.
    d.parts.assign(d.slots.size(), SkeletonPart{});
    for (const auto& [slot, v] : value.asValueMap()) {
        const int i = d.slotIndex(slot);
        const ValueMap& part = v.asValueMap();
        float box[4], pivot[2];
        const Value* picture = field(part, "picture");
        const Value* boxText = field(part, "box");
        // The order of the tests matters: `box` holds numbers only after parseNumbers has
        // succeeded, so its width and height are looked at last.
        if (i < 0 || !picture || !boxText || !parseNumbers(boxText->asString(), 4, kMaxSide, box) ||
            box[2] < 0 || box[3] < 0) {
            log("SkeletonAnimation: part '%s' names no slot or has no picture and box; skipped",
                slot.c_str());
            continue;
        }
        SkeletonPart& p = d.parts[i];
        p.picture = picture->asString();
        p.box = Rect(box[0], box[1], box[2], box[3]);
        // The default pivot is the middle of the box: "{10,20,40,60}" gives (30,50). A usable
        // "pivot" field replaces it below.
        p.pivot = Vec2(box[0] + box[2] / 2, box[1] + box[3] / 2);
        if (const Value* pv = field(part, "pivot")) {
            if (parseNumbers(pv->asString(), 2, kMaxSide, pivot))
                p.pivot = Vec2(pivot[0], pivot[1]);
            else
                log("SkeletonAnimation: part '%s' has a bad pivot; its middle is used",
                    slot.c_str());
        }
        if (const Value* parent = field(part, "parent")) {
            const int j = d.slotIndex(parent->asString());
            // A parent must stand earlier in `slots`. That rules out a part following itself or a
            // loop of parents, and lets a walk in slot order meet each parent before its children.
            if (j >= 0 && j < i)
                p.parent = j;
            else
                log("SkeletonAnimation: part '%s' has no earlier slot '%s' to follow; it moves "
                    "alone",
                    slot.c_str(), parent->asString().c_str());
        }
        if (const Value* c = field(part, "color"); c && !parseColor(c->asString(), p.color)) {
            log("SkeletonAnimation: part '%s' has a bad colour; it stays white", slot.c_str());
            p.color = Color4F();
        }
    }
}

// One key into its channel; false (the key skipped, with a log line) when it
// names no slot, lies outside the animation or holds a value that is no number.
bool readKey(const ValueMap& key, const std::string& animation, float duration, SkeletonData& d,
             std::vector<SkeletonChannel>& channels) {
    // A key with no slot name, or an empty one, keeps -1 and goes into a channel of its own; a
    // name that is given but unknown refuses the key.
    int slot = -1;
    if (const Value* s = field(key, "slot"); s && !s->asString().empty()) {
        slot = d.slotIndex(s->asString());
        if (slot < 0) {
            log("SkeletonAnimation: animation '%s' keys an unknown slot '%s'; key skipped",
                animation.c_str(), s->asString().c_str());
            return false;
        }
    }
    SkeletonKey k;
    // Starting from the rest pose gives the fields a key leaves out their meaning: a key with only
    // "x" keeps the part's own colour as its tint.
    k.pose = d.restPose(slot);
    float scale = 1;
    const bool numbers = readNumber(key, "time", kMaxDuration, k.time) &&
                         readNumber(key, "x", kMaxSide, k.pose.offset.x) &&
                         readNumber(key, "y", kMaxSide, k.pose.offset.y) &&
                         readNumber(key, "rotation", kMaxRotation, k.pose.rotation) &&
                         readNumber(key, "scale", kMaxScale, scale);
    // "scale" sets both axes and must be applied before "scaleX" and "scaleY" are read, so that
    // either can override it: scale 2 with scaleY 3 gives 2 by 3. With none of them the scale is
    // 1.
    if (numbers) k.pose.scaleX = k.pose.scaleY = scale;
    if (!numbers || !readNumber(key, "scaleX", kMaxScale, k.pose.scaleX) ||
        !readNumber(key, "scaleY", kMaxScale, k.pose.scaleY)) {
        log("SkeletonAnimation: animation '%s' has a key with a value that is no usable number; "
            "key skipped",
            animation.c_str());
        return false;
    }
    // readNumber accepts a missing field, so the presence of "time" is checked separately;
    // otherwise a key without a time would pass with the default one.
    if (!field(key, "time") || k.time < 0 || k.time > duration + kTimeSlack) {
        log("SkeletonAnimation: animation '%s' has a key at %g s, outside its %g s; key skipped",
            animation.c_str(), double(k.time), double(duration));
        return false;
    }
    // Pulls a key within the slack back to the end: at a duration of 1 s, a key at 1.00005 s is
    // stored at 1 s, so sampling at the very end reaches it.
    k.time = std::min(k.time, duration);
    if (const Value* c = field(key, "color"); c && !parseColor(c->asString(), k.pose.tint)) {
        log("SkeletonAnimation: animation '%s' has a key with a bad colour; key skipped",
            animation.c_str());
        return false;
    }
    // The channel is looked up or made only after every check has passed, so a refused key leaves
    // no empty channel behind. Channels stand in the order in which their slots are first keyed.
    auto it = std::find_if(channels.begin(), channels.end(),
                           [slot](const SkeletonChannel& c) { return c.slot == slot; });
    if (it == channels.end()) it = channels.insert(channels.end(), SkeletonChannel{slot, {}});
    it->keys.push_back(k);
    return true;
}

void readMotions(const Value& value, SkeletonData& d) {
    for (const auto& [name, keys] : value.asValueMap()) {
        auto anim = d.animations.find(name);
        if (anim == d.animations.end()) {
            log("SkeletonAnimation: motion of an unknown animation '%s'; skipped", name.c_str());
            continue;
        }
        std::vector<SkeletonChannel> channels;
        for (const Value& key : keys.asValueVector())
            readKey(key.asValueMap(), name, anim->second, d, channels);
        // Stable, so keys with equal times keep their order in the file. Two keys at 1 s between
        // others make a jump: the pose moves towards the first until 1 s and continues from the
        // second.
        for (SkeletonChannel& c : channels)
            std::stable_sort(
                c.keys.begin(), c.keys.end(),
                [](const SkeletonKey& a, const SkeletonKey& b) { return a.time < b.time; });
        // An animation whose keys were all refused gets no entry in `motions`, though it stays in
        // `animations` with its length.
        if (!channels.empty()) d.motions[name] = std::move(channels);
    }
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Gives the first match if a name is listed twice, and -1 if it is not listed; the readers above
// take a negative index as an unknown slot.
int SkeletonData::slotIndex(const std::string& name) const {
    auto it = std::find(slots.begin(), slots.end(), name);
    return it == slots.end() ? -1 : int(it - slots.begin());
}

SkeletonPose SkeletonData::restPose(int slot) const {
    SkeletonPose rest;
    // The upper bound is needed as well as the lower: a description without "parts" leaves `parts`
    // empty while its slots still have valid indices.
    if (slot >= 0 && slot < int(parts.size())) rest.tint = parts[slot].color;
    return rest;
}

// A slot without a usable part has an empty picture and does not count, so a "parts" map whose
// entries were all skipped gives false.
bool SkeletonData::hasParts() const {
    return std::any_of(parts.begin(), parts.end(),
                       [](const SkeletonPart& p) { return !p.picture.empty(); });
}

// Holds the first pose before the first key and the last pose after the last one, and eases
// between neighbours otherwise. The keys must be sorted by time; `rest` serves only a channel
// without keys.
SkeletonPose samplePose(const SkeletonChannel& channel, float time, const SkeletonPose& rest) {
    const std::vector<SkeletonKey>& keys = channel.keys;
    if (keys.empty()) return rest;
    // Negated so that a NaN time also stops here and never reaches the search below.
    if (!(time > keys.front().time)) return keys.front().pose;
    if (time >= keys.back().time) return keys.back().pose;
    // The returns above leave a time strictly between the first and last keys, so `after` is
    // neither the beginning nor the end, and the key before it exists.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const SkeletonKey& k) { return t < k.time; });
    const SkeletonKey& b = *after;
    const SkeletonKey& a = *(after - 1);
    const float span = b.time - a.time;
    // The eased fraction of the way from `a` to `b`: with keys at 1 s and 3 s, a time of 1.5 s
    // feeds 0.25 to the easing. The test on `span` guards the division.
    const float t = span > 0 ? ease::sineInOut((time - a.time) / span) : 1;
    SkeletonPose p;
    p.offset =
        Vec2(lerp(a.pose.offset.x, b.pose.offset.x, t), lerp(a.pose.offset.y, b.pose.offset.y, t));
    // Angles are blended as plain numbers, not the shortest way round: 350 to 10 turns back
    // through 180, and 0 to 720 makes two full turns.
    p.rotation = lerp(a.pose.rotation, b.pose.rotation, t);
    p.scaleX = lerp(a.pose.scaleX, b.pose.scaleX, t);
    p.scaleY = lerp(a.pose.scaleY, b.pose.scaleY, t);
    p.tint = Color4F(lerp(a.pose.tint.r, b.pose.tint.r, t), lerp(a.pose.tint.g, b.pose.tint.g, t),
                     lerp(a.pose.tint.b, b.pose.tint.b, t), lerp(a.pose.tint.a, b.pose.tint.a, t));
    return p;
}

SkeletonData SkeletonData::fromValueMap(const ValueMap& map) {
    SkeletonData d;
    if (auto it = map.find("size"); it != map.end())
        d.size = parseSize(it->second.asString(), d.size);
    // Needs the size read above: 200 by 300 gives (100,0), the middle of the bottom edge. A usable
    // "pivot" field replaces it further down.
    d.pivot = Vec2(d.size.width / 2, 0);
    if (auto it = map.find("animations"); it != map.end()) {
        for (const auto& [name, value] : it->second.asValueMap()) {
            const double duration = value.asDouble();
            if (!std::isfinite(duration) || duration < 0 || duration > kMaxDuration) {
                log("SkeletonAnimation: animation '%s' has an unusable duration; it plays as 0 s",
                    name.c_str());
                // The name is kept at 0 s rather than dropped, so the animation still exists and
                // its motion is still read, though only keys at time 0, give or take the slack,
                // fit in it.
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
    if (const Value* pivot = field(map, "pivot")) {
        float p[2];
        if (parseNumbers(pivot->asString(), 2, kMaxSide, p))
            d.pivot = Vec2(p[0], p[1]);
        else
            log("SkeletonAnimation: bad pivot '%s'; the figure turns about its foot",
                pivot->asString().c_str());
    }
    // Parts go before motions: readKey takes a key's starting tint from the rest pose, which reads
    // `parts`.
    if (const Value* parts = field(map, "parts")) readParts(*parts, d);
    if (const Value* motions = field(map, "motions")) readMotions(*motions, d);
    return d;
}

// `out` is replaced as a whole on success and left untouched on failure. Only an empty map fails;
// a map with bad entries still loads.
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
