#pragma once

// The hub's popup ids. A popup opened through the hub's dispatcher carries
// its id as its tag, and the hub's clean-up removes the tags of this range;
// a few popups made elsewhere carry the same tag (popupTag) so that the
// clean-up and the tap tests find them too.
// clang-format off
enum class PopupId : int {
    Lollipop              = 1212,
    HappinessGoal         = 1213,
    DailyChallenge        = 1214,
    SpinWheel             = 1215,
    Offer                 = 1216,
    Shop                  = 1217,
    LanguageSelection     = 1219,
    Settings              = 1220,
    HeartShop             = 1221,
    Alert                 = 1222,
    DiamondReward         = 1223,
    RateUs                = 1225,
    NotEnoughKeys         = 1226,
    WorldChooser          = 1227,
    MiniGameStart         = 1228,
    WelcomeReward         = 1229,
    SyncProgress          = 1238,  // the sync overlay, opened by the title, the hub bar and the settings
    MysteryBox            = 1239,
    DownloadAsk           = 1240,
    DownloadRunning       = 1241,
    UpdateApp             = 1243,
    Team                  = 1245,
    Avatar                = 1246,
    MailBox               = 1247,
    InternetError         = 1248,
    TournamentStart       = 1250,
    TournamentLeaderboard = 1251,
    TournamentChampion    = 1252,
    SignatureDish         = 1253,
    DeliveryBox           = 1254,
    BirthdayEventStart      = 1255,
    BirthdayEventPlay      = 1256,
    RollDiceStart         = 1257,
    RollDicePlay          = 1258,
    PickPlateStart        = 1259,
    PickPlatePlay         = 1260,
    CandyEventStart       = 1261,
    CandyEventPlay        = 1262,
    DeleteConfirm         = 1263,
};
// clang-format on

// The tag range the hub's clean-up walks (first included, last excluded).
constexpr PopupId kFirstPopupId = PopupId::Lollipop;
constexpr PopupId kLastPopupId = PopupId::DeleteConfirm;

constexpr int popupTag(PopupId id) { return static_cast<int>(id); }

// True for a tag inside the popup id range (the last id included).
constexpr bool isPopupTag(int tag) {
    return tag >= popupTag(kFirstPopupId) && tag <= popupTag(kLastPopupId);
}
