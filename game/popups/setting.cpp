/*
 * Builds the settings popup as three pages (settings, social links, support) that selectTab()
 * moves on and off screen. onTouchesBegan() deals with Close and the tabs, then hands the tap to
 * the current page's handler. Two pollers follow work that ends elsewhere: update() watches the
 * sign-in flags every frame, updateDownloadProgress() looks at the truck download once a second. A
 * download begun before the popup opened is picked up that way. The download button's opacity
 * doubles as its state, and taps are dropped while layer is busy.
 */
#include "popups/setting.h"

#include <cstdio>

#include "bridge/bridge_globals.h"
#include "bridge/demo_class.h"
#include "bridge/system_ui.h"
#include "bridge/world_packs.h"
#include "core/globals.h"
#include "core/hub_hooks.h"
#include "core/labels.h"
#include "core/lookups.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "online/cloud_account.h"
#include "online/data_save.h"
#include "online/login_helper.h"
#include "popups/language_selection.h"
#include "popups/popup_links.h"
#include "popups/rate_us.h"
#include "popups/small_popups.h"

using namespace engine;

namespace {
const Color4B kTabViolet{163, 58, 152, 255};
const Color4B kLinkViolet{163, 58, 162, 255};
const Color4B kLabelViolet{113, 38, 174, 255};
const Color4B kMoreOutline{0, 82, 121, 255};
const Color4B kSupportOutline{0, 83, 122, 255};
const Size kDownloadSize{267, 92};
// The download's progress: a bar over this much of the tab, centred on the button.
const Size kProgressSize{573, 363};
// "Sign Out" at the sign-in button's right end; the account line ends before it.
constexpr float kSignInTextX = 125;

// One tab's caption, place and turn. The tab on the right edge uses the same picture turned by 180
// degrees, and its caption, being a child, turns with it.
struct TabRow {
    const char* caption;
    Vec2 pos;
    float turn;
};
// The order is fixed: row i belongs to contents[i], and its tab number is i + 1.
constexpr std::array<TabRow, 3> kTabs{
    {{"Settings", {298, 397}, 0}, {"Social", {298, 222}, 0}, {"Support", {838, 311}, 180}}};

// One social link. The url travels as the icon's node name, which socialTap() reads back.
struct SocialRow {
    const char* picture;
    Vec2 pos;
    const char* caption;
    const char* url;
};
const std::array<SocialRow, 4> kSocial{{
    {"STP_SocialIcon1.png", {483, 362}, "Facebook", links::kFacebook},
    {"STP_SocialIcon2.png", {658, 361}, "Instagram", links::kInstagram},
    {"STP_SocialIcon3.png", {483, 159}, "Youtube", links::kYoutube},
    {"STP_SocialIcon4.png", {658, 159}, "Twitter", links::kTwitter},
}};

struct SupportRow {
    const char* icon;
    const char* caption;
    float y;
};
// supportTap() acts by index: 0 opens the rating question, 1 the mail composer, 2 the support
// screen. Reordering the rows here means changing the branches there.
constexpr std::array<SupportRow, 3> kSupport{{{"STP_SupportIcon1.png", "Rate Us", 457},
                                              {"STP_SupportIcon2.png", "Contact Us", 317},
                                              {"STP_SupportIcon3.png", "Support", 178}}};

// A link's box (of the given width) stops short of the version between the
// two links: a long translation shrinks in it rather than running over the
// version.
Label* linkLabel(Node* parent, const char* text, const Vec2& pos, int size, float width = 180) {
    Label* l =
        createLabelTTF(parent, text, style::kTextFont, size, {width, 34}, pos, kLinkViolet, 0);
    l->enableUnderline();
    return l;
}

Label* versionLabel(Node* parent, const Vec2& pos, int size) {
    char text[64];
    std::snprintf(text, sizeof text, "v.%s", CurrentVersion.c_str());
    Label* l =
        createLabelTTF(parent, text, style::kTextFont, size, {200, 34}, pos, Color4B::BLACK, 0);
    l->enableBold();
    return l;
}

// Tag 10 on the icon and the name "caption" on the label are how the download button's parts are
// found again after it is built; changing either breaks those lookups.
SC9Sprite* iconButton(Node* parent, const Size& size, const Vec2& pos, const char* icon,
                      const Vec2& iconPos, const char* caption, int fontSize,
                      const Size& captionBox, const Vec2& captionPos, const Color4B& outline) {
    SC9Sprite* button = createSC9Sprite(parent, "Sc9Pop_BlueBTN.png", pos, 2);
    button->setScale9PrefSize(size, 0, 0, 0, 0);
    createTPSprite(button, icon, iconPos, 1)->setTag(10);
    Label* l = createLabelTTF(button, caption, style::kTitleFont, fontSize,
                              {captionBox.width, captionBox.height}, captionPos, Color4B::WHITE, 0);
    l->enableOutline(outline, 2);
    l->setName("caption");
    return button;
}

// The Download All caption of the downloading and the inactive button: in
// a box of the button's size less (45, 20) at `at`, shrunk to it and wrapped
// as it needs, its lines centred in the box.
void fillButtonCaption(Label* caption, const Vec2& at, const Size& button) {
    // The position is the centre the caption is wrapped around. For the full 267 x 92 button the
    // box becomes 222 x 72, for the 241 x 84 inactive one 196 x 64.
    caption->setPosition(at);
    caption->setDimensions(button.width - 45, button.height - 20);
    caption->setOverflow(Label::Overflow::SHRINK);
    caption->enableWrap(true);
    caption->setVerticalAlignment(TextVAlign::Center);
}

}  // namespace

