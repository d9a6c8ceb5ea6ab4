#pragma once

#include <string>

#include "core/ms_sprite.h"
#include "engine/label.h"

// The full-screen notice of the sync screen and the deletion notice: the
// dim backdrop, the sign-in plate with its logo and one line of text.
struct CloudNotice {
    MSSprite* dim = nullptr;
    MSSprite* plate = nullptr;
    engine::Label* message = nullptr;
};

// Builds the notice on layer with the translated text.
CloudNotice createCloudNotice(engine::Node* layer, const std::string& text);
