// XML property lists read with libxml2's SAX callbacks into Value trees. A
// document tree of the dictionary (1.1 MB of XML) took about 9 MB while it
// lived; the values alone are what stays.
#include "plist_reader.h"

#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>

#include <cstring>
#include <optional>
#include <vector>

#include "base64.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "number_text.h"

namespace engine {
namespace {

// The values of one document, built from the parser's callbacks in document
// order. The first fault found is kept and ends the building; the parser
// still reads to the end, so malformed XML anywhere refuses the document.
class PlistBuilder {
public:
    explicit PlistBuilder(xmlParserCtxtPtr ctxt) : ctxt_(ctxt) {}

    std::string error;
    std::optional<Value> top;

    void start(const char* name) {
        // Counted even for elements that are skipped, so that end always steps back by the right
        // amount.
        ++depth_;
        // An element inside a leaf is skipped too, though its text still joins that of the leaf.
        if (!error.empty() || leaf_ != Leaf::None || depth_ > ignoreBelow_) return;
        const int line = xmlSAX2GetLineNumber(ctxt_);
        // The plist element is optional: a dict or a leaf as root is accepted and becomes the top
        // value.
        if (open_.empty() && depth_ == 1 && !top && std::strcmp(name, "plist") == 0) {
            open_.push_back(Open{Open::Kind::Plist});
            return;
        }
        Open* at = open_.empty() ? nullptr : &open_.back();
        if (at && at->kind == Open::Kind::Plist && top) {  // past the plist's one value
            // A second child of the plist stands at depth 2 and sets this to 1. What lies inside
            // it is deeper and skipped, until its own end at depth 2 lifts the limit.
            ignoreBelow_ = depth_ - 1;
            return;
        }
        // A dict alternates between key and value: without a pending key only a key may start, and
        // with one any value element may.
        if (at && at->kind == Open::Kind::Dict && !at->key) {
            if (std::strcmp(name, "key") != 0)
                return fail("expected <key> in <dict>, got", name, line);
            at->keyLine = line;
            return startLeaf(Leaf::Key, name, line);
        }
        if (std::strcmp(name, "dict") == 0) return open_.push_back(Open{Open::Kind::Dict});
        if (std::strcmp(name, "array") == 0) return open_.push_back(Open{Open::Kind::Array});
        // A date is kept as its text, unchecked.
        static const struct {
            const char* name;
            Leaf leaf;
        } kLeaves[] = {{"string", Leaf::String}, {"date", Leaf::String}, {"integer", Leaf::Integer},
                       {"real", Leaf::Real},     {"data", Leaf::Data},   {"true", Leaf::True},
                       {"false", Leaf::False}};
        for (const auto& l : kLeaves)
            if (std::strcmp(name, l.name) == 0) return startLeaf(l.leaf, name, line);
        fail("unknown element", name, line);
    }

    void end() {
        // The depth of the element now ending, taken before the count goes down.
        const int depth = depth_--;
        if (!error.empty()) return;
        if (ignoreBelow_ != kNone) {
            if (depth == ignoreBelow_ + 1) ignoreBelow_ = kNone;
            return;
        }
        if (leaf_ != Leaf::None) {
            // The end of an element nested in the leaf is passed over; only the leaf's own end
            // completes it.
            if (depth == leafDepth_) endLeaf();
            return;
        }
        if (open_.empty()) return;
        // Taken off the stack before deliver runs, so that deliver finds the parent on top.
        Open done = std::move(open_.back());
        open_.pop_back();
        switch (done.kind) {
            case Open::Kind::Plist:
                return;
            case Open::Kind::Dict:
                // A key still pending here never got its value; the line reported is the key's,
                // not the dict's end.
                if (done.key) return fail("no value after", "key", done.keyLine);
                return deliver(Value(std::move(done.map)));
            case Open::Kind::Array:
                return deliver(Value(std::move(done.vec)));
        }
    }

    void text(const char* chars, int len) {
        // Appends because the parser may hand over one text in several pieces. Blanks between
        // elements are dropped, since no leaf is open there.
        if (error.empty() && takesText()) text_.append(chars, std::size_t(len));
    }

