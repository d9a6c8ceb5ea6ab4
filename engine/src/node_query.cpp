/*
 * Finds nodes in a scene tree by a text selector and writes the tree out as text or JSON.
 * NodeSelector::parse() turns a selector such as "name=menu/text=Play" into steps; findNodes()
 * adds two lookup callbacks and walks the tree, testing nodes with matchesStep(). The last step
 * must match the node itself and the earlier ones its ancestors, in order but with gaps allowed.
 * Walks and dumps sort the child lists on the way, so siblings come out in z order. Results are
 * plain pointers that take no reference.
 */
#include "engine/node_query.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/label.h"
#include "engine/node.h"

namespace engine {

namespace {

// A key must be listed here as well as handled in parse(): splitting at "/" goes by this list
// alone.
const char* const kKeys[] = {"frame", "text", "tag", "name", "class", "shows", "holds"};

// Whether text at i starts a step ("key=" or "key~=").
bool startsStep(const std::string& s, std::size_t i) {
    for (const char* k : kKeys) {
        const std::size_t n = std::char_traits<char>::length(k);
        // compare() takes at most n characters, so a key cut short by the end of the text does not
        // match.
        if (s.compare(i, n, k) == 0) {
            if (i + n < s.size() && s[i + n] == '=') return true;
            if (i + n + 1 < s.size() && s[i + n] == '~' && s[i + n + 1] == '=') return true;
        }
    }
    return false;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// %g keeps six significant digits and drops trailing zeros: 0.5 stays 0.5, while 1234567 becomes
// 1.23457e+06.
std::string fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string jsonEscape(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 2);
    // Read as unsigned, so UTF-8 bytes from 0x80 up do not turn negative and fall under the 0x20
    // test; they pass through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

std::string quoteText(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"')
            out += "\\\"";
        else
            out += c;
    }
    return out + "\"";
}

// Visits in draw order: children with local z < 0, the node, the others.
template <class F>
void walkDrawOrder(Node* node, std::size_t depth, F&& f) {
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        walkDrawOrder(children[i], depth + 1, f);
    f(node, depth);
    for (; i < children.size(); ++i) walkDrawOrder(children[i], depth + 1, f);
}

// Needs at least one step, since last is size() - 1; findNodes() ensures it by checking valid. For
// "name=menu/text=Play" last is 1: the menu node raises next to 1 for its subtree, nodes in
// between pass it on, and a node below whose text is Play is added.
void collectMatches(const NodeSelector& sel, Node* node, std::size_t matched, bool onlyVisible,
                    std::vector<Node*>& out) {
    // `matched`: how many leading steps the ancestors satisfy (greedy, which is
    // optimal for a subsequence along the ancestor chain).
    const std::size_t last = sel.steps.size() - 1;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t next = matched;
    if (matched < last && sel.matchesStep(node, matched)) next = matched + 1;
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectMatches(sel, children[i], next, onlyVisible, out);
    // A hit does not end the walk: its children are searched too, so matches nested inside it are
    // found. The test sits between the two loops so that out is in draw order.
    if (matched >= last && sel.matchesStep(node, last) && (!onlyVisible || isNodeVisible(node)))
        out.push_back(node);
    for (; i < children.size(); ++i) collectMatches(sel, children[i], next, onlyVisible, out);
}

}  // namespace

NodeSelector NodeSelector::parse(const std::string& text) {
    NodeSelector sel;
    if (text.empty()) {
        sel.error = "empty selector";
        return sel;
    }
    // Split at "/" only where a new step begins, so values may contain "/".
    std::vector<std::string> parts;
    // For example "name=a/b/tag=3" gives "name=a/b" and "tag=3", as the text after the first slash
    // starts with no known key.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' && i + 1 < text.size() && startsStep(text, i + 1)) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    for (const std::string& p : parts) {
        Step step;
        // The first "=" divides key from value, so "text=a=b" looks for the text "a=b". A part
        // with no "=" is taken as a name.
        const std::size_t eq = p.find('=');
        std::string key, value;
        bool contains = false;
        if (eq == std::string::npos) {
            key = "name";
            value = p;
        } else {
            key = p.substr(0, eq);
            value = p.substr(eq + 1);
            if (!key.empty() && key.back() == '~') {
                contains = true;
                key.pop_back();
            }
        }
        if (key == "frame")
            step.kind = Step::Kind::Frame;
        else if (key == "text")
            step.kind = Step::Kind::Text;
        else if (key == "name")
            step.kind = Step::Kind::Name;
        else if (key == "class")
            step.kind = Step::Kind::Class;
        else if (key == "shows")
            step.kind = Step::Kind::Shows;
        else if (key == "holds")
            step.kind = Step::Kind::Holds;
        else if (key == "tag") {
            step.kind = Step::Kind::Tag;
            char* end = nullptr;
            const long v = std::strtol(value.c_str(), &end, 10);
            // An empty value is tested by itself, since strtol would stop at the terminating zero
            // and look done. "12a" stops at the a and is refused.
            if (value.empty() || !end || *end != '\0') {
                sel.error = "bad tag in selector: " + p;
                return sel;
            }
            step.tag = static_cast<int>(v);
        } else {
            sel.error = "unknown selector key: " + key;
            return sel;
        }
        step.value = value;
        // The contains flag travels in the value as a leading "~", which matchesStep() takes off
        // again: "text~=Pl" is stored as "~Pl".
        if (contains) step.value = "~" + value;
        sel.steps.push_back(step);
    }
    sel.valid = !sel.steps.empty();
    return sel;
}

