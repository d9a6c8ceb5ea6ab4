// XML property lists: read with libxml2 into Value trees, written back as text.
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/stepped_time.h"
#include "file_cache.h"
#include "number_text.h"
#include "plist_preloader.h"

namespace engine {
namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBase64(const std::vector<uint8_t>& in) {
    std::string out;
    out.reserve((in.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const uint32_t n = (uint32_t(in[i]) << 16) |
                           (i + 1 < in.size() ? uint32_t(in[i + 1]) << 8 : 0) |
                           (i + 2 < in.size() ? uint32_t(in[i + 2]) : 0);
        out += kBase64[(n >> 18) & 63];
        out += kBase64[(n >> 12) & 63];
        out += i + 1 < in.size() ? kBase64[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? kBase64[n & 63] : '=';
    }
    return out;
}

// Blanks and line breaks are allowed anywhere (plist writers wrap lines).
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view in) {
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : in) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const char* p = c ? std::strchr(kBase64, c) : nullptr;
        if (!p || padded) return std::nullopt;
        bits = (bits << 6) | uint32_t(p - kBase64);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            count = 0;
        }
    }
    if (count == 1) return std::nullopt;
    if (count == 2) out.push_back(uint8_t(bits >> 4));
    if (count == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return out;
}

bool isElement(const xmlNode* n) { return n->type == XML_ELEMENT_NODE; }

bool named(const xmlNode* n, const char* name) {
    return std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

std::string textOf(const xmlNode* n) {
    xmlChar* content = xmlNodeGetContent(n);
    std::string out = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    return out;
}

// Reads one value element; sets `error` (and returns null) on anything that
// is not a well-formed plist value.
class PlistReader {
public:
    std::string error;

    Value read(const xmlNode* n) {
        if (named(n, "dict")) return readDict(n);
        if (named(n, "array")) return readArray(n);
        if (named(n, "string") || named(n, "date")) return Value(textOf(n));
        if (named(n, "true")) return Value(true);
        if (named(n, "false")) return Value(false);
        if (named(n, "integer")) {
            const number_text::Parsed p = number_text::parse(textOf(n));
            if (p.ok && p.whole && p.integral) return Value(p.i);
            return fail(n, "bad integer");
        }
        if (named(n, "real")) {
            const number_text::Parsed p = number_text::parse(textOf(n));
            if (p.ok && p.whole) return Value(p.d);
            return fail(n, "bad real");
        }
        if (named(n, "data")) {
            auto bytes = decodeBase64(textOf(n));
            if (bytes) return Value(std::move(*bytes));
            return fail(n, "bad base64 data");
        }
        return fail(n, "unknown element");
    }

private:
    Value fail(const xmlNode* n, const char* what) {
        if (error.empty()) {
            error = std::string(what) + " <" + reinterpret_cast<const char*>(n->name) +
                    "> at line " + std::to_string(xmlGetLineNo(n));
        }
        return Value();
    }

    Value readDict(const xmlNode* n) {
        ValueMap map;
        for (const xmlNode* c = n->children; c && error.empty(); c = c->next) {
            if (!isElement(c)) continue;
            if (!named(c, "key")) return fail(c, "expected <key> in <dict>, got");
            const std::string key = textOf(c);
            const xmlNode* v = c->next;
            while (v && !isElement(v)) v = v->next;
            if (!v) return fail(c, "no value after");
            map[key] = read(v);
            c = v;
        }
        return error.empty() ? Value(std::move(map)) : Value();
    }

    Value readArray(const xmlNode* n) {
        ValueVector vec;
        for (const xmlNode* c = n->children; c && error.empty(); c = c->next) {
            if (isElement(c)) vec.push_back(read(c));
        }
        return error.empty() ? Value(std::move(vec)) : Value();
    }
};

// The top value of a plist document, or null (logged unless `quiet`) when it is malformed.
Value parsePlist(const std::string& xml, const std::string& name, bool quiet = false) {
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    if (xml.empty()) {
        if (!quiet) log("Plist %s: missing or empty", name.c_str());
        return Value();
    }
    if (xml.size() > static_cast<std::size_t>(kMaxWholeFileBytes)) {
        if (!quiet) log("Plist %s: %zu bytes, too large to read", name.c_str(), xml.size());
        return Value();
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return Value();
    // No network, no external DTD or entities: a plist is just a tree of values.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, xml.data(), static_cast<int>(xml.size()), name.c_str(),
                                      nullptr, options);
    Value out;
    if (!doc) {
        const xmlError* err = xmlCtxtGetLastError(ctxt);
        std::string msg = err && err->message ? err->message : "not XML";
        while (!msg.empty() && msg.back() == '\n') msg.pop_back();
        if (!quiet)
            log("Plist %s: malformed XML (line %d: %s)", name.c_str(), err ? err->line : 0,
                msg.c_str());
    } else {
        const xmlNode* root = xmlDocGetRootElement(doc);
        const xmlNode* top = root;
        if (root && named(root, "plist")) {
            top = root->children;
            while (top && !isElement(top)) top = top->next;
        }
        PlistReader reader;
        if (top) out = reader.read(top);
        if (!top) {
            if (!quiet) log("Plist %s: no value in document", name.c_str());
        } else if (!reader.error.empty()) {
            if (!quiet) log("Plist %s: malformed: %s", name.c_str(), reader.error.c_str());
            out = Value();
        }
        xmlFreeDoc(doc);
    }
    xmlFreeParserCtxt(ctxt);
    return out;
}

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

void writeValue(std::string& out, const Value& v, int depth) {
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    switch (v.getType()) {
        case Value::Type::Null:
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
            for (const auto& e : v.asValueMap()) entries.push_back(&e);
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
    if (!v.isNull() && v.getType() != Value::Type::Map)
        log("Plist (data): top value is not a dict");
    return v.asValueMap();
}

// A plist parsed once: later reads of the same unchanged file copy the tree.
Value FileUtils::readPlist(const std::string& name) const {
    const std::string path = fullPathForFilename(name);
    if (!path.empty()) preloader_->settle(path);
    const std::optional<FileCache::Stamp> stamp =
        path.empty() ? std::nullopt : FileCache::stampOf(path);
    if (stamp)
        if (std::optional<Value> known = cache_->findPlist(path, *stamp)) return std::move(*known);
    Value v = parsePlist(getStringFromFile(name), name);
    // Only a good parse is kept: a broken file is read (and logged) again.
    if (stamp && !v.isNull()) cache_->rememberPlist(path, *stamp, v);
    return v;
}

void FileUtils::preloadPlists(const std::vector<std::string>& names) {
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
    return preloader_->isPending(path);
}

void FileUtils::awaitPreloadedPlists(const std::vector<std::string>& names) const {
    if (!stepped_time::framesWaitForWork()) return;
    for (const std::string& name : names)
        if (const std::string path = fullPathForFilename(name); !path.empty())
            preloader_->waitUntilParsed(path);
}

bool FileUtils::isPreloadingPlists() const { return preloader_->isBusy(); }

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
    if (!stamp || stamp->size > kMaxWholeFileBytes || cache_->holdsPlist(path, *stamp)) return;
    std::ifstream in(path, std::ios::binary);
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Value v = parsePlist(xml, path, true);
    if (!v.isNull()) cache_->rememberPlist(path, *stamp, v);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& name) const {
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
    writeValue(out, Value(map), 0);
    out += "</plist>\n";
    return writeStringToFile(out, path);
}

}  // namespace engine