    // A declared entity's text, where the document refers to one.
    void entity(const char* name) {
        if (!error.empty() || !takesText()) return;
        const xmlEntity* e = xmlGetDocEntity(ctxt_->myDoc, reinterpret_cast<const xmlChar*>(name));
        // Entities of other kinds, or without content, add nothing and are no fault.
        if (e && e->etype == XML_INTERNAL_GENERAL_ENTITY && e->content)
            text_ += reinterpret_cast<const char*>(e->content);
    }

    xmlParserCtxtPtr context() const { return ctxt_; }

private:
    enum class Leaf { None, Key, String, Integer, Real, Data, True, False };
    // A container whose end has not come yet. The map or the vector is filled according to kind,
    // and key holds a dict's key until its value arrives.
    struct Open {
        enum class Kind { Plist, Dict, Array } kind;
        ValueMap map{};
        ValueVector vec{};
        std::optional<std::string> key{};
        int keyLine = 0;
    };
    // Larger than any depth reached, so the comparison in start skips nothing.
    static constexpr int kNone = 1 << 30;

    bool takesText() const {
        return leaf_ != Leaf::None && leaf_ != Leaf::True && leaf_ != Leaf::False;
    }

    // Remembers name and line for a fault found only at the leaf's end, when the parser has moved
    // on.
    void startLeaf(Leaf leaf, const char* name, int line) {
        leaf_ = leaf;
        leafDepth_ = depth_;
        leafName_ = name;
        leafLine_ = line;
        text_.clear();
    }

    void endLeaf() {
        const Leaf leaf = leaf_;
        // Reset first, so the builder is ready for the next element whichever way the switch
        // returns.
        leaf_ = Leaf::None;
        std::string text = std::move(text_);
        text_.clear();
        switch (leaf) {
            case Leaf::None:
                return;
            case Leaf::Key:
                // The top of the stack is a dict, as start begins a key nowhere else. An empty key
                // counts as read, since the optional then holds an empty string.
                open_.back().key = std::move(text);
                return;
            case Leaf::String:
                return deliver(Value(std::move(text)));
            case Leaf::True:
                return deliver(Value(true));
            case Leaf::False:
                return deliver(Value(false));
            case Leaf::Integer: {
                const number_text::Parsed p = number_text::parse(text);
                // Blanks after the number are accepted, but "1.5", "1e3" and "12x" are refused. A
                // number beyond 64 bits is clamped by parse and not refused.
                if (p.ok && p.whole && p.integral) return deliver(Value(p.i));
                return fail("bad integer", leafName_.c_str(), leafLine_);
            }
            case Leaf::Real: {
                const number_text::Parsed p = number_text::parse(text);
                // Here "1e3" is accepted and gives 1000, and so is a plain "12".
                if (p.ok && p.whole) return deliver(Value(p.d));
                return fail("bad real", leafName_.c_str(), leafLine_);
            }
            case Leaf::Data:
                if (auto bytes = decodeBase64(text)) return deliver(Value(std::move(*bytes)));
                return fail("bad base64 data", leafName_.c_str(), leafLine_);
        }
    }

    void deliver(Value v) {
        // Nothing open, or just the plist element, means this is the document's top value.
        if (open_.empty() || open_.back().kind == Open::Kind::Plist) {
            top = std::move(v);
            return;
        }
        Open& at = open_.back();
        if (at.kind == Open::Kind::Array) {
            at.vec.push_back(std::move(v));
            return;
        }
        // When a key occurs twice the later value wins. Clearing the key afterwards makes start
        // expect a key next.
        at.map[*at.key] = std::move(v);
        at.key.reset();
    }

    // Once error is set the callbacks return early, so a later fault can't replace it. Needs a
    // non-empty message for that.
    void fail(const char* what, const char* name, int line) {
        error = std::string(what) + " <" + name + "> at line " + std::to_string(line);
        open_.clear();
    }