bool NodeSelector::matchesStep(const Node* node, std::size_t index) const {
    const Step& s = steps[index];
    // Tags are compared as numbers, so the mark is ignored for them.
    const bool contains = !s.value.empty() && s.value[0] == '~' && s.kind != Step::Kind::Tag;
    const std::string want = contains ? s.value.substr(1) : s.value;
    auto eq = [&](const std::string& have) {
        if (contains) return have.find(want) != std::string::npos;
        return have == want;
    };
    switch (s.kind) {
        case Step::Kind::Tag:
            return node->getTag() == s.tag;
        case Step::Kind::Name:
            return eq(node->getName());
        case Step::Kind::Text:
            return eq(node->getDisplayText());
        case Step::Kind::Class:
            return eq(node->getClassName()) || eq(node->getGameClassName());
        case Step::Kind::Shows: {
            // The callback maps a frame name to another name; with no callback, or null from it,
            // the step does not match.
            const std::string* shown = shows ? shows(node->getDisplayFrameName()) : nullptr;
            return shown && eq(*shown);
        }
        case Step::Kind::Holds: {
            const std::string held = holds ? holds(node) : std::string();
            // A node that holds nothing does not match, even with "~=" and an empty value.
            return !held.empty() && eq(held);
        }
        case Step::Kind::Frame: {
            // The slash added below makes the match start at a path part: x.png finds dir/x.png
            // but not dir/box.png.
            const std::string f = node->getDisplayFrameName();
            if (eq(f)) return true;
            // A file path matches by its last components too ("x.png" ~ "dir/x.png").
            return !contains && !want.empty() && endsWith(f, "/" + want);
        }
    }
    return false;
}

