// The level controller's ready-made effect sprites, labels and particles:
// made once at init so serving and boosters create nothing while a level runs.
#include <string>

#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/reward_fly.h"
#include "engine/file_utils.h"
#include "engine/staged_build.h"
#include "level/pa_top_panel.h"
#include "level/pa_top_panel_parts.h"

using namespace engine;

namespace patop {

// Builds pools of parked nodes that later effects borrow instead of creating their own. The patop
// helpers choose a font to suit the language and hand back particle systems that emit nothing yet.
// The InitPart methods hang sprites, labels and tails on the panel, park the panel's own sprites
// and labels at style::kOffScreen, and keep the pointers in member arrays. The serving code
// borrows a pool entry that has no running actions, so nodes must be left idle here, and these
// methods must have run before the first dish is served.
Label* makeLabel(const std::string& text, const std::string& font, int size, const Vec2& box,
                 const Color4B& color) {
    return createLabelTTF(nullptr, text, font, size, box, Vec2(0, 0), color, 0);
}

// With LanguageID 0 the text uses the given font file; any other language ignores that argument
// and takes the system font. The label has no parent yet, so the caller must place it and add it.
Label* makeEffectLabel(const std::string& text, const std::string& font, int size) {
    Label* label = LanguageID != 0 ? Label::createWithSystemFont(text, kSystemFontName, float(size))
                                   : Label::createWithTTF(text, font, float(size));
    label->setAlignment(TextHAlign::Center, TextVAlign::Center);
    return label;
}

// A freshly created system emits at once, so it is stopped here and stays quiet until something
// resets it. The result is null when the file yields no system, and callers have to test for that.
ParticleSystem* stoppedParticle(const std::string& file) {
    ParticleSystem* p = ParticleSystem::create(file);
    if (p) p->stopSystem();
    return p;
}

}  // namespace patop

using namespace patop;

namespace {

Label* styledEffectLabel(const std::string& text, int size, const Color4B& color,
                         const Color4B& outline) {
    Label* label = makeEffectLabel(text, style::kTitleFont, size);
    label->setTextColor(color);
    label->enableOutline(outline, 2);
    // Text is rendered at twice its shown size: 40 at scale 0.5 appears as 20. The serving code
    // sets its own scale when it launches one of these labels.
    label->setScale(0.5f);
    return label;
}

}  // namespace

void PATopPanel::InitPart7() {
    const std::string comboWord = MultiLanguage("Combo");
    for (int i = 0; i < kPool; ++i) {
        // Picture numbers start at 1, so slot 0 loads number 1. Each slot has its own picture,
        // which means a larger kPool needs more numbered files.
        MSSprite* praise = MSSprite::create("QorServeAppri_" + std::to_string(i + 1) + ".png");
        praise->setAnchorPoint(Vec2(0.5f, 0.3f));
        praise->setScale(0.35f);
        praise->setPosition(style::kOffScreen);
        addChild(praise, 199);
        appreciationSprites[i] = praise;

        Label* praiseText =
            styledEffectLabel("", 40, Color4B(38, 252, 255, 255), Color4B(8, 82, 0, 255));
        praiseText->setVisible(false);
        praiseText->setPosition(style::kOffScreen);
        addChild(praiseText, 199);
        appreciationLabels[i] = praiseText;

        Label* combo = styledEffectLabel("+0 " + comboWord, 40, Color4B(38, 252, 255, 255),
                                         Color4B(8, 82, 0, 255));
        combo->setPosition(style::kOffScreen);
        addChild(combo, 200);
        comboTexts[i] = combo;

        MSSprite* coin = MSSprite::create("Goal_Coin.png");
        coin->setVisible(false);
        coin->setPosition(style::kOffScreen);
        addChild(coin, 200);
        coinIcons[i] = coin;
    }
    // One row per combo length: row 0 loads the badge for 3 dishes, row 2 the one for 5. addCombo
    // picks the row with comboCount - 3, so both offsets must change together.
    for (int row = 0; row < 3; ++row) {
        for (MSSprite*& badge : comboBadges[row]) {
            badge = MSSprite::create("QorServeCombo_" + std::to_string(row + 3) + ".png");
            badge->setPosition(style::kOffScreen);
            MSSprite* light = MSSprite::create("Qor_CMNServeComboLighting1.png");
            const Size s = badge->getContentSize();
            light->setPosition(s.width / 2, s.height / 2);
            // As a child the light follows the badge's moves and scaling, and half the badge's
            // content size centres it. addCombo finds it again by tag 1010, so the tag must match
            // there.
            badge->addChild(light, 1, 1010);
            addChild(badge, 200);
        }
    }
}