bool Setting::init() {
    if (!PopupBase::init("Setting")) return false;
    // A flag left over from an earlier screen would block the taps here until update() times it
    // out.
    IsSignInRunning = false;
    DataSave::SaveGlobalData();
    currentTab = kSettingsTab;
    dim = addPopupDim(this);
    layer = Layer::create();
    addChild(layer, 1);
    for (int i = 0; i < 3; ++i) {
        tabs[i] = createTPSprite(this, "STP_TabInActive.png", kTabs[i].pos, 1);
        tabs[i]->setRotation(kTabs[i].turn);
        const Size s = tabs[i]->getContentSize();
        // Width and height are swapped in the text box because the caption is turned by 90 degrees
        // and runs along the tab's long side.
        Label* caption = createLabelTTF(tabs[i], kTabs[i].caption, style::kTextFont, 45,
                                        {s.height - 20, s.width - 16}, {s.width / 2, s.height / 2},
                                        Color4B::WHITE, 0);
        caption->enableBold();
        caption->setRotation(-90);
        // selectTab() finds the caption by this tag to recolour it.
        caption->setTag(10);
    }
    // Taken by reference, so the new layers land in the contents array itself. They have to exist
    // before the three builders below fill them.
    for (Layer*& content : contents) {
        content = Layer::create();
        addChild(content, 2);
    }
    createPopup();
    createSocial();
    createSupport();
    // Moves the two other pages off-screen; until this call the three lie on top of one another.
    selectTab(kSettingsTab);
    scheduleUpdate();
    // Makes the first update() run refreshSignIn() once, so the sign-in row shows the present
    // state without waiting for a change.
    isSignIn_OutCalled = true;
    // Called directly as well as scheduled, so a running download shows at once rather than a
    // second after opening.
    updateDownloadProgress();
    schedule([this](float dt) { updateDownloadProgress(dt); }, 1.0f, "updateDownloadProgress");
    PopupEnter();
    return true;
}

