/*
 * Lets the player choose between downloading one world's pack and all of them. Setting the world
 * index builds the content; a tap then closes the popup, or checks the connection and carries out
 * the choice after a short delay before the popup removes itself. One world goes on to a
 * confirmation on the same parent, while all worlds starts at once and resets the shared progress
 * globals.
 */
#include "downloads/download_ask.h"

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "downloads/download_confirmation_popup.h"
#include "downloads/download_sizes.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

namespace {
const Color4B kText{112, 53, 173, 255};
const Color4B kThisOutline{0, 95, 142, 255};
const Color4B kAllOutline{23, 87, 14, 255};

// A world button: the nine-slice, its icon on the left and its caption.
SC9Sprite* worldButton(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                       const char* icon, const char* caption, const Vec2& captionPos,
                       const Vec2& box, int fontSize, const Color4B& outline) {
    // The caption position is measured from the button's corner and shift from its centre, so half
    // the size is taken off: {140, 38} on a 248 x 81 button becomes {16, -2.5}.
    SC9Sprite* b = createCaptionButton(
        parent, pos, size, caption,
        {.picture = picture,
         .fontSize = fontSize,
         .outline = outline,
         .box = box,
         .shift = {captionPos.x - size.width / 2, captionPos.y - size.height / 2},
         .z = 10});
    if (b) createTPSprite(b, icon, {31, 40}, 1);
    return b;
}
}  // namespace

Scene* DownloadAsk::createScene() { return createPopupScene<DownloadAsk>(); }

bool DownloadAsk::init() { return PopupBase::init("DownloadAsk"); }

void DownloadAsk::setSelectedWorld(int worldIndex) {
    // Must be set before CreatePopup, which prints the size of this world's pack.
    selectedWorld = worldIndex;
    CreatePopup();
}

void DownloadAsk::CreatePopup() {
    // Asked for before packSizeOf is used below; the confirmation popup keeps the same order.
    const float allWorlds = getTruckDownloadSize();
    dim = createPopupFrame(
              this, {571, 352},
              {.panelAt = {568, 319}, .dimOpacity = 255, .contentLayer = false, .panelZ = 1})
              .dim;
    createTitlePlate(this, {578, 465}, {312, 85}, "Download", kDownloadTitle);
    closeButton = createTPSprite(this, "DW_CloseBTN.png", {832, 466}, 2);
    createLabelTTF(this, "To enjoy new restaurant please select any one option below.",
                   style::kTextFont, 45, {435, 75}, {569, 368}, kText, -8)
        ->setLocalZOrder(3);
    thisWorldButton =
        worldButton(this, "Sc9Pop_BlueBTN.png", {445, 270}, {248, 81}, "DW_IconThisWorld.png",
                    "This World", {140, 38}, {168, 40}, 40, kThisOutline);
    allWorldButton =
        worldButton(this, "Sc9Pop_GreenBTN.png", {696, 270}, {237, 81}, "DW_IconAllWorld.png",
                    "All World", {138, 38}, {158, 36}, 36, kAllOutline);
    createLabelTTF(this, downloadSizeText("Size", packSizeOf(selectedWorld)), style::kTextFont, 30,
                   {165, 30}, {445, 201}, kText, 0)
        ->setLocalZOrder(3);
    createLabelTTF(this, downloadSizeText("Size", allWorlds), style::kTextFont, 30, {165, 30},
                   {696, 201}, kText, 0)
        ->setLocalZOrder(3);
}

bool DownloadAsk::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // closeButton is null until CreatePopup has run, so a touch before setSelectedWorld does
    // nothing.
    if (isBusy(this) || !closeButton) return true;
    if (buttonTapped(closeButton)) {
        PopupExitEffectCommon(this, dim);
        return true;
    }
    // The world buttons answer late and without the sound.
    constexpr TapFeel kLate{.sound = false, .bounceDelay = 1.0f};
    const bool thisWorld = buttonTapped(thisWorldButton, kLate);
    // The second button is tested only when the first was not tapped, so one touch makes at most
    // one choice. Past this line, thisWorld being false means All World.
    if (!thisWorld && !buttonTapped(allWorldButton, kLate)) return true;
    if (!demoClass::CheckInternetConnection()) {
        demoClass::ShowInternetMsg();
        return true;
    }
    // RemoveSelf comes last because the callback still needs this popup: openConfirmation reads
    // its parent and selectedWorld.
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this, thisWorld] {
                                   if (thisWorld)
                                       openConfirmation();
                                   else
                                       downloadAllWorlds();
                               }),
                               RemoveSelf::create()));
    return true;
}

// The confirmation is added to the parent, not to this popup, so it stays when this popup removes
// itself.
void DownloadAsk::openConfirmation() { openDownloadConfirmation(getParent(), selectedWorld); }

void DownloadAsk::downloadAllWorlds() {
    // Checked again because the connection can drop in the 0.2 s since the tap.
    if (!demoClass::CheckInternetConnection()) {
        demoClass::ShowInternetMsg();
        return;
    }
    // A download already running keeps its progress globals untouched.
    if (demoClass::isDownloadRunning()) return;
    // The globals are reset only when the request returns true, and before the percentage is asked
    // for, so no old value is taken for this download's.
    if (demoClass::downloadAllTruck(false)) {
        DW_Percentage = 0;
        isDownloadStart = true;
        demoClass::getDownloadingPercentage();
    }
}
