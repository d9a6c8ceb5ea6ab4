#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/label.h"
#include "engine/node.h"

// Every label translates its English text when it is made. Languages other
// than English draw in the system font, whose glyphs cover them.
constexpr const char* kSystemFontName = "Arial Rounded MT Bold";
constexpr float kMaxLabelSize = 44;

// A reward's count as the game writes it on its picture: "X3". Built by
// appending, which GCC 12's optimiser does not take for an overlapping copy
// as it does "X" + std::to_string(n).
std::string countText(int count);

// A system-font label shrunk into its box; size capped at kMaxLabelSize.
// The font and spacing arguments are not used.
engine::Label* createLabelSystemFONT(engine::Node* parent, const std::string& text,
                                     const std::string& font, int size, const engine::Vec2& box,
                                     const engine::Vec2& position, const engine::Color4B& color,
                                     float spacing);
// A label in the font file (no size cap), shrunk into its box; line spacing
// applies in English only.
engine::Label* createLabelTTF(engine::Node* parent, const std::string& text,
                              const std::string& fontFile, int size, const engine::Vec2& box,
                              const engine::Vec2& position, const engine::Color4B& color,
                              float lineSpacing);
// A label anchored at (0.5, 0.7), size capped, added at local z-order 1. The
// colour is not used: callers colour it afterwards.
engine::Label* createLabel(engine::Node* parent, const std::string& text,
                           const std::string& fontFile, float x, float y, float size,
                           const engine::Color3B& color, int tag);

// Upper-cases an English label's text; other languages are left alone.
void StringConvertToUpperCase(engine::Label* label);

// The level goal kinds 0 to 7; any other kind reads as customers.
std::string getGoalName(int kind);
std::string getGoalImageName(int kind, bool large);
