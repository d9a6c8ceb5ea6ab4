/*
 * Reads sprite sheets and keeps their frames by name. Loading resolves the sheet's path, finds its
 * texture, parses each entry according to the sheet's format, and registers the frames and their
 * aliases in a single table shared by all sheets. Beside that table, each sheet's texture and
 * names are remembered under its full path, which makes a second load a no-op and lets removal
 * find what the sheet brought in. Since names are shared, a later frame replaces an earlier one of
 * the same name.
 */
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/sprite_frame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    // Without a usable original size the frame counts as untrimmed and takes the rect's own size;
    // a sheet that omits the size ends up here.
    originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
    return true;
}

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = create(texture_.get(), rect_, rotated_, offset_, originalSize_);
    // create takes no name, so it is copied by hand.
    if (copy) copy->name_ = name_;
    return copy;
}

namespace {

// The numbers of a plist geometry string: "{x,y}" or "{{x,y},{w,h}}",
// exactly `Count` of them. A sheet holds thousands: they are read in place,
// without an allocation, by from_chars (strtof's digits and rounding, not
// its locale or hexadecimal forms).
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(const std::string& s) {
    std::array<float, Count> out{};
    std::size_t n = 0;
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p < end) {
        // Braces, commas and blanks all count as mere separators, so the nesting is not checked:
        // "{{1,2},{3,4}}" and "1 2 3 4" give the same four numbers.
        if (*p == '{' || *p == '}' || *p == ',' || std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
            continue;
        }
        // strtof's leading plus; from_chars takes the minus itself.
        if (*p == '+' && p + 1 < end &&
            (std::isdigit(static_cast<unsigned char>(p[1])) || p[1] == '.'))
            ++p;
        float v = 0;
        const auto [next, error] = std::from_chars(p, end, v);
        // from_chars also reads "inf" and "nan", hence the finite test. The test on `n` refuses a
        // number too many before it could be written past the end of `out`.
        if (error != std::errc() || next == p || !std::isfinite(v) || n == Count)
            return std::nullopt;
        out[n++] = v;
        p = next;
    }
    if (n != Count) return std::nullopt;
    return out;
}

std::optional<Rect> parseRect(const Value& v) {
    auto n = parseNumbers<4>(v.asString());
    // A negative width or height refuses the rect; a negative origin is let through.
    if (!n || (*n)[2] < 0 || (*n)[3] < 0) return std::nullopt;
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<Vec2> parsePoint(const Value& v) {
    auto n = parseNumbers<2>(v.asString());
    if (!n) return std::nullopt;
    return Vec2((*n)[0], (*n)[1]);
}

const Value* find(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

// The defaults stand for keys an entry leaves out. Format 0 never fills `rotated` or `aliases`.
struct ParsedFrame {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
    std::vector<std::string> aliases;
};

// One entry of the frames dict in the sheet's format; null when a key the
// format needs is missing or malformed.
std::optional<ParsedFrame> parseFrame(const ValueMap& f, int format) {
    ParsedFrame out;
    if (format == 0) {
        // All four keys are checked first because `at` throws on a missing one.
        for (const char* key : {"x", "y", "width", "height"})
            if (!find(f, key)) return std::nullopt;
        out.rect = Rect(f.at("x").asFloat(), f.at("y").asFloat(), f.at("width").asFloat(),
                        f.at("height").asFloat());
        if (out.rect.size.width < 0 || out.rect.size.height < 0) return std::nullopt;
        auto num = [&](const char* key) { return find(f, key) ? find(f, key)->asFloat() : 0.f; };
        out.offset = Vec2(num("offsetX"), num("offsetY"));
        // The sign is dropped, so -64 counts as 64; a missing size becomes 0, which
        // SpriteFrame::init replaces with the rect's size.
        out.original = Size(std::fabs(num("originalWidth")), std::fabs(num("originalHeight")));
        return out;
    }
    // Format 3 has key names of its own; formats 1 and 2 share the other set.
    const bool v3 = format == 3;
    const Value* rect = find(f, v3 ? "textureRect" : "frame");
    const Value* offset = find(f, v3 ? "spriteOffset" : "offset");
    const Value* source = find(f, v3 ? "spriteSourceSize" : "sourceSize");
    const Value* rotated = find(f, v3 ? "textureRotated" : "rotated");
    if (!rect) return std::nullopt;
    auto r = parseRect(*rect);
    if (!r) return std::nullopt;
    out.rect = *r;
    // Offset and source size may be absent, but one that is present and malformed refuses the
    // whole frame rather than showing it misplaced.
    if (offset) {
        auto o = parsePoint(*offset);
        if (!o) return std::nullopt;
        out.offset = *o;
    }
    if (source) {
        auto s = parsePoint(*source);
        if (!s) return std::nullopt;
        out.original = Size(std::fabs(s->x), std::fabs(s->y));
    }
    out.rotated = rotated && rotated->asBool();
    if (const Value* aliases = find(f, "aliases"))
        for (const Value& a : aliases->asValueVector()) out.aliases.push_back(a.asString());
    return out;
}

// Keeps the slash so that a file name can be appended directly: "ui/icons.plist" gives "ui/", and
// a path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // The empty texture name asks the overload below to find the texture from the sheet itself.
    return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(plist);
    if (path.empty()) {
        log("SpriteFrameCache: no sheet '%s'", plist.c_str());
        return false;
    }
    // The key is the full path, so different names for one file meet here. A sheet already loaded
    // succeeds at once, and `textureFile` is then ignored.
    if (sheets_.count(path)) return true;
    ValueMap dict = files->getValueMapFromFile(path);
    if (dict.empty() || !find(dict, "frames")) {
        log("SpriteFrameCache: '%s' is not a sprite sheet", path.c_str());
        return false;
    }

    std::string texturePath = textureFile;
    // The order of preference is the caller's texture, the two names in the metadata, then the
    // sheet's own name: "ui/icons.plist" without metadata leads to "icons.png", tried first as
    // "ui/icons.png".
    if (texturePath.empty()) {
        const ValueMap& meta = dict["metadata"].asValueMap();
        std::string name;
        if (const Value* real = find(meta, "realTextureFileName")) name = real->asString();
        if (name.empty())
            if (const Value* file = find(meta, "textureFileName")) name = file->asString();
        if (name.empty()) {
            std::string base = path.substr(directoryOf(path).size());
            name = base.substr(0, base.find_last_of('.')) + ".png";
        }
        // Sheets name their texture relative to themselves; an absolute or
        // search-path name works too.
        texturePath = directoryOf(path) + name;
        if (!files->isFileExist(texturePath)) texturePath = name;
    }
    // Loaded before anything is recorded, so a sheet without its texture does not count as loaded
    // and can be tried again.
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: sheet '%s' has no texture '%s'", path.c_str(), texturePath.c_str());
        return false;
    }
    return addFrames(dict, texture, path);
}

