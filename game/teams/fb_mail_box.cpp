/*
 * Shows the heart gifts waiting for the player and pays out each one that is accepted. init draws
 * the popup and lists the gifts at once if LBTChatHeartRequest already holds any, otherwise after
 * a spinner. AddItemIntoScroll refreshes MailData and rebuilds the list from it, tying each Accept
 * button to its row's position there. AcceptPressed then checks the gift against the live chat
 * line and the ledger on this device, credits the heart, and rebuilds the list a moment later. The
 * host is written to only after the local save.
 */
#include "teams/fb_mail_box.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bridge/demo_class.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/record_text.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "core/timer_slots.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/log.h"
#include "online/data_save.h"
#include "teams/fb_loading.h"
#include "teams/heart_ledger.h"
#include "teams/team_rules.h"
#include "teams/team_toast.h"
#include "teams/team_widgets.h"
#include "teams/teams_keys.h"

using namespace engine;

namespace {

// A fixed wait: nothing ends it early, and the list is built when it is over whether or not
// requests have come in.
constexpr float kSpinnerSeconds = 2.0f;
// Counted from an accepted tap. The rebuild clears the list, tapped button included, so it must
// not run inside that button's own tap handler.
constexpr float kRebuildAfter = 0.6f;
// The list: a 613 x 424 view a little wider than its 575 x 418 frame, its
// corner left of and below the frame's centre; a row every 95 from the top.
const Size kFrameSize{575, 418};
const Size kViewSize{613, 424};
const Vec2 kViewOrigin{-312, -206};
constexpr float kRowPitch = 95;
constexpr float kFirstRowBelowTop = 53.125f;
// The Accept button stands right of and a little above its row's middle.
const Vec2 kAcceptFromRow{207, 10};
constexpr Color4B kAcceptOutline{23, 90, 0, 255};
constexpr Color4B kAcceptShadow{1, 107, 1, 255};
constexpr long long kFirstDatedKey = 1000000000;  // September 2001

// Five hearts or more count as full, since the limit of 4 is compared with >: at 4 a gift is still
// taken. Any of the three heart timers being on also counts as full, whatever the number of
// hearts.
bool heartsFull() {
    return getHearts() > FB_MailBox::kMaxHeartsToAccept || getTimerStatus(kSlotUnlimitedHearts) ||
           getTimerStatus(kSlotMembershipHearts) || getTimerStatus(kSlotChallengeHearts);
}

// Uses find on both maps, so asking about an unknown sender adds no empty record to
// LBUserDetailsNew. A missing record and a missing name field both give the same fixed name.
std::string senderName(const std::string& sender) {
    auto it = LBUserDetailsNew.find(sender);
    if (it == LBUserDetailsNew.end()) return "Wrenna";
    auto name = it->second.find(enum_LBUserDetail[1]);
    return name == it->second.end() ? "Wrenna" : bridge::cleanRecordText(name->second, 40);
}

}  // namespace

bool FB_MailBox::init() {
    if (!PopupBase::init("FB_MailBox")) return false;
    DataSave::LBChatReadAllHeartReqest();
    const PopupFrame frame = teamui::dialogFrame(this, {670, 520});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(570, 298);
    createTitlePlate(layer, {570, 538}, {312, 85}, "Mail Box", teamui::titleLook(3));
    closeButton = createCloseButton(layer, {863, 538}, 1);
    teamui::listFrame(layer, {568, 291}, kFrameSize);
    list.create(layer, {568, 291}, kFrameSize, kViewSize, kViewOrigin);
    // Requests held from before are listed without waiting; only an empty map gets the spinner.
    if (!LBTChatHeartRequest.empty()) {
        AddItemIntoScroll();
    } else {
        FB_Loading::showOn(this, FB_Loading::kTagTeamWrite);
        dim->runAction(Sequence::create(DelayTime::create(kSpinnerSeconds),
                                        CallFunc::create([this] {
                                            removeChildByTag(FB_Loading::kTagTeamWrite);
                                            AddItemIntoScroll();
                                        }),
                                        nullptr));
    }
    return true;
}