void Setting::createPopup() {
    panel = createSC9Sprite(layer, "Sc9Pop_BG.png", {568, 310}, 0);
    panel->setScale9PrefSize({534, 644}, 0, 0, 0, 0);
    titleBack = createTitlePlate(layer, {568, 596}, {312, 85}, "setting",
                                 plateTitle(style::kTitleFont, 47, style::kDarkVioletOutline))
                    .back;
    closeButton = createTPSprite(layer, "NSS_CloseBTN.png", {808, 579}, 5);

    Layer* c = contents[0];
    soundBox = createSC9Sprite(c, "Sc9Pop_Common_InnerBox.png", {568, 460}, 1);
    soundBox->setScale9PrefSize({420, 147}, 0, 0, 0, 0);
    for (auto [text, y] : {std::pair{"Sound", 100.0f}, std::pair{"Music", 36.0f}}) {
        Label* l = createLabelTTF(soundBox, text, style::kTextFont, 47, {180, 50}, {122, y},
                                  kLabelViolet, 0);
        l->enableBold();
    }
    soundSwitch = SoundSwitch::build(soundBox, {270, 100}, SoundChannel::Effects);
    musicSwitch = SoundSwitch::build(soundBox, {270, 36}, SoundChannel::Music);

    moreButton = iconButton(c, {206, 92}, {458, 323}, "STP_MoreAppIcon.png", {40, 46},
                            "More App Ad", 40, {120, 60}, {134, 49}, kMoreOutline);
    languageButton = iconButton(c, {206, 92}, {679, 323}, "STP_LangIcon.png", {40, 46}, "Language",
                                40, {120, 60}, {134, 49}, kMoreOutline);
    downloadButton = iconButton(
        c, kDownloadSize, {491, 227}, "STP_DowndIcon.png", {38, 46}, "Download All", 45, {166, 40},
        {kDownloadSize.width / 2 + 20, kDownloadSize.height / 2 + 10}, kMoreOutline);
    // iconButton() returns only the button, so its label is fetched by name. The pointer is kept
    // because the caption's text and box change with the download state.
    downloadCaption = dynamic_cast<Label*>(downloadButton->getChildByName("caption"));
    downloadCaption->setDimensions(166, 60);
    downloadCaption->setOverflow(Label::Overflow::SHRINK);
    // One line in every language, at the top of its box: above the size line.
    downloadCaption->enableWrap(false);
    downloadCaption->setVerticalAlignment(TextVAlign::Top);
    char size[32];
    std::snprintf(size, sizeof size, "%.1f MB", getTruckDownloadSize());
    sizeLabel = createLabelTTF(downloadButton, size, style::kTextFont, 25, {80, 22},
                               {kDownloadSize.width / 2 + 20, kDownloadSize.height / 2 - 15},
                               {1, 63, 130, 255}, 0);
    SC9Sprite* clip = SC9Sprite::create("Sc9Pop_LBScrollClip.png");
    clip->setScale9PrefSize(kProgressSize, 0, 0, 0, 0);
    progressBar = ProgressTimer::create(clip);
    progressBar->setType(ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate in x alone make the bar fill from left to
    // right at full height.
    progressBar->setMidpoint({0, 0.5f});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    progressBar->setPosition(kDownloadSize.width / 2, kDownloadSize.height / 2);
    downloadButton->addChild(progressBar, 0);
    // With true the call serves as a question, whether anything is left to download; the tap
    // handler passes false to start one. When nothing is left, the button is greyed out from the
    // start.
    if (!demoClass::downloadAllTruck(true)) makeDownloadInactive({241, 84});

    syncIcon = createTPSprite(c, "STP_SyncIcon.png", {701, 225}, 2);
    const Size si = syncIcon->getContentSize();
    Label* sync = createLabelTTF(syncIcon, "Sync Progress", style::kTextFont, 40, {92, 53},
                                 {si.width / 2, si.height / 2}, Color4B::WHITE, 0);
    sync->enableOutline({0, 110, 40, 255}, 2);

    signInButton = createTPSprite(c, "STP_SignInBTN.png", {568, 134}, 2);
    googleLogo = createTPSprite(signInButton, "STP_SignInBTNLogoG.png", {61, 34}, 1);
    signInLabel = createLabelTTF(signInButton, "Sign in with Google", style::kTextFont, 40,
                                 {250, 50}, {kSignInTextX, 34}, {1, 165, 98, 255}, 0);
    signInLabel->enableBold();
    // Left-anchored, so the text begins at the same x whether it holds the invitation or a user
    // id.
    signInLabel->setAnchorPoint({0, 0.5f});
    // The 50-wide box shrinks a long translation: the dictionary breaks the
    // French and German words over two lines, as "Sign Out" stands, so they
    // read at the least size the language check asks.
    signOutLabel = createLabelTTF(signInButton, "Sign Out", style::kTextFont, 40, {50, 50},
                                  {102, 35}, {3, 106, 223, 255}, 0);
    signOutLabel->setAnchorPoint({1, 0.5f});
    signOutLabel->setOverflow(Label::Overflow::SHRINK);
    // Shown by refreshSignIn() once a user is signed in.
    signOutLabel->setVisible(false);
    privacy = linkLabel(c, "Privacy Policy", {445, 50}, 20);
    terms = linkLabel(c, "Terms of service", {690, 50}, 20);
    version = versionLabel(c, {564, 41}, 25);
    // The deletion of the account's saved data, under the terms: it asks
    // for a confirmation first (or for a sign-in).
    dataDelete = linkLabel(c, "Data Delete", {690, 24}, 20);
}

void Setting::createSocial() {
    Layer* c = contents[1];
    createTPSprite(c, "STP_SocialPopup.png", {571, 248}, 1);
    Label* text = createLabelTTF(c, "Be first to know about Updates, Special Event and More!",
                                 style::kTextFont, 35, {382, 70}, {566, 502}, kLabelViolet, 0);
    text->enableBold();
    for (std::size_t i = 0; i < kSocial.size(); ++i) {
        const SocialRow& row = kSocial[i];
        MSSprite* icon = createTPSprite(c, row.picture, row.pos, 2);
        icon->setScale(0.88f);
        // The node name carries the link to socialTap(), so it must stay the plain address.
        icon->setName(row.url);
        createLabelTTF(icon, row.caption, style::kTextFont, 25, {150, 30},
                       {icon->getContentSize().width / 2, -7}, kLabelViolet, 0);
        socialIcons[i] = icon;
    }
}

void Setting::createSupport() {
    Layer* c = contents[2];
    for (std::size_t i = 0; i < kSupport.size(); ++i)
        supportButtons[i] =
            iconButton(c, {267, 92}, {569, kSupport[i].y}, kSupport[i].icon, {35, 49},
                       kSupport[i].caption, 50, {160, 50}, {160, 49}, kSupportOutline);
    // The larger type gets a narrower box. Centred on their places, the left link ends at 515 and
    // the right one begins at 620, which leaves 105 for the version between them; the default 180
    // would leave 65.
    supportPrivacy = linkLabel(c, "Privacy Policy", {445, 70}, 30, 140);
    supportTerms = linkLabel(c, "Terms of service", {690, 70}, 30, 140);
    versionLabel(c, {564, 41}, 35);
}

// Takes a tab number counted from 1 and switches page, tab picture and caption colour together.
// Pages are moved rather than destroyed, so the download button goes on following its download
// while another tab is shown.
void Setting::selectTab(int tab) {
    currentTab = tab;
    for (int i = 0; i < 3; ++i) {
        const bool selected = i + 1 == tab;
        contents[i]->setPosition(selected ? Vec2{0, 0} : style::kOffScreen);
        tabs[i]->setTexture(selected ? "STP_TabActive.png" : "STP_TabInActive.png");
        if (auto* caption = dynamic_cast<Label*>(tabs[i]->getChildByTag(10)))
            caption->setTextColor(selected ? kTabViolet : Color4B::WHITE);
    }
}

void Setting::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    PopupJellyEffect(titleBack, 0.3f);
    PopupJellyEffect(soundBox, 0.4f);
    PopupJellyEffect(moreButton, 0.5f);
    PopupJellyEffect(languageButton, 0.5f);
    PopupJellyEffect(downloadButton, 0.6f);
    PopupJellyEffect(signInButton, 0.6f);
    PopupJellyEffect(syncIcon, 0.6f);
    // Of the pages, just the settings one is animated, since init() has selected it; the others
    // are off-screen at this point.
    for (Node* n : {static_cast<Node*>(privacy), static_cast<Node*>(terms),
                    static_cast<Node*>(version), static_cast<Node*>(dataDelete)})
        PopupJellyEffect(n, 0.7f);
    for (MSSprite* tab : tabs) PopupJellyEffect(tab, 0.8f);
    PopupJellyEffect(closeButton, 0.9f);
    // As long as the latest entry above, so no tap counts before the close button's turn.
    layer->runAction(DelayTime::create(0.9f));
    dim->setOpacity(0);
    dim->runAction(Sequence::create(DelayTime::create(0.2f), FadeTo::create(0.4f, 255)));
}