bool SpriteFrameCache::addFrames(const ValueMap& dict, Texture2D* texture,
                                 const std::string& plistPath) {
    // A sheet that states no format is read as format 0. The range is checked before the sheet is
    // recorded, so an unknown format leaves the cache unchanged.
    int format = 0;
    if (const Value* meta = find(dict, "metadata"))
        if (const Value* f = find(meta->asValueMap(), "format")) format = f->asInt();
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: '%s' has unknown format %d", plistPath.c_str(), format);
        return false;
    }
    Sheet& sheet = sheets_[plistPath];
    sheet.texture = texture;
    std::vector<std::string>& names = sheet.names;
    for (const auto& [name, entry] : dict.at("frames").asValueMap()) {
        auto parsed = parseFrame(entry.asValueMap(), format);
        // A malformed frame costs only itself; the sheet still counts as loaded.
        if (!parsed) {
            log("SpriteFrameCache: '%s': frame '%s' is malformed, skipped", plistPath.c_str(),
                name.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, parsed->rect, parsed->rotated,
                                                 parsed->offset, parsed->original);
        addSpriteFrame(frame, name);
        names.push_back(name);
        for (const std::string& alias : parsed->aliases) {
            // An alias needs a copy because addSpriteFrame writes the name into the frame: sharing
            // one object would rename the original. The alias is listed too, so that it goes when
            // the sheet is removed.
            addSpriteFrame(frame->clone(), alias);
            names.push_back(alias);
        }
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    // When the name no longer resolves, it is tried as it stands, which still matches if the
    // caller passes the full path the sheet was stored under.
    return sheets_.count(path.empty() ? plist : path) > 0;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(plist);
    auto it = sheets_.find(path.empty() ? plist : path);
    if (it == sheets_.end()) return;
    Texture2D* texture = it->second.texture;
    // Moved out first: releasing a frame may run destructors that look at the cache.
    std::vector<RefPtr<SpriteFrame>> released;
    for (const std::string& name : it->second.names) {
        auto frame = frames_.find(name);
        // Another sheet may have taken over the name since. If sheets A and B both hold "star" on
        // different textures and B came later, removing A leaves B's "star" alone. Names already
        // removed one by one are passed over.
        if (frame == frames_.end() || frame->second->getTexture() != texture) continue;
        released.push_back(std::move(frame->second));
        frames_.erase(frame);
    }
    // Erased before the loop below, or the sheet would find itself there and its texture would
    // never be dropped. Another sheet on the same texture keeps it cached.
    sheets_.erase(it);
    for (const auto& [path, other] : sheets_)
        if (other.texture == texture) return;
    TextureCache::getInstance()->removeTexture(texture);
}

// The pointer is borrowed: the cache gives up its own reference when the name is removed or
// replaced, so a caller keeping the frame longer must hold one too.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    // Changes the frame itself, so a frame registered again under a second name reports only the
    // latest.
    frame->setName(name);
    frames_[name] = frame;
}

// The sheet's list still holds the name; removeSpriteFramesFromFile copes with names that are
// gone.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeSpriteFrames() {
    // The frames are released when `old` goes out of scope, after both tables are empty, so a
    // destructor that looks at the cache finds it consistent. The textures stay in the
    // TextureCache.
    auto old = std::move(frames_);
    frames_.clear();
    sheets_.clear();
}

}  // namespace engine