// Always rebuilds the whole list. CheckMailBox has to run before MailData is read, and the old
// rows go before new ones are placed, because tags and tap handlers hold positions in the MailData
// of this rebuild.
void FB_MailBox::AddItemIntoScroll() {
    teams::CheckMailBox();
    list.clear();
    if (MailData.empty()) {
        Label* empty = teamui::text(list.view(), MultiLanguage("Your Mail Box is empty"), 35,
                                    {500, 35}, {kViewSize.width / 2, kViewSize.height / 2});
        list.place(empty, empty->getPosition());
        // With no rows the content is exactly as high as the view, and the text sits in its
        // middle.
        list.showPlaced(kViewSize.height);
        return;
    }
    // Never lower than the view: four rows need 380 and still get 424, five rows get 475.
    const float inner = std::max(kRowPitch * float(MailData.size()), kViewSize.height);
    // Rows centred 5 right of the view's middle, the first 53 below its top.
    const float x = std::trunc(kViewSize.width / 2 + 5);
    // Heights count up from the bottom, so the first row gets the largest y. Five rows give an
    // inner height of 475 and a top of 421 (421.875 cut), with rows at 421, 326, 231, 136 and 41.
    const float top = std::trunc(inner - kFirstRowBelowTop);
    for (std::size_t i = 0; i < MailData.size(); ++i) {
        const MailSTR& mail = MailData[i];
        const Vec2 at{x, top - kRowPitch * float(i)};
        MSSprite* row = MSSprite::create("FB_MS_Panel.png");
        row->setTag(int(i));
        list.place(row, at);
        const Size rs = row->getContentSize();
        createTPSprite(row, "FB_MS_HeartIMG.png", {48, 42}, 1);
        Label* says =
            teamui::text(row,
                         MultiLanguage("Your Teammate") + " " + senderName(mail.senderId) + " " +
                             MultiLanguage("sent you Heart."),
                         27, {305, 60}, {90, rs.height / 2});
        says->setAnchorPoint({0, 0.5f});
        says->setHorizontalAlignment(TextHAlign::Left);
        says->enableBold();
        char* end = nullptr;
        // One leading 'c' is skipped, so "c1700000000" and "1700000000" both read as 1700000000.
        // strtoll stops at the first character that is not a digit and gives 0 when there are
        // none, which falls below kFirstDatedKey. An empty key is fine too: key[0] is then the
        // closing zero.
        const long long seconds = std::strtoll(mail.key.c_str() + (mail.key[0] == 'c'), &end, 10);
        // Keys that read as a send time get its date; other keys show none.
        if (seconds >= kFirstDatedKey) {
            const std::time_t t = static_cast<std::time_t>(seconds);
            std::tm local{};
            localtime_r(&t, &local);
            // Day, month and year in the device's time zone, without leading zeros. tm_mon counts
            // from 0 and tm_year from 1900, hence the additions.
            teamui::text(row,
                         std::to_string(local.tm_mday) + "-" + std::to_string(local.tm_mon + 1) +
                             "-" + std::to_string(local.tm_year + 1900),
                         20, {90, 20}, {487, 15});
        }
        // Beside the row in the view, not on it.
        SC9Sprite* accept =
            teamui::button(list.view(), "FB_MS_AcceptBTN.png", at + kAcceptFromRow, {110, 52},
                           MultiLanguage("Accept"), {25, {80, 25}, kAcceptOutline, 0, 1});
        accept->setTag(int(i));
        if (Label* caption = teamui::captionOf(accept))
            caption->enableShadow(kAcceptShadow, {0, -2});
        list.place(accept, accept->getPosition());
        // The index is captured by value and stays right until the next rebuild, which replaces
        // button and handler together. The button is disabled only when the gift was taken; after
        // a refusal, such as full hearts or no connection, it can be tapped again.
        list.onTap(accept, [this, accept, i] {
            if (!teamui::isEnabled(accept)) return;
            TapEffect(accept);
            if (AcceptPressed(i)) teamui::setEnabled(accept, false);
        });
    }
    list.showPlaced(inner);
}

// The checks before the ledger change nothing, so a gift refused by one of them stays open for a
// later try. From the ledger entry on, the gift counts as taken.
bool FB_MailBox::AcceptPressed(std::size_t row) {
    if (!demoClass::CheckInternetConnection()) {
        demoClass::ShowInternetMsg(this);
        return false;
    }
    // The index comes from a button built earlier, so it is checked against MailData as it is now.
    if (row >= MailData.size()) return false;
    const MailSTR mail = MailData[row];
    // The chat line is looked up afresh by key and must still hold the text the row was built
    // from. Accepting appends kHeartAccept to that line, so the same row no longer matches
    // afterwards.
    auto line = LBTChatHeartRequest.find(mail.key);
    // Accepted already (a second tap, or another mailbox): nothing more.
    if (line == LBTChatHeartRequest.end() || line->second.second != mail.text) return false;
    // Tested before the ledger is touched: a gift recorded there first would be lost to a player
    // whose hearts are full.
    if (heartsFull()) {
        showTeamMSG(this, MultiLanguage("Your heart is full"));
        return false;
    }
    engine::log("Needed String : %s", mail.text.c_str());
    teams::HeartAnswer answer;
    if (!teams::readHeartAnswer(mail.text, answer)) return false;
    // Taken on this device with its heart, in one commit, before the host is
    // told: a lost "accepted" write never pays the gift again.
    if (teams::heartLedgerHas(keys::kTeamHeartsAccepted, mail.key) ||
        !teams::heartLedgerAdd(keys::kTeamHeartsAccepted, mail.key))
        return false;
    // The same marked text goes into the local map now and to the host later, so both end up with
    // the same line.
    const std::string accepted = mail.text + chattext::kHeartAccept;
    line->second.second = accepted;
    // Owed on disk now, paid when it lands or when the mailbox goes first.
    HeartAddEffect(closeButton, this, 1, Vec2::ZERO, true, true);
    // The team hears of it once that is on disk.
    store::whenSaved([team = answer.team, sender = mail.senderId, key = mail.key, accepted] {
        // Works on captured copies alone and not on the popup, so it does not matter whether the
        // mailbox is still open when the save completes.
        DataSave::LBChatUpdateKey(team, sender, {key}, {accepted});
    });
    layer->runAction(Sequence::create(DelayTime::create(kRebuildAfter),
                                      CallFunc::create([this] { AddItemIntoScroll(); }), nullptr));
    return true;
}

// Close is tested first and returns, so one tap cannot both close the mailbox and reach a row.
// Other taps go to the list, which runs the handlers set with onTap.
void FB_MailBox::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    list.tap(this, touchPoint_);
}
