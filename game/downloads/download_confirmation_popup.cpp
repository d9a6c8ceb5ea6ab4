/*
 * Asks for a yes or no before one world's pack is fetched. The opener passes the file name and
 * world index, which build the content; a tap on an answer then keeps the dimmer occupied and runs
 * its outcome after a short delay. Yes puts the progress popup on the same parent, requests the
 * file and removes this popup, while No only removes it.
 */
#include "downloads/download_confirmation_popup.h"

#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/style.h"
#include "downloads/download_ask.h"
#include "downloads/download_popup.h"
#include "downloads/download_sizes.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
const Color4B kText{112, 53, 173, 255};
const Color4B kYesOutline{23, 87, 14, 255};
const Color4B kNoOutline{4, 106, 153, 255};

SC9Sprite* answerButton(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                        const char* caption, const Color4B& outline) {
    return createCaptionButton(parent, pos, size, caption,
                               {.picture = picture,
                                .fontSize = 55,
                                .outline = outline,
                                .outlineWidth = 3,
                                .box = {155, 55},
                                .shift = {0, -3},
                                .z = 2});
}
}  // namespace

// Null when the popup could not be added to the hub.
DownloadConfirmation_Popup* openDownloadConfirmation(Node* hub, int worldIndex) {
    auto* confirm = addPopupTo<DownloadConfirmation_Popup>(hub, DownloadAsk::kConfirmationZ,
                                                           DownloadAsk::kConfirmationTag);
    if (!confirm) return nullptr;
    // Pack files go by world number, which starts at 1: index 0 asks for the file of world 1.
    confirm->setUpPlayarea(bridge::packFileName(worldIndex + 1), worldIndex);
    confirm->setName("DownloadConfirmation");
    return confirm;
}

Scene* DownloadConfirmation_Popup::createScene() {
    return createPopupScene<DownloadConfirmation_Popup>();
}

// The back key does nothing here: the player answers Yes or No.
bool DownloadConfirmation_Popup::init() { return PopupBase::init("DownloadConfirmation_Popup"); }

void DownloadConfirmation_Popup::setUpPlayarea(const std::string& file, int index) {
    // The total is not used here; the call comes ahead of packSizeOf in Create_PlayArea, as in
    // DownloadAsk.
    getTruckDownloadSize();
    worldIndex = index;
    fileName = file;
    Create_PlayArea();
}

void DownloadConfirmation_Popup::Create_PlayArea() {
    const PopupFrame frame =
        createPopupFrame(this, {571, 352}, {.panelAt = {568, 319}, .dimOpacity = 200});
    dim = frame.dim;
    playArea = frame.layer;
    // A copy, since the shared look is constant and DownloadAsk uses it unchanged.
    TitleLook title = kDownloadTitle;
    title.z = 1;
    createTitlePlate(playArea, {578, 465}, {312, 85}, "Download", title);
    yesButton =
        answerButton(playArea, "Sc9Pop_GreenBTN.png", {689, 222}, {213, 74}, "Yes", kYesOutline);
    noButton =
        answerButton(playArea, "Sc9Pop_BlueBTN.png", {453, 222}, {222, 74}, "No", kNoOutline);
    createLabelTTF(playArea, "Are You Sure You Want To Download?", style::kTextFont, 45, {480, 93},
                   {568, 318}, kText, -6)
        ->setLocalZOrder(2);
    sizeLabel = createLabelTTF(playArea, downloadSizeText("Download Size", packSizeOf(worldIndex)),
                               style::kTextFont, 36, {353, 36}, {568, 392}, kText, 0);
    sizeLabel->setLocalZOrder(2);
}

bool DownloadConfirmation_Popup::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // The button is tested first: it and dim are both null until Create_PlayArea has run, so
    // isBusy is not handed a null dimmer.
    if (!yesButton || isBusy(dim)) return true;
    // The answers bounce late and without the sound.
    constexpr TapFeel kLate{.sound = false, .bounceDelay = 1.0f};
    if (buttonTapped(yesButton, kLate)) {
        // This delay changes nothing on screen. It keeps an action running on dim, the node isBusy
        // is asked about, for 0.5 s, which is longer than the 0.3 s until startDownload.
        dim->runAction(DelayTime::create(0.5f));
        runThen(yesButton, 0.3f, [this] { startDownload(); });
    } else if (buttonTapped(noButton, kLate)) {
        // Again longer than the answer's own wait, here 0.4 s.
        dim->runAction(DelayTime::create(0.5f));
        runThen(noButton, 0.4f, [this] { removeNow(this); });
    }
    return true;
}

void DownloadConfirmation_Popup::startDownload() {
    // Opened before the request because its init sets DW_Percentage to 0 and clears
    // isDownloadCancel; done afterwards, that could wipe out what the new download had already
    // reported.
    openDownloadProgress(getParent());
    demoClass::DownloadFileFromURL(fileName, worldIndex + 1);
    // Last, because the lines above still use this popup's parent, fileName and worldIndex.
    removeNow(this);
}
