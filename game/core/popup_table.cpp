#include "core/popup_dispatcher.h"

namespace {

using I = PopupId;
using B = PopupBuild;
using E = PopupExtra;
using P = PopupPace;

// id, class, made by, extra call after adding, built in one frame or a part a frame.
// clang-format off
const std::vector<PopupRow> kPopupRows = {
    {I::Lollipop,               "LollipopPopup",         B::Built,  E::CandyZOrder,     P::OneFrame},
    {I::HappinessGoal,          "HappinessGoal",         B::Built,  E::None,            P::OneFrame},
    {I::DailyChallenge,         "DailyChallange",        B::Built,  E::None,            P::OneFrame},
    {I::SpinWheel,              "SpinWheel",             B::Built,  E::None,            P::OneFrame},
    {I::Offer,                  "OfferPopup",            B::Built,  E::None,            P::OneFrame},
    {I::Shop,                   "ShopScreen",            B::Create, E::ShopTab,         P::OverFrames},
    {I::LanguageSelection,      "LanguageSelection",     B::Built,  E::None,            P::OneFrame},
    {I::Settings,               "Setting",               B::Built,  E::None,            P::OneFrame},
    {I::HeartShop,              "HeartShop",             B::Built,  E::None,            P::OverFrames},
    {I::Alert,                  "AleartMsgCommon",       B::Built,  E::AlertText,       P::OneFrame},
    {I::DiamondReward,          "DiamondRewardPopup",    B::Built,  E::FreeDiamonds,    P::OneFrame},
    {I::RateUs,                 "RateUS",                B::Built,  E::None,            P::OneFrame},
    {I::NotEnoughKeys,          "NotEnoughKeys",         B::Built,  E::KeysNeeded,      P::OneFrame},
    {I::WorldChooser,           "WorldPopup",            B::Built,  E::None,            P::OverFrames},
    {I::MiniGameStart,          "MiniGame_StartPopup",   B::Built,  E::None,            P::OneFrame},
    {I::WelcomeReward,          "QorWelComeReward",      B::Built,  E::None,            P::OneFrame},
    {I::MysteryBox,             "MysteryBox",            B::Built,  E::None,            P::OneFrame},
    {I::DownloadAsk,            "DownloadAsk",           B::Built,  E::SelectedWorld,   P::OneFrame},
    {I::DownloadRunning,        "DownloadRunning",       B::Built,  E::None,            P::OneFrame},
    {I::UpdateApp,              "UpdateAppPopup",        B::Built,  E::None,            P::OneFrame},
    {I::Team,                   "FB_TeamPopup",          B::Create, E::None,            P::OneFrame},
    {I::Avatar,                 "FB_Avtar",              B::Create, E::None,            P::OneFrame},
    {I::MailBox,                "FB_MailBox",            B::Built,  E::None,            P::OneFrame},
    {I::InternetError,          "QorInternetError",      B::Built,  E::None,            P::OneFrame},
    {I::TournamentStart,        "TRM_StartPopup",        B::Built,  E::None,            P::OneFrame},
    {I::TournamentLeaderboard,  "TRM_Leaderboard",       B::Built,  E::None,            P::OverFrames},
    {I::TournamentChampion,     "TRM_ChampionPopup",     B::Built,  E::None,            P::OneFrame},
    {I::SignatureDish,          "SignatureDish_Popup",   B::Built,  E::None,            P::OverFrames},
    {I::DeliveryBox,            "DeliveryBox_MainPopup", B::Built,  E::None,            P::OneFrame},
    {I::BirthdayEventStart,     "BPE_StartPopup",        B::Built,  E::None,            P::OneFrame},
    {I::BirthdayEventPlay,      "BPE_PAPopup",           B::Create, E::None,            P::OneFrame},
    {I::RollDiceStart,          "RollDiceStartPopup",    B::Built,  E::None,            P::OneFrame},
    {I::RollDicePlay,           "RollDicePAPopup",       B::Create, E::None,            P::OneFrame},
    {I::PickPlateStart,         "PickPlate_StartPopup",  B::Built,  E::None,            P::OneFrame},
    {I::PickPlatePlay,          "PickPlate_PAPopup",     B::Built,  E::None,            P::OneFrame},
    {I::CandyEventStart,        "MEvent_StartPopup",     B::Built,  E::None,            P::OneFrame},
    {I::CandyEventPlay,         "MEvent_PAPopup",        B::Create, E::None,            P::OverFrames},
    {I::DeleteConfirm,          "DeleteCnfrm",           B::Built,  E::None,            P::OneFrame},
};
// clang-format on

}  // namespace

const std::vector<PopupRow>& popupRows() { return kPopupRows; }

const PopupRow* findPopupRow(PopupId id) {
    for (const PopupRow& row : kPopupRows)
        if (row.id == id) return &row;
    return nullptr;
}
