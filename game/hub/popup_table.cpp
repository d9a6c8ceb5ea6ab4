/*
 * A constant table ties a popup's numeric id to its class name, the way it is made and one
 * optional extra call after it is added. Code that opens popups can read the whole table or look
 * up a single row by id. The rows are data only, so a new popup needs a row here and nothing else
 * in these two functions.
 */
#include "hub/popup_dispatcher.h"

namespace {

using B = PopupBuild;
using E = PopupExtra;

// id, class, made by, extra call after adding.
// clang-format off
const std::vector<PopupRow> kPopupRows = {
    {1212, "LollipopPopup",         B::Built,  E::CandyZOrder},
    {1213, "HappinessGoal",         B::Built,  E::None},
    {1214, "DailyChallange",        B::Built,  E::None},
    {1215, "SpinWheel",             B::Built,  E::None},
    {1216, "OfferPopup",            B::Built,  E::None},
    {1217, "ShopScreen",            B::Create, E::ShopTab},
    {1219, "LanguageSelection",     B::Built,  E::None},
    {1220, "Setting",               B::Built,  E::None},
    {1221, "HeartShop",             B::Built,  E::None},
    {1222, "AleartMsgCommon",       B::Built,  E::AlertText},
    {1223, "DiamondRewardPopup",    B::Built,  E::FreeDiamonds},
    {1225, "RateUS",                B::Built,  E::None},
    {1226, "NotEnoughKeys",         B::Built,  E::KeysNeeded},
    {1227, "WorldPopup",            B::Built,  E::None},
    {1228, "MiniGame_StartPopup",   B::Built,  E::None},
    {1229, "QorWelComeReward",      B::Built,  E::None},
    {1239, "MysteryBox",            B::Built,  E::None},
    {1240, "DownloadAsk",           B::Built,  E::SelectedWorld},
    {1241, "DownloadRunning",       B::Built,  E::None},
    {1243, "UpdateAppPopup",        B::Built,  E::None},
    {1245, "FB_TeamPopup",          B::Create, E::None},
    {1246, "FB_Avtar",              B::Create, E::None},
    {1247, "FB_MailBox",            B::Built,  E::None},
    {1248, "QorInternetError",      B::Built,  E::None},
    {1250, "TRM_StartPopup",        B::Built,  E::None},
    {1251, "TRM_Leaderboard",       B::Built,  E::None},
    {1252, "TRM_ChampionPopup",     B::Built,  E::None},
    {1253, "SignatureDish_Popup",   B::Built,  E::None},
    {1254, "DeliveryBox_MainPopup", B::Built,  E::None},
    {1255, "BPE_StartPopup",        B::Built,  E::None},
    {1256, "BPE_PAPopup",           B::Create, E::None},
    {1257, "RollDiceStartPopup",    B::Built,  E::None},
    {1258, "RollDicePAPopup",       B::Create, E::None},
    {1259, "PickPlate_StartPopup",  B::Built,  E::None},
    {1260, "PickPlate_PAPopup",     B::Built,  E::None},
    {1261, "MEvent_StartPopup",     B::Built,  E::None},
    {1262, "MEvent_PAPopup",        B::Create, E::None},
    {1263, "DeleteCnfrm",           B::Built,  E::None},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy. It is filled during static initialisation, so it must
// not be read from another file's static initialiser.
const std::vector<PopupRow>& popupRows() { return kPopupRows; }

// Walks the rows in order, since the ids have gaps and cannot serve as an index: 1217 is followed
// by 1219. The pointer stays valid for the run because the vector is constant.
const PopupRow* findPopupRow(int id) {
    for (const PopupRow& row : kPopupRows)
        if (row.id == id) return &row;
    // An id with no row, such as 1218, ends here, so callers must test for null.
    return nullptr;
}
