#include "downloads/download_ask.h"

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/world_packs.h"
#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/sound.h"
#include "core/style.h"
#include "downloads/download_confirmation_popup.h"
#include "downloads/download_sizes.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "popups/popup_parts.h"

using namespace engine;

namespace {
const Color4B kText{112, 53, 173, 255};
const Color4B kTitleOutline{68, 17, 127, 255};
const Color4B kThisOutline{0, 95, 142, 255};
const Color4B kAllOutline{23, 87, 14, 255};

// A world button: the nine-slice, its icon on the left and its caption.
SC9Sprite* worldButton(Node* parent, const char* picture, const Vec2& pos, const Size& size,
                       const char* icon, const char* caption, const Vec2& captionPos,
                       const Vec2& box, int fontSize, const Color4B& outline) {
    SC9Sprite* b = createSC9Sprite(parent, picture, pos, 10);
    b->setScale9PrefSize(size, 0, 0, 0, 0);
    createTPSprite(b, icon, {31, 40}, 1);
    Label* l =
        createLabelTTF(b, caption, style::kTitleFont, fontSize, box, captionPos, Color4B::WHITE, 0);
    l->enableOutline(outline, 2);
    return b;
}
}  // namespace

Scene* DownloadAsk::createScene() { return createPopupScene<DownloadAsk>(); }

bool DownloadAsk::init() { return PopupBase::init("DownloadAsk"); }

void DownloadAsk::setSelectedWorld(int worldIndex) {
    selectedWorld = worldIndex;
    CreatePopup();
}

void DownloadAsk::CreatePopup() {
    const float allWorlds = getTruckDownloadSize();
    dim = createTPSprite(this, "Complete_PopupBg.png", {568, 320}, 0);
    SC9Sprite* panel = createSC9Sprite(this, "Sc9Pop_BG.png", {568, 319}, 1);
    panel->setScale9PrefSize({571, 352}, 0, 0, 0, 0);
    SC9Sprite* ribbon = createSC9Sprite(this, "Sc9Pop_TitleBack.png", {578, 465}, 2);
    ribbon->setScale9PrefSize({312, 85}, 0, 0, 0, 0);
    const Size rs = ribbon->getContentSize();
    Label* title = createLabelTTF(ribbon, "Download", style::kTitleFont, 43, {190, 43},
                                  {rs.width / 2, rs.height / 2}, Color4B::WHITE, 0);
    title->enableOutline(kTitleOutline, 3);
    StringConvertToUpperCase(title);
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
    if (isBusy(this) || !closeButton) return true;
    if (hits(this, closeButton, touchPoint_)) {
        ButtonSound();
        TapEffect(closeButton, 0);
        PopupExitEffectCommon(this, dim);
        return true;
    }
    const bool thisWorld = hits(this, thisWorldButton, touchPoint_);
    if (!thisWorld && !hits(this, allWorldButton, touchPoint_)) return true;
    TapEffect(thisWorld ? thisWorldButton : allWorldButton, 1.0f);
    if (!demoClass::CheckInternetConnection()) {
        demoClass::ShowInternetMsg();
        return true;
    }
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this, thisWorld] {
                                   if (thisWorld)
                                       openConfirmation();
                                   else
                                       downloadAllWorlds();
                               }),
                               RemoveSelf::create()));
    return true;
}

void DownloadAsk::openConfirmation() {
    Node* hub = getParent();
    if (!hub) return;
    DownloadConfirmation_Popup* confirm = DownloadConfirmation_Popup::create();
    if (!confirm) return;
    hub->addChild(confirm, kConfirmationZ, kConfirmationTag);
    confirm->setUpPlayarea(bridge::packFileName(selectedWorld + 1), selectedWorld);
    confirm->setName("DownloadConfirmation");
}

void DownloadAsk::downloadAllWorlds() {
    if (!demoClass::CheckInternetConnection()) {
        demoClass::ShowInternetMsg();
        return;
    }
    if (demoClass::isDownloadRunning()) return;
    if (demoClass::downloadAllTruck(false)) {
        DW_Percentage = 0;
        isDownloadStart = true;
        demoClass::getDownloadingPercentage();
    }
}
