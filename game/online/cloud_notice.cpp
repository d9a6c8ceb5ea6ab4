/*
 * Builds a dim backdrop on the layer and a plate above it, with the logo and the message as the
 * plate's children.
 */
#include "online/cloud_notice.h"

#include "core/globals.h"
#include "core/labels.h"

namespace {
constexpr const char* kFont = "LatinotypeMediumDEMO.otf";
const engine::Color4B kBlue{3, 106, 223, 255};
}  // namespace

CloudNotice createCloudNotice(engine::Node* layer, const std::string& text) {
    CloudNotice n;
    n.dim = createTPSprite(layer, "Complete_PopupBg.png", {IPAD_WIDTH / 2, IPAD_HEIGHT / 2}, 0);
    n.plate = createTPSprite(layer, "STP_SignInBTN.png", {566, 188}, 1);
    createTPSprite(n.plate, "STP_SignInBTNLogoG.png", {59, 33}, 1);
    const float half = n.plate->getContentSize().height / 2;
    n.message = createLabelTTF(n.plate, text, kFont, 40, {200, 50}, {135, half}, kBlue, 0);
    n.message->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Center);
    // Anchored at its left edge, so a text set later still starts at x 135.
    n.message->setAnchorPoint({0, 0.5f});
    return n;
}
