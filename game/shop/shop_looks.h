#pragma once

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/node.h"

// The label looks the shop's screens share.
namespace shop {

// A label standing at its left end (anchor (0, 0.5)), left-aligned.
engine::Label* leftLabel(engine::Node* parent, const std::string& text, const char* font, int size,
                         const engine::Vec2& box, const engine::Vec2& pos,
                         const engine::Color4B& colour);

// A membership badge's hours: "2Hrs.", the word translated.
std::string hoursText(int hours);

// The big count of a reward picture ("X3"): a white halo under a yellow text
// with a red edge. The halo is the front label's shadow.
struct CountLook {
    engine::Size box;
    int haloSize;
    int frontSize;
    engine::Color4B frontOutline{190, 0, 0, 255};
    int frontOutlineWidth = 2;
    engine::Size frontBox{};  // the front label's box where it differs from the halo's
};
engine::Label* addCountPair(engine::Node* on, const std::string& text, const engine::Vec2& pos,
                            const CountLook& look);

}  // namespace shop

namespace engine {
class Button;
}

namespace shop {

// A shop button: the picture (a file, else a frame) for all three states,
// with a centred white caption in the title font edged in outline, and a
// handler that runs on the touch's end.
engine::Button* addCaptionButton(engine::Node* parent, const std::string& picture,
                                 const engine::Vec2& pos, const std::string& caption, int fontSize,
                                 const engine::Color4B& outline, int tag,
                                 std::function<void(engine::Button*)> onTap);
// The caption of such a button (null for any other node).
engine::Label* captionOf(engine::Node* button);

}  // namespace shop
