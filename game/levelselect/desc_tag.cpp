/*
 * Puts one reusable speech tag on a node. The tag and its label are found again by their child
 * names, so a repeated call changes the text, place, scale and visibility instead of adding a
 * second tag.
 */
#include "levelselect/desc_tag.h"

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/style.h"
#include "engine/label.h"

namespace {
constexpr const char* kTagName = "DescTag";
constexpr const char* kTextName = "DescText";
constexpr int kTagZ = 1000;
}  // namespace

void showDescriptionTag(engine::Node* parent, const std::string& text, const engine::Vec2& position,
                        float scale) {
    if (!parent) return;
    // A child of this name that is not an MSSprite counts as missing, and a new tag is made.
    auto* tag = dynamic_cast<MSSprite*>(parent->getChildByName(kTagName));
    if (!tag) {
        tag = MSSprite::create("Qor_DescTag.png");
        if (!tag) return;
        tag->setAnchorPoint(engine::Vec2(0.5f, 0));
        parent->addChild(tag, kTagZ, kTagName);
        const engine::Size size = tag->getContentSize();
        if (engine::Label* label = createLabelTTF(
                tag, text, style::kTextFont, 30, engine::Vec2(size.width - 20, size.height - 16),
                engine::Vec2(size.width / 2, size.height / 2 + 4), style::kPopupText, 0))
            label->setName(kTextName);
    } else if (auto* label = dynamic_cast<engine::Label*>(tag->getChildByName(kTextName))) {
        label->setString(MultiLanguage(text));
    }
    tag->setPosition(position);
    tag->setScale(scale);
    tag->setVisible(true);
}