void PATopPanel::InitPart8() {
    for (MSSprite*& dish : dishIcons) {
        dish = MSSprite::create("Goal_Dish.png");
        dish->setVisible(false);
        dish->setPosition(style::kOffScreen);
        addChild(dish, 200);
    }
}

void PATopPanel::InitPart9() {
    for (MSSprite*& tips : tipsIcons) {
        tips = MSSprite::create("Qor_TipsIMG.png");
        tips->setVisible(false);
        tips->setPosition(style::kOffScreen);
        Label* amount = makeEffectLabel("+0", style::kTitleFont, 35);
        amount->setTextColor(Color4B(94, 15, 116, 255));
        const Size s = tips->getContentSize();
        // The amount sits in the icon's own space, so moving or hiding the icon takes the label
        // along.
        amount->setPosition(s.width / 2, s.height / 2);
        tips->addChild(amount, 200);
        addChild(tips, 200);
    }
}

void PATopPanel::InitPart10_1() {
    // Both files are parsed once and the maps reused for the whole pool; creating from file names
    // inside the loop would parse them again for every coin.
    const ValueMap star =
        FileUtils::getInstance()->getValueMapFromFile("Qor_TargetParticle_YellowStar.plist");
    const ValueMap circle =
        FileUtils::getInstance()->getValueMapFromFile("Qor_TargetTail_YellowCircle.plist");
    for (int i = 0; i < kPool; ++i) {
        MSSprite* coin = MSSprite::create("BGoal_Coin.png");
        coin->setScale(0.6f);
        coin->setVisible(false);
        coin->setGlobalZOrder(25);
        coin->setPosition(style::kOffScreen);
        const Size s = coin->getContentSize();
        const ValueMap* maps[2] = {&star, &circle};
        for (int t = 0; t < 2; ++t) {
            ParticleSystem* tail = ParticleSystem::create(*maps[t]);
            // Stored before the null test, so a tail that could not be made leaves null in its
            // slot. CoinCollect checks each entry for that reason.
            coinFlyerTails[i][t] = tail;
            if (!tail) continue;
            // Keeps the parked coin from emitting; CoinCollect restarts the tail at launch and
            // stops it on arrival.
            tail->stopSystem();
            tail->setPosition(s.width / 2, s.height / 2);
            coin->addChild(tail);
        }
        addChild(coin, 200);
        coinFlyers[i] = coin;
    }
}

void PATopPanel::InitPart10_2() {
    const std::string coinsWord = MultiLanguage("Coins");
    for (Label*& text : coinTexts) {
        Label* label = makeEffectLabel("+0 " + coinsWord, style::kTextFont, 40);
        label->setTextColor(Color4B(0, 255, 61, 255));
        label->enableOutline(Color4B(0, 18, 0, 255), 2);
        label->setScale(0.5f);
        label->setPosition(style::kOffScreen);
        addChild(label, 200);
        text = label;
    }
}

void PATopPanel::InitPart10_3() {
    for (int i = 0; i < kPool; ++i) {
        MSSprite* candy = MSSprite::create("CandyUse.png");
        candy->setScale(0.9f);
        candy->setVisible(false);
        candy->setPosition(style::kOffScreen);
        ParticleSystem* sparkle = stoppedParticle("Qor_CandyParticle1.plist");
        candyParticles[i] = sparkle;
        // Without its sparkle the candy still joins the pool, so users of candyParticles must
        // expect null entries.
        if (sparkle) {
            const Size s = candy->getContentSize();
            sparkle->setPosition(s.width / 2, s.height / 2);
            candy->addChild(sparkle);
        }
        addChild(candy, 200);
        candySprites[i] = candy;
    }
}

void PATopPanel::InitPart11() {
    // Six files read for the first time: a part each under the loading overlay,
    // each with one of the complete screen's bursts.
    buildEachInParts(6, 1, [this](int i) {
        readLevelCompleteParticle(i + 1);
        ParticleSystem* p = stoppedParticle("ComParticle" + std::to_string(i + 1) + ".plist");
        comboParticles[i] = p;
        if (!p) return;
        p->setPosition(568, IPAD_ADJUST + 640);
        addChild(p, 0);
    });
}
