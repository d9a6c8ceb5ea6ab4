// XML property lists: read into Value trees (plist_reader.cpp), written back as text.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

#include "base64.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/stepped_time.h"
#include "file_cache.h"
#include "plist_preloader.h"
#include "plist_reader.h"

namespace engine {
namespace {

// Works byte by byte, which suits UTF-8: no byte of a multi-byte character equals one of these
// ASCII signs. Quotes stay as they are, since the text goes between tags and not into attributes.
void appendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out += c;
        }
    }
}

// Calls itself for nested arrays and dicts; depth is the number of tabs before the line.
void writeValue(std::string& out, const Value& v, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    switch (v.getType()) {
        case Value::Type::Null:
            // The reader has no element for null, so a null comes back as an empty string.
            out += indent + "<string></string>\n";
            break;
        case Value::Type::Bool:
            out += indent + (v.asBool() ? "<true/>\n" : "<false/>\n");
            break;
        case Value::Type::Int:
            out += indent + "<integer>" + v.asString() + "</integer>\n";
            break;
        case Value::Type::Double:
            out += indent + "<real>" + v.asString() + "</real>\n";
            break;
        case Value::Type::String:
            out += indent + "<string>";
            appendEscaped(out, v.asString());
            out += "</string>\n";
            break;
        case Value::Type::Data:
            out += indent + "<data>" + encodeBase64(v.asData()) + "</data>\n";
            break;
        case Value::Type::Vector:
            out += indent + "<array>\n";
            for (const Value& item : v.asValueVector()) writeValue(out, item, depth + 1);
            out += indent + "</array>\n";
            break;
        case Value::Type::Map: {
            // Sorted keys: the same map always gives the same file.
            std::vector<const ValueMap::value_type*> entries;
            // Pointers spare copying whole subtrees for the sort. They point into the map behind
            // asValueMap, so that map must stay in place until the loop below is done.
            for (const auto& e : v.asValueMap()) entries.push_back(&e);
            // Plain string order, so "10" comes before "9".
            std::sort(entries.begin(), entries.end(),
                      [](auto* a, auto* b) { return a->first < b->first; });
            out += indent + "<dict>\n";
            for (const auto* e : entries) {
                out += indent + "\t<key>";
                appendEscaped(out, e->first);
                out += "</key>\n";
                writeValue(out, e->second, depth + 1);
            }
            out += indent + "</dict>\n";
            break;
        }
    }
}

}  // namespace

ValueMap FileUtils::getValueMapFromData(const std::string& xml) const {
    Value v = parsePlist(xml, "(data)");
    // A null means parsePlist has already logged the reason, so only a wrong type is reported
    // here.
    if (!v.isNull() && v.getType() != Value::Type::Map)
        log("Plist (data): top value is not a dict");
    return v.asValueMap();
}

// A plist parsed once: later reads of the same unchanged file copy the tree.
Value FileUtils::readPlist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // Must come before the cache lookup: if the worker is parsing this file, its finished result
    // is then found below, and if the file is still queued, the job is withdrawn and done here.
    if (!path.empty()) preloader_->settle(path);
    // Taken before the file is read. If the file changes in between, the tree is filed under the
    // older stamp and not under that of the new content.
    const std::optional<FileCache::Stamp> stamp =
        path.empty() ? std::nullopt : FileCache::stampOf(path);
    if (stamp)
        if (std::optional<Value> known = cache_->findPlist(path, *stamp)) return std::move(*known);
    // Also reached without a path or stamp; the result is then returned but not remembered.
    Value v = parsePlist(getStringFromFile(name), name);
    // Only a good parse is kept: a broken file is read (and logged) again.
    if (stamp && !v.isNull()) cache_->rememberPlist(path, *stamp, v);
    return v;
}

void FileUtils::preloadPlists(const std::vector<std::string>& names) {
    // A name that resolves to no path gives an empty string, which add ignores.
    for (const std::string& name : names) preloader_->add(fullPathForFilename(name));
}

bool FileUtils::isPlistPreloading(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    // Where the host steps time itself a frame that polls the worker finds
    // it done, so what the frame shows and stores (the title's configuration,
    // a truck's sheets loaded) comes at the same simulated second on every
    // machine and run.
    if (stepped_time::framesWaitForWork()) {
        preloader_->waitUntilParsed(path);
        return false;
    }
    // Without stepped time the answer comes at once, and a caller may ask again in a later frame.
    return preloader_->isPending(path);
}

// Does nothing when time is not stepped, so callers can't rely on the files being parsed
// afterwards.
void FileUtils::awaitPreloadedPlists(const std::vector<std::string>& names) const {
    if (!stepped_time::framesWaitForWork()) return;
    for (const std::string& name : names)
        if (const std::string path = fullPathForFilename(name); !path.empty())
            preloader_->waitUntilParsed(path);
}

bool FileUtils::isPreloadingPlists() const { return preloader_->isBusy(); }

// Asks about the file as it is now: a tree remembered under another stamp does not count. Nothing
// is parsed or queued by asking.
bool FileUtils::isPlistCached(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    const std::optional<FileCache::Stamp> stamp =
        path.empty() ? std::nullopt : FileCache::stampOf(path);
    return stamp && cache_->holdsPlist(path, *stamp);
}

std::size_t FileUtils::cachedPlistBytes() const { return cache_->plistBytes(); }

// On the worker: quiet, so a bad file is logged once, by its reader.
void FileUtils::preparsePlist(const std::string& path) const {
    const std::optional<FileCache::Stamp> stamp = FileCache::stampOf(path);
    // The size is checked from the stamp, before any of the file is read into memory, and a file
    // already held is not parsed again.
    if (!stamp || stamp->size > kMaxWholeFileBytes || cache_->holdsPlist(path, *stamp)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Value v = parsePlist(xml, path, true);
    // Stored under the stamp from before the read, as in readPlist, which looks for it by the same
    // path and stamp.
    if (!v.isNull()) cache_->rememberPlist(path, *stamp, v);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
    // readPlist returns a tree of its own, so callers can change the result without touching the
    // cached one.
    const Value v = readPlist(name);
    if (!v.isNull() && v.getType() != Value::Type::Map) {
        log("Plist %s: top value is not a dict", name.c_str());
    }
    return v.asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    const Value v = readPlist(name);
    if (!v.isNull() && v.getType() != Value::Type::Vector) {
        log("Plist %s: top value is not an array", name.c_str());
    }
    return v.asValueVector();
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    // The whole text is built in memory before the file is touched. The top value is a dict at
    // depth 0, as getValueMapFromFile expects on reading it back.
    writeValue(out, Value(map), 0);
    out += "</plist>\n";
    return writeStringToFile(out, path);
}

}  // namespace engine