bool Setting::onTouchesBegan(Touch* touch, Event* event) {
    PopupBase::onTouchesBegan(touch, event);
    // Handlers put a short delay on layer after a tap, which makes this line the guard against
    // double taps as well as against taps during the entry.
    if (isBusy(layer)) return true;
    // Close works even while a sign-in waits for the host.
    if (hits(this, closeButton, touchPoint_)) {
        TapEffect(closeButton);
        ButtonSound();
        closeWithExit(layer, this, dim, 0.2f, 1.0f);
        return true;
    }
    // While a sign-in is pending, tabs and page controls stay dead. update() lifts the block if no
    // answer comes in time.
    if (IsSignInRunning) return true;
    for (int i = 0; i < 3; ++i)
        if (hits(this, tabs[i], touchPoint_)) {
            ButtonSound();
            layer->runAction(DelayTime::create(0.25f));
            selectTab(i + 1);
            return true;
        }
    if (currentTab == kSettingsTab)
        settingsTap();
    else if (currentTab == kSocialTab)
        socialTap();
    else
        supportTap();
    return true;
}

// Reports whether the label was hit, so callers can chain several links with || and the first hit
// ends the search.
bool Setting::linkTap(Node* label, const char* url) {
    if (!hits(this, label, touchPoint_)) return false;
    layer->runAction(DelayTime::create(0.25f));
    // Copied into a string that the callback owns, because the link opens 0.2 s after this method
    // has returned.
    std::string address = url;
    runThen(label, 0.2f, [address] { bridge::openLink(address); });
    return true;
}