    xmlParserCtxtPtr ctxt_;
    std::vector<Open> open_;
    int depth_ = 0;
    // Elements deeper than this are skipped (what follows the plist's value).
    int ignoreBelow_ = kNone;
    Leaf leaf_ = Leaf::None;
    int leafDepth_ = 0, leafLine_ = 0;
    std::string leafName_, text_;
};

// The builder of a callback, or null where libxml2 parses a declared
// entity's text on a context of its own (its text comes through `entity`).
PlistBuilder* builderOf(void* ctx) {
    // _private is the slot libxml2 leaves to the application; parsePlist puts the builder there
    // before parsing begins.
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    auto* b = static_cast<PlistBuilder*>(ctxt->_private);
    return b && b->context() == ctxt ? b : nullptr;
}

void onStart(void* ctx, const xmlChar* local, const xmlChar*, const xmlChar*, int, const xmlChar**,
             int, int, const xmlChar**) {
    if (PlistBuilder* b = builderOf(ctx)) b->start(reinterpret_cast<const char*>(local));
}

void onEnd(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    if (PlistBuilder* b = builderOf(ctx)) b->end();
}

void onText(void* ctx, const xmlChar* chars, int len) {
    if (PlistBuilder* b = builderOf(ctx)) b->text(reinterpret_cast<const char*>(chars), len);
}

void onReference(void* ctx, const xmlChar* name) {
    if (PlistBuilder* b = builderOf(ctx)) b->entity(reinterpret_cast<const char*>(name));
}

// libxml2's own handlers for the document's declarations (so declared
// entities are known); the elements and text come to the builder.
xmlSAXHandler plistHandler() {
    xmlSAXHandler h{};
    // Fills in the default handlers, so it must come before the replacements below. As elements
    // and text no longer reach those defaults, no document tree is built from them.
    xmlSAXVersion(&h, 2);
    h.startElementNs = onStart;
    h.endElementNs = onEnd;
    h.characters = onText;
    // Blanks may be part of a string's value, so they go the same way as other text.
    h.ignorableWhitespace = onText;
    h.cdataBlock = onText;
    h.reference = onReference;
    h.comment = nullptr;
    h.processingInstruction = nullptr;
    return h;
}

}  // namespace

Value parsePlist(const std::string& xml, const std::string& name, bool quiet) {
    // A static is initialised once even when threads race for it, which matters because the
    // preloader's worker and a reader can both be here.
    static const bool initialised = (xmlInitParser(), true);
    (void)initialised;
    if (xml.empty()) {
        if (!quiet) log("Plist %s: missing or empty", name.c_str());
        return Value();
    }
    // The size is passed to libxml2 as an int further down, so this limit must stay within an
    // int's range.
    if (xml.size() > static_cast<std::size_t>(kMaxWholeFileBytes)) {
        if (!quiet) log("Plist %s: %zu bytes, too large to read", name.c_str(), xml.size());
        return Value();
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return Value();
    static const xmlSAXHandler handler = plistHandler();
    *ctxt->sax = handler;
    // Lives on this stack frame, and the context points at it, so it must last until the parse
    // returns.
    PlistBuilder builder(ctxt);
    ctxt->_private = &builder;
    // No network, no external DTD or entities: a plist is just a tree of values.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, xml.data(), static_cast<int>(xml.size()), name.c_str(),
                                      nullptr, options);
    Value out;
    // Malformed XML gives no document, so a value the builder had already finished is dropped with
    // it.
    if (!doc) {
        // The error belongs to the context and has to be read before that is freed.
        const xmlError* err = xmlCtxtGetLastError(ctxt);
        std::string msg = err && err->message ? err->message : "not XML";
        while (!msg.empty() && msg.back() == '\n') msg.pop_back();
        if (!quiet)
            log("Plist %s: malformed XML (line %d: %s)", name.c_str(), err ? err->line : 0,
                msg.c_str());
    } else if (!builder.error.empty()) {
        if (!quiet) log("Plist %s: malformed: %s", name.c_str(), builder.error.c_str());
    } else if (!builder.top) {
        if (!quiet) log("Plist %s: no value in document", name.c_str());
    } else {
        out = std::move(*builder.top);
    }
    // Freeing the context does not free the document, so both calls are needed.
    if (doc) xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return out;
}

}  // namespace engine
