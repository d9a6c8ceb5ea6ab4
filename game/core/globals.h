#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/record_maps.h"
#include "engine/geometry.h"
#include "engine/value.h"

// The process-wide globals that several subsystems share, defined in
// globals.cpp, whose one reset holds their start values: it runs as the
// program loads, before main, and again with resetGameState
// (core/game_state.h). A global that one subsystem owns is declared beside
// it instead (hub/hub_globals.h, bridge/bridge_globals.h, and a few flags of
// core and levelselect next to the code that sets them).

// --- Screen metrics (written once at launch) --------------------------------
extern float IPAD_WIDTH;
extern float IPAD_HEIGHT;
extern float WidthAdjust;
extern float HeightAdjust;
extern int IPAD_ADJUST;
extern bool isIphone5;
extern float GlobalSizeX;
extern float GlobalSizeY;
extern float NotchPixel;
extern bool isAppComeFromBackground;

// --- Sound --------------------------------------------------------------
extern float music;
extern float effects;
extern float MusicVolume;
extern float EffectVolume;
extern bool IsSoundPlayWithAudioEngine;
extern int MusicId;
extern std::vector<std::string> Str_MusicFileName;

// --- Progress context ---------------------------------------------------
// The truck the player has chosen outside a level (the title, the world map,
// the level select and its tours); the game writes it only through
// selectTruck. Level play reads the running kitchen's own number.
extern int RunningTruck;
void selectTruck(int truck);
extern int RunningWorld;
extern int WhichLevel;
extern int WhichSubLevel;
extern int LanguageID;
extern std::vector<int> TruckSequence;
extern std::vector<int> WorldSequence;
extern std::vector<float> TruckDownloadSize;
extern std::vector<int> TruckNumberDownloadable;
extern bool isNavigateToLevelScreen;

// --- Hint state ---------------------------------------------------------
extern int HintIdentity;
extern int SelectedHintActivity;
extern bool isHintAvailable;
extern bool IsWalkThroughCreated;
extern bool IsComboHintRunning;

// --- Level set-up, written by the truck configurations ------------------
extern int ItemStart;
extern int ItemEnd;
extern int RecipeStart;
extern int RecipeEnd;
extern std::vector<int> LevelGoalType;
// Whether the level in play carries restriction `code` (a GoalCode, its third goal row).
bool levelRestricts(int code);
extern std::vector<int> LevelGoalValue;
extern int Multiplier;
extern int ICustSpawn;
extern float CustWaitTime;
extern float NextCustTime;
extern float TimeVariation;
extern float FCustSpawn;
extern float CustLikePercValue;
constexpr int kCustOrderLists = 100;
extern std::array<std::vector<int>, kCustOrderLists> CustOrder;

// --- Level play ---------------------------------------------------------
extern std::vector<engine::Vec2> CustomerPOS;
extern bool isCustReady;
extern bool isLikeCustomer;
extern int DoubleTapItem;
extern std::vector<int> BPE_FlowerCust;
// The flower customers of this level: how many get a flower and how many
// have had one.
extern int BPE_TotalCustFlower;
extern int BPE_CustFlowerCount;
// The first burn message of a truck is showing.
extern bool IsBurnHintRunning;
// Set on every booster use from the booster bar.
extern bool IsBoosterUsedInPlayarea;
extern int UserTRMScoreCount;
extern int BPE_UserScoreCounter;
extern int MEvent_UserScoreCounter;
extern int MEvent_UserItemCounter[10];
extern int EventLevelFailCTR[50][50][50];

// --- Ads, rating, level select, loading ---------------------------------
extern int UnlimitedEnergyTime;
extern int FullAdCount;
extern int FullAdShowCount;
extern bool isRateusReview;
extern float VarUpgradePriceIncrease;
extern float LoadingProgressTime;

// --- Account and store lists (written by the host's callbacks) ----------
extern bool isSignIn;
extern bool isSignIn_OutCalled;
extern bool isDataSyncFirstTime;
extern bool getGlobalDataOnce;
extern bool IsSubscriptionActive;
extern bool BannerAdDisplay;
extern bool isUserMAPUpdating;
extern bool isTeamMAPUpdating;
extern std::string SignedInAccountName;
extern std::string UserID;
extern std::string UserEmail;
extern std::string FirstName;
extern std::string LastName;
extern std::string UserCountry;
extern std::string LBUserID;
extern std::vector<std::string> InAppIDList;
extern std::vector<std::string> InAppPriceList;
extern std::unordered_map<std::string, std::string> FBUserDetails;

// --- Online records, teams and chat -------------------------------------
struct MailSTR {
    std::string text;
    std::string senderId;
    std::string key;
};
extern const std::array<std::string, 12> enum_TeamDetail;
extern const std::array<std::string, 18> enum_LBUserDetail;
extern const std::array<std::string, 6> enum_UserLoginInfo;
extern std::unordered_map<std::string, FieldRecord> LBUserDetailsNew;
extern std::unordered_map<std::string, FieldRecord> LBTeamDetailsNew;
extern ChatLines LBTChatDetailsNew;
extern ChatLines LBTChatTemp;
extern ChatLines LBTChatHeartRequest;
extern std::vector<MailSTR> MailData;
extern std::vector<FieldRecord> FriendDetails;

// --- Events, event games and tournament ---------------------------------
extern std::vector<int> BPEventFlowerTarget;
extern std::vector<int> SDishTotalIngredient;
extern std::vector<int> DBTargetScore;
extern std::vector<int> RDEventRewardList;
extern std::vector<int> RDEventRewardValue;
extern std::vector<int> PPEventGlobalRewardList;
extern std::vector<int> MiniGameWinRatio;
extern std::vector<int> LevelTotalCustomerTemp;
extern std::vector<int> FoodTruck_CharThinking_Item;
extern std::vector<int> UserTRMScore;
extern std::vector<std::string> UserTRMIDLocal;
extern std::vector<FieldRecord> UserTRMMAPLocal;
extern std::array<std::vector<int>, 10> TRMGiftList;
extern std::array<std::vector<int>, 10> TRMGiftListReward;
extern engine::Vec2 Point_ServeItemEndPos;
extern int MiniGameTotalLevels;
extern int ChallengeNumber;
extern int LevelTargetTimer;
extern int MiniGameLevelCharacters[50];
extern int TotalCustomerItem[100];
extern int PACharacterDelay[100];
extern int TotalItemServed[210];
extern int ItemgeneratedPerCustomer[100][100];

// --- Particle definitions -----------------------------------------------
extern engine::ValueMap CoinTailPlistData;
extern engine::ValueMap DiamondTailPlistData;
extern engine::ValueMap BurnPlistData;
extern engine::ValueMap SteamPlistData;