// Tests the controls one after another, and the first hit wins. The branch for the two links is
// empty because linkTap() has already acted inside its condition.
bool Setting::settingsTap() {
    // Gives the tap effect and the sound in one call. Each use below follows a hit test of its
    // own, so the result isn't needed there.
    auto tapped = [this](Node* n) {
        if (!hits(this, n, touchPoint_)) return false;
        TapEffect(n);
        ButtonSound();
        return true;
    };
    if (hits(this, moreButton, touchPoint_)) {
        tapped(moreButton);
        runThen(layer, 0.2f, [] { bridge::openLink(links::kDeveloperPage); });
    } else if (hits(this, languageButton, touchPoint_) && !isBusy(languageButton)) {
        tapped(languageButton);
        runThen(this, 0.2f, [this] {
            // Checked when the wait is over, not at the tap, since a selection may have been added
            // in between. The tag keeps a second one from being stacked on the first.
            if (getChildByTag(kLanguageTag)) return;
            openLanguageSelection(this, 1000, kLanguageTag);
        });
    } else if (hits(this, syncIcon, touchPoint_) && !isBusy(syncIcon)) {
        // Syncing isn't started during a truck download; the player gets a notice instead, and the
        // tap ends here.
        if (isDownloadStart) {
            showSyncNotice();
            return true;
        }
        tapped(syncIcon);
        layer->runAction(DelayTime::create(0.25f));
        // Progress is synced for a signed-in player; without a login the tap starts the sign-in
        // instead.
        if (!isAnyLogin()) {
            LoginHelper::getInstance()->Login();
        } else {
            runThen(this, 0.2f, [this] {
                if (getChildByTag(kSyncTag)) return;
                // The hook may return no node, and then nothing is added.
                if (Node* sync = hubHooks().createSyncProgress()) addChild(sync, 100000, kSyncTag);
            });
        }
    } else if (hits(this, downloadButton, touchPoint_) && downloadButton->getOpacity() == kReady) {
        // Only a button in the kReady state gets here: the opacity test keeps out taps while it
        // downloads or when nothing is left.
        tapped(downloadButton);
        layer->runAction(DelayTime::create(0.25f));
        if (!demoClass::CheckInternetConnection()) {
            demoClass::ShowInternetMsg();
        } else if (!demoClass::isDownloadRunning() && demoClass::downloadAllTruck(false)) {
            // Set before the button changes its look: updateDownloadProgress() takes a button in
            // the downloading state without this flag as a finished download.
            isDownloadStart = true;
            DW_Percentage = 0;
            enterDownloading();
        }
    } else if (hits(this, signInButton, touchPoint_)) {
        tapped(signInButton);
        if (isSignIn)
            signOutFromButton();
        else
            LoginHelper::getInstance()->Login();
    } else if (linkTap(privacy, links::kPrivacyPolicy) || linkTap(terms, links::kTermsOfService)) {
    } else if (hits(this, dataDelete, touchPoint_) && !isBusy(dataDelete)) {
        ButtonSound();
        layer->runAction(DelayTime::create(0.25f));
        cloudAccount::OpenDeleteConfirm(this);
    } else if (hits(this, musicSwitch.track(), touchPoint_)) {
        TapEffect(musicSwitch.track());
        ButtonSound();
        layer->runAction(DelayTime::create(0.3f));
        // Each switch keeps its own state, so the handler needs no record of what is on.
        musicSwitch.toggle();
    } else if (hits(this, soundSwitch.track(), touchPoint_)) {
        TapEffect(soundSwitch.track());
        layer->runAction(DelayTime::create(0.3f));
        // The tap sound only plays once the sound is back on.
        if (soundSwitch.toggle()) ButtonSound();
    }
    return true;
}

