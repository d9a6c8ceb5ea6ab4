#include "downloads/download_confirmation_popup.h"

#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/style.h"
#include "downloads/download_ask.h"
#include "downloads/download_popup.h"
#include "downloads/download_sizes.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
const Color4B kText{112, 53, 173, 255};
const Color4B kTitleOutline{68, 17, 127, 255};
const Color4B kYesOutline{23, 87, 14, 255};
const Color4B kNoOutline{4, 106, 153, 255};

SC9Sprite* answerButton(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                        const char* caption, const Color4B& outline) {
    SC9Sprite* b = createSC9Sprite(parent, picture, pos, 2);
    b->setScale9PrefSize(size, 0, 0, 0, 0);
    Label* l = createLabelTTF(b, MultiLanguage(caption), style::kTitleFont, 55, {155, 55},
                              {size.width / 2, size.height / 2 - 3}, Color4B::WHITE, 0);
    l->enableOutline(outline, 3);
    return b;
}
}  // namespace

Scene* DownloadConfirmation_Popup::createScene() {
    return createPopupScene<DownloadConfirmation_Popup>();
}

// The back key does nothing here: the player answers Yes or No.
bool DownloadConfirmation_Popup::init() {
    if (!PopupBase::init("DownloadConfirmation_Popup")) return false;
    dim = createTPSprite(this, "Complete_PopupBg.png", {568, 320}, 0);
    dim->setOpacity(200);
    return true;
}

void DownloadConfirmation_Popup::setUpPlayarea(const std::string& file, int index) {
    getTruckDownloadSize();
    worldIndex = index;
    fileName = file;
    Create_PlayArea();
}

void DownloadConfirmation_Popup::Create_PlayArea() {
    playArea = Layer::create();
    addChild(playArea, 1);
    SC9Sprite* panel = createSC9Sprite(playArea, "Sc9Pop_BG.png", {568, 319}, 0);
    panel->setScale9PrefSize({571, 352}, 0, 0, 0, 0);
    SC9Sprite* ribbon = createSC9Sprite(playArea, "Sc9Pop_TitleBack.png", {578, 465}, 1);
    ribbon->setScale9PrefSize({312, 85}, 0, 0, 0, 0);
    const Size rs = ribbon->getContentSize();
    Label* title = createLabelTTF(ribbon, "Download", style::kTitleFont, 43, {190, 43},
                                  {rs.width / 2, rs.height / 2}, Color4B::WHITE, 0);
    title->enableOutline(kTitleOutline, 3);
    StringConvertToUpperCase(title);
    yesButton =
        answerButton(playArea, "Sc9Pop_GreenBTN.png", {689, 222}, {213, 74}, "Yes", kYesOutline);
    noButton =
        answerButton(playArea, "Sc9Pop_BlueBTN.png", {453, 222}, {222, 74}, "No", kNoOutline);
    createLabelTTF(playArea, MultiLanguage("Are You Sure You Want To Download?"), style::kTextFont,
                   45, {480, 93}, {568, 318}, kText, -6)
        ->setLocalZOrder(2);
    sizeLabel = createLabelTTF(playArea, downloadSizeText("Download Size", packSizeOf(worldIndex)),
                               style::kTextFont, 36, {353, 36}, {568, 392}, kText, 0);
    sizeLabel->setLocalZOrder(2);
}

bool DownloadConfirmation_Popup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    if (isBusy(dim) || !yesButton) return true;
    auto tapped = [&](Node* b) { return hits(this, b, touchPoint_) && !isBusy(b); };
    if (tapped(yesButton)) {
        dim->runAction(DelayTime::create(0.5f));
        TapEffect(yesButton, 1.0f);
        runThen(yesButton, 0.3f, [this] { startDownload(); });
    } else if (tapped(noButton)) {
        dim->runAction(DelayTime::create(0.5f));
        TapEffect(noButton, 1.0f);
        runThen(noButton, 0.4f, [this] { removeNow(this); });
    }
    return true;
}

void DownloadConfirmation_Popup::startDownload() {
    if (Node* hub = getParent()) {
        if (DownloadPopup* progress = DownloadPopup::create()) {
            hub->addChild(progress, DownloadAsk::kConfirmationZ, DownloadAsk::kConfirmationTag);
            progress->setName("DownloadPopup");
        }
    }
    demoClass::DownloadFileFromURL(fileName, worldIndex + 1);
    removeNow(this);
}
