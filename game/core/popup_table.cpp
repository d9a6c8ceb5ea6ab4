/*
 * Holds the fixed table that joins a popup id to a class name, a way of making it and the extra
 * call that follows, and looks rows up by id. The class is named by a string, so the table needs
 * no popup header, but each name must match the registered one letter for letter. Each id appears
 * at most once, and SyncProgress has no row, so it cannot be opened by way of this table.
 */
#include "core/popup_dispatcher.h"

namespace {

using I = PopupId;
using B = PopupBuild;
using E = PopupExtra;

// id, class, made by, extra call after adding.
// clang-format off
const std::vector<PopupRow> kPopupRows = {
    {I::Lollipop,               "LollipopPopup",         B::Built,  E::CandyZOrder},
    {I::HappinessGoal,          "HappinessGoal",         B::Built,  E::None},
    {I::DailyChallenge,         "DailyChallange",        B::Built,  E::None},
    {I::SpinWheel,              "SpinWheel",             B::Built,  E::None},
    {I::Offer,                  "OfferPopup",            B::Built,  E::None},
    {I::Shop,                   "ShopScreen",            B::Create, E::ShopTab},
    {I::LanguageSelection,      "LanguageSelection",     B::Built,  E::None},
    {I::Settings,               "Setting",               B::Built,  E::None},
    {I::HeartShop,              "HeartShop",             B::Built,  E::None},
    {I::Alert,                  "AleartMsgCommon",       B::Built,  E::AlertText},
    {I::DiamondReward,          "DiamondRewardPopup",    B::Built,  E::FreeDiamonds},
    {I::RateUs,                 "RateUS",                B::Built,  E::None},
    {I::NotEnoughKeys,          "NotEnoughKeys",         B::Built,  E::KeysNeeded},
    {I::WorldChooser,           "WorldPopup",            B::Built,  E::None},
    {I::MiniGameStart,          "MiniGame_StartPopup",   B::Built,  E::None},
    {I::WelcomeReward,          "QorWelComeReward",      B::Built,  E::None},
    {I::MysteryBox,             "MysteryBox",            B::Built,  E::None},
    {I::DownloadAsk,            "DownloadAsk",           B::Built,  E::SelectedWorld},
    {I::DownloadRunning,        "DownloadRunning",       B::Built,  E::None},
    {I::UpdateApp,              "UpdateAppPopup",        B::Built,  E::None},
    {I::Team,                   "FB_TeamPopup",          B::Create, E::None},
    {I::Avatar,                 "FB_Avtar",              B::Create, E::None},
    {I::MailBox,                "FB_MailBox",            B::Built,  E::None},
    {I::InternetError,          "QorInternetError",      B::Built,  E::None},
    {I::TournamentStart,        "TRM_StartPopup",        B::Built,  E::None},
    {I::TournamentLeaderboard,  "TRM_Leaderboard",       B::Built,  E::None},
    {I::TournamentChampion,     "TRM_ChampionPopup",     B::Built,  E::None},
    {I::SignatureDish,          "SignatureDish_Popup",   B::Built,  E::None},
    {I::DeliveryBox,            "DeliveryBox_MainPopup", B::Built,  E::None},
    {I::BirthdayEventStart,     "BPE_StartPopup",        B::Built,  E::None},
    {I::BirthdayEventPlay,      "BPE_PAPopup",           B::Create, E::None},
    {I::RollDiceStart,          "RollDiceStartPopup",    B::Built,  E::None},
    {I::RollDicePlay,           "RollDicePAPopup",       B::Create, E::None},
    {I::PickPlateStart,         "PickPlate_StartPopup",  B::Built,  E::None},
    {I::PickPlatePlay,          "PickPlate_PAPopup",     B::Built,  E::None},
    {I::CandyEventStart,        "MEvent_StartPopup",     B::Built,  E::None},
    {I::CandyEventPlay,         "MEvent_PAPopup",        B::Create, E::None},
    {I::DeleteConfirm,          "DeleteCnfrm",           B::Built,  E::None},
};
// clang-format on

}  // namespace

// The vector is filled during static initialisation, so initialisers of globals in other source
// files must not rely on it. It is const and never changes afterwards, which keeps references and
// row pointers valid while the program runs.
const std::vector<PopupRow>& popupRows() { return kPopupRows; }

// Walks the rows from the top, which is cheap enough for a few dozen entries. Shop (1217) stops at
// the sixth row, with ShopScreen, Create and ShopTab; SyncProgress (1238) passes every row and
// gives null.
const PopupRow* findPopupRow(PopupId id) {
    // The row must be taken by reference, since its address is returned; a copy would be gone
    // after the loop.
    for (const PopupRow& row : kPopupRows)
        if (row.id == id) return &row;
    // Callers must test for null before reading the row, as an id in the popup range need not have
    // one.
    return nullptr;
}