bool Setting::socialTap() {
    for (MSSprite* icon : socialIcons)
        if (hits(this, icon, touchPoint_) && !isBusy(icon)) {
            TapEffect(icon);
            ButtonSound();
            layer->runAction(DelayTime::create(0.25f));
            // A copy, because the callbacks below run after this local is gone.
            const std::string address = icon->getName();
            // Two waits, one inside the other: the link opens about 0.4 s after the tap, twice as
            // long as a text link takes.
            runThen(icon, 0.2f, [icon, address] {
                runThen(icon, 0.2f, [address] { bridge::openLink(address); });
            });
            return true;
        }
    return false;
}

bool Setting::supportTap() {
    if (linkTap(supportPrivacy, links::kPrivacyPolicy) ||
        linkTap(supportTerms, links::kTermsOfService))
        return true;
    for (int i = 0; i < 3; ++i) {
        SC9Sprite* button = supportButtons[i];
        // A button still busy with its last tap is passed over, so its callback can't be queued
        // twice.
        if (!hits(this, button, touchPoint_) || isBusy(button)) continue;
        TapEffect(button);
        ButtonSound();
        layer->runAction(DelayTime::create(0.25f));
        // i is captured by value; the loop variable no longer exists when the callback runs.
        runThen(button, 0.2f, [this, i] {
            if (i == 0) {
                openRateUs(this, 999, kRateTag);
            } else if (i == 1) {
                demoClass::OpenEmailComposer();
            } else {
                // This choice waits another 0.2 s, on layer, so further taps are held off until
                // the support screen opens.
                runThen(layer, 0.2f, [this] { openSupportScreen(this, 100); });
            }
        });
        return true;
    }
    return false;
}

void Setting::showSyncNotice() {
    // An earlier notice goes first, so repeated taps restart the bubble instead of piling up
    // copies.
    removeChildByTag(kNoticeTag);
    // The icon's position is valid on the popup itself because its page stands at (0, 0) while it
    // is selected, and the notice is shown only from there.
    MSSprite* bubble = createTPSprite(this, "CommonUpgradeHintPopup.png",
                                      syncIcon->getPosition() + Vec2(20, 20), 10000);
    bubble->setTag(kNoticeTag);
    bubble->setAnchorPoint({0, 0});
    const Size s = bubble->getContentSize();
    createLabelTTF(bubble, "Wait Until Truck Download Running!", style::kTextFont, 25,
                   {s.width - 10, s.height - 10}, {s.width / 2, s.height / 2 + 3},
                   {51, 95, 165, 255}, 0);
    bubble->setScale(0);
    // Grows out of its lower left corner, which the anchor put beside the icon, stays for a
    // second, shrinks and removes itself: 1.3 s in total.
    bubble->runAction(Sequence::create(EaseBounceOut::create(ScaleTo::create(0.2f, 1.5f)),
                                       DelayTime::create(1.0f), ScaleTo::create(0.1f, 0),
                                       RemoveSelf::create()));
}

// Greys the button out when there is nothing to download. size is 241 x 84 when the popup opens
// that way and the full button size after a download has ended, and the bar and caption are
// centred anew to suit it.
void Setting::makeDownloadInactive(const Size& size) {
    downloadButton->setTexture("Sc9Pop_GrayBTN.png");
    downloadButton->setScale9PrefSize(size, 0, 0, 0, 0);
    if (Node* icon = downloadButton->getChildByTag(10)) icon->setVisible(false);
    // More than a look: kNothingLeft is the state that settingsTap() and updateDownloadProgress()
    // find here, and neither acts on it.
    downloadButton->setOpacity(kNothingLeft);
    downloadCaption->setOpacity(kNothingLeft);
    sizeLabel->setVisible(false);
    progressBar->setPercentage(0);
    progressBar->setPosition(size.width / 2, size.height / 2);
    fillButtonCaption(downloadCaption, {size.width / 2, size.height / 2}, size);
}