// Needs a displayed opacity above 0, which already includes cascading parents, and the visible
// flag on the node and each ancestor, as visit() skips a whole hidden subtree. Whether the node is
// on the screen is not looked at.
bool isNodeVisible(const Node* node) {
    if (!node || node->getDisplayedOpacity() == 0) return false;
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Rect worldBoundingBox(const Node* node) {
    const Size& s = node->getContentSize();
    return node->getNodeToWorldTransform().applyToRect(Rect(0, 0, s.width, s.height));
}

// Picks the middle of the part of the node's box that lies on the screen: a box from x = 90 to 130
// on a screen from 0 to 100 gives 95. If the two do not overlap, the box's own centre is returned,
// which lies outside the screen.
Vec2 tapPoint(const Node* node, const Rect& screen) {
    const Rect box = worldBoundingBox(node);
    const float left = std::max(box.getMinX(), screen.getMinX());
    const float right = std::min(box.getMaxX(), screen.getMaxX());
    const float bottom = std::max(box.getMinY(), screen.getMinY());
    const float top = std::min(box.getMaxY(), screen.getMaxY());
    if (left > right || bottom > top) return box.center();
    return Vec2((left + right) / 2, (bottom + top) / 2);
}

// A null root and a bad selector both give an empty list; the parse error text is dropped, so call
// NodeSelector::parse() to see it.
std::vector<Node*> findNodes(Node* root, const std::string& selector, bool onlyVisible,
                             const ShownName& shows, const HeldName& holds) {
    std::vector<Node*> out;
    if (!root) return out;
    NodeSelector sel = NodeSelector::parse(selector);
    if (!sel.valid) return out;
    sel.shows = shows;
    sel.holds = holds;
    collectMatches(sel, root, 0, onlyVisible, out);
    return out;
}

Node* findNode(Node* root, const std::string& selector, bool onlyVisible, const ShownName& shows,
               const HeldName& holds) {
    std::vector<Node*> all = findNodes(root, selector, onlyVisible, shows, holds);
    // The first one walked: a match under a child with negative z comes before a match in the
    // parent itself.
    return all.empty() ? nullptr : all.front();
}

std::string nodeLabel(const Node* n) {
    if (!n) return "no node";
    std::ostringstream os;
    os << n->getClassName();
    if (!n->getGameClassName().empty()) os << "(" << n->getGameClassName() << ")";
    os << " tag=" << n->getTag();
    if (!n->getName().empty()) os << " name=" << quoteText(n->getName());
    const std::string frame = n->getDisplayFrameName();
    if (!frame.empty()) os << " frame=" << quoteText(frame);
    const std::string text = n->getDisplayText();
    if (!text.empty()) os << " text=" << quoteText(text);
    return os.str();
}

std::string dumpTreeText(Node* root) {
    std::ostringstream os;
    if (!root) return {};
    // Tree order (parent before children) reads better than draw order.
    struct Rec {
        static void go(std::ostringstream& os, Node* n, std::size_t depth) {
            // Puts siblings in z order and leaves them so in the node, as the next visit() would.
            n->sortAllChildren();
            os << std::string(depth * 2, ' ') << nodeLabel(n);
            const Rect b = worldBoundingBox(n);
            os << " bbox=(" << fmt(b.origin.x) << "," << fmt(b.origin.y) << "," << fmt(b.size.width)
               << "," << fmt(b.size.height) << ")";
            os << " visible=" << (isNodeVisible(n) ? 1 : 0);
            os << " opacity=" << static_cast<int>(n->getDisplayedOpacity());
            os << " z=" << n->getLocalZOrder() << " gz=" << fmt(n->getGlobalZOrder()) << "\n";
            for (Node* c : n->getChildren()) go(os, c, depth + 1);
        }
    };
    Rec::go(os, root, 0);
    return os.str();
}

// An absent root gives the JSON word null, where the text dump gives an empty string. Node strings
// go through jsonEscape(), since a raw quote or line break would end or break the JSON string.
std::string dumpTreeJson(Node* root) {
    if (!root) return "null";
    struct Rec {
        static void colour(std::ostringstream& os, const Color4B& c) {
            os << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a);
        }
        // How a label is set: its size, box, colours and what it does with
        // text past its box.
        static void label(std::ostringstream& os, const Label& l) {
            // Indexed by the overflow mode's number, so the order must follow that enum.
            static const char* const kOverflow[] = {"none", "clamp", "shrink", "resize"};
            os << ",\"font\":{\"size\":" << fmt(l.getFontSize()) << ",\"box\":["
               << fmt(l.getDimensions().width) << "," << fmt(l.getDimensions().height)
               << "],\"overflow\":\"" << kOverflow[int(l.getOverflow())] << "\",\"colour\":[";
            colour(os, l.getTextColor());
            os << "]";
            if (l.getOutlineWidth() > 0) {
                os << ",\"outline\":[";
                colour(os, l.getOutlineColor());
                os << "," << fmt(l.getOutlineWidth()) << "]";
            }
            os << "}";
        }
        static void go(std::ostringstream& os, Node* n) {
            n->sortAllChildren();
            const Rect b = worldBoundingBox(n);
            os << "{\"class\":\"" << jsonEscape(n->getClassName()) << "\"";
            os << ",\"gameClass\":\"" << jsonEscape(n->getGameClassName()) << "\"";
            os << ",\"tag\":" << n->getTag();
            os << ",\"name\":\"" << jsonEscape(n->getName()) << "\"";
            os << ",\"frame\":\"" << jsonEscape(n->getDisplayFrameName()) << "\"";
            os << ",\"text\":\"" << jsonEscape(n->getDisplayText()) << "\"";
            os << ",\"bbox\":[" << fmt(b.origin.x) << "," << fmt(b.origin.y) << ","
               << fmt(b.size.width) << "," << fmt(b.size.height) << "]";
            os << ",\"visible\":" << (isNodeVisible(n) ? "true" : "false");
            os << ",\"opacity\":" << static_cast<int>(n->getDisplayedOpacity());
            os << ",\"z\":" << n->getLocalZOrder();
            os << ",\"globalZ\":" << fmt(n->getGlobalZOrder());
            // Written only when not zero, so a reader must treat a missing key as 0.
            if (n->getRotation() != 0) os << ",\"rotation\":" << fmt(n->getRotation());
            if (const auto* l = dynamic_cast<const Label*>(n)) label(os, *l);
            os << ",\"children\":[";
            bool first = true;
            for (Node* c : n->getChildren()) {
                if (!first) os << ",";
                first = false;
                go(os, c);
            }
            os << "]}";
        }
    };
    std::ostringstream os;
    Rec::go(os, root);
    return os.str();
}

}  // namespace engine
