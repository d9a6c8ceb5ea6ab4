#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

// Selectors over the scene graph, for tests and the automation driver.
//
// One step is "frame=NAME", "text=TEXT", "tag=N", "name=NAME", "class=NAME"
// (the engine class name or the game class name), "shows=NAME" (a picture
// that shows a person NAME, as ShownName tells) or "holds=NAME" (a node that
// holds what a person knows as NAME, as HeldName tells: a plate with the
// dish an order bubble names). Steps joined with "/" form a
// path: each later step matches a descendant (at any depth) of a node that
// matched the earlier one. A bare word without "=" means "name=WORD".
// The name a picture shows a person, by its frame name; null when it shows
// none. Without one, "shows=" steps match nothing.
using ShownName = std::function<const std::string*(const std::string& frame)>;
// The name of what a node holds, as a person reads it elsewhere on the
// screen; empty when it holds nothing. Without one, "holds=" steps match
// nothing.
using HeldName = std::function<std::string(const Node* node)>;

// The name a game gives a node that shows a tapped picture without taking
// taps itself (the glass a jug pours into), so a screen check reading
// "name=" selectors passes it over as a tap target.
inline constexpr const char* kShownOnlyName = "ShownOnly";

struct NodeSelector {
    struct Step {
        enum class Kind { Frame, Text, Tag, Name, Class, Shows, Holds } kind = Kind::Name;
        std::string value;
        int tag = 0;
    };
    std::vector<Step> steps;
    bool valid = false;
    std::string error;
    ShownName shows;
    HeldName holds;

    static NodeSelector parse(const std::string& text);
    bool matchesStep(const Node* node, std::size_t step) const;
};

// The node and all its ancestors are visible and its displayed opacity is > 0.
bool isNodeVisible(const Node* node);
// The content rect in world (design) coordinates.
Rect worldBoundingBox(const Node* node);
// Where a finger presses the node: the centre of the part of its world box
// that lies on `screen` (a station standing past the bottom edge is pressed
// on what shows of it); the box's own centre when none of it shows.
Vec2 tapPoint(const Node* node, const Rect& screen);

// Matches below (and including) root, in draw order. With onlyVisible, only
// nodes for which isNodeVisible holds.
// With `shows`, "shows=" steps read what each picture shows; with `holds`,
// "holds=" steps what each node holds.
std::vector<Node*> findNodes(Node* root, const std::string& selector, bool onlyVisible = true,
                             const ShownName& shows = {}, const HeldName& holds = {});
Node* findNode(Node* root, const std::string& selector, bool onlyVisible = true,
               const ShownName& shows = {}, const HeldName& holds = {});

// The node in one line as a person finds it in a dump: class, game class,
// tag, name, frame, text.
std::string nodeLabel(const Node* node);
// One node a line, indented two spaces per depth: class, game class, tag,
// name, frame, text, world bounding box, visible, opacity, local z, global z.
std::string dumpTreeText(Node* root);
// The same fields as JSON objects with nested "children".
std::string dumpTreeJson(Node* root);

}  // namespace engine