void Setting::enterDownloading() {
    // From here on the one-second poll treats the button as downloading, and taps on it are
    // ignored.
    downloadButton->setOpacity(kDownloading);
    // A small start so the bar is visible before the first real figure arrives.
    progressBar->setPercentage(5);
    char text[64];
    std::snprintf(text, sizeof text, "%s ...", MultiLanguage("Downloading").c_str());
    downloadCaption->setString(text);
    if (Node* icon = downloadButton->getChildByTag(10)) icon->setVisible(false);
    const Size s = downloadButton->getContentSize();
    fillButtonCaption(downloadCaption, {s.width / 2, s.height / 2 + 10}, s);
}

// A state machine over two values, the button's opacity and isDownloadStart. Ready with the flag
// set means a download was begun elsewhere, so the button joins it. Downloading with the flag set
// moves the bar, and downloading with the flag cleared means the download has ended. With nothing
// left, no branch applies.
void Setting::updateDownloadProgress(float) {
    const uint8_t state = downloadButton->getOpacity();
    if (state == kReady && isDownloadStart) {
        enterDownloading();
    } else if (state == kDownloading && isDownloadStart) {
        // The bar never moves back: the real figure is taken only when it is ahead. Otherwise the
        // bar creeps up by 1 per call while below 20, so with the real figure at 0 it goes from 5
        // to 20 in 15 seconds and then waits.
        const float p = demoClass::getDownloadingPercentage();
        if (p > progressBar->getPercentage())
            progressBar->setPercentage(p);
        else if (progressBar->getPercentage() < 20)
            progressBar->setPercentage(progressBar->getPercentage() + 1);
    } else if (state == kDownloading) {
        // Changed at once, before the wait, so the next poll doesn't enter this branch again and
        // queue a second reset.
        downloadButton->setOpacity(kReady);
        runThen(this, 3.0f, [this] {
            progressBar->setPercentage(0);
            downloadCaption->setString(MultiLanguage("Download All"));
            // Asked afresh, because an ended download may have left something over: then the
            // button shows the size still to load, otherwise it goes grey.
            if (demoClass::downloadAllTruck(true)) {
                char size[32];
                std::snprintf(size, sizeof size, "%.1f MB", getTruckDownloadSize());
                sizeLabel->setString(size);
            } else {
                makeDownloadInactive(kDownloadSize);
            }
        });
    }
}

void Setting::refreshSignIn() {
    // Keeps the sync icon busy for 3 s, so taps on it are ignored just after the sign-in state was
    // refreshed, which includes the first moments after opening.
    syncIcon->runAction(DelayTime::create(3.0f));
    // Both the flag and an id are needed for the account line. Signed in with an empty id matches
    // neither branch and leaves the row as it was.
    if (isSignIn && !UserID.empty()) {
        char text[160];
        std::snprintf(text, sizeof text, "%s : %s", MultiLanguage("UserID").c_str(),
                      UserID.c_str());
        signInLabel->setString(text);
        // Shrunk into its box to fit a long id.
        signInLabel->setOverflow(Label::Overflow::SHRINK);
        // Moved from x = 61 to 40, away from the longer account line; signing out moves it back.
        googleLogo->setPosition(40, 34);
        signOutLabel->setVisible(true);
        removeChildByTag(kLanguageTag);
    } else if (!isSignIn) {
        signInLabel->setString(MultiLanguage("Sign in with Google"));
        googleLogo->setPosition(61, 34);
        googleLogo->setVisible(true);
        signOutLabel->setVisible(false);
    }
    // Cleared last, so update() doesn't repeat this every frame. Whatever sets the flag again gets
    // one more refresh.
    isSignIn_OutCalled = false;
}

void Setting::update(float dt) {
    if (IsSignInRunning) {
        // Adds up the time a sign-in has been pending. At the limit the block is lifted here, and
        // the next frame without the flag sets the count to 0, so a second attempt gets the full
        // time again.
        signInPendingSeconds += dt;
        if (signInPendingSeconds >= kSignInTimeoutSeconds) {
            engine::log("Setting: no sign-in answer after %.0f s; taps work again",
                        kSignInTimeoutSeconds);
            IsSignInRunning = false;
        }
    } else {
        signInPendingSeconds = 0;
    }
    if (isSignIn_OutCalled) refreshSignIn();
}
