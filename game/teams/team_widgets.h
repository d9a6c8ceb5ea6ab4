#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "core/sc9_sprite.h"
#include "core/style.h"
#include "engine/label.h"
#include "engine/node.h"

// The pieces the team screens are built of, each look named once.
namespace teamui {

// A stretched nine-slice button with a white outlined caption.
SC9Sprite* button(engine::Node* parent, const char* picture, const engine::Vec2& pos,
                  const engine::Size& size, const std::string& caption, int fontSize = 30,
                  int z = 1);
// The button's caption (its first label child).
engine::Label* captionOf(engine::Node* button);
// A purple text label in its box (a shown text, never a format).
engine::Label* text(engine::Node* parent, const std::string& text, int size,
                    const engine::Size& box, const engine::Vec2& pos,
                    const engine::Color4B& colour = style::kPopupText);
// An empty row of that size for a TeamList.
engine::Node* row(float width, float height);
// A row picture stretched to the row's size, behind its contents.
SC9Sprite* rowBack(engine::Node* row, const char* picture);
// Greyed out and ignored by taps (opacity 250), or back.
void setEnabled(engine::Node* button, bool on);
bool isEnabled(const engine::Node* button);
// The popup panel with its title ribbon.
void panelWithTitle(engine::Node* layer, const engine::Vec2& centre, const engine::Size& size,
                    const std::string& title);

}  // namespace teamui
