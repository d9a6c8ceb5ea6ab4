/*
 * Gives the globals shared across subsystems their storage and puts all their start values in one
 * function, resetSharedGlobals. The definitions carry no initializers of their own, since that
 * function runs once while the program loads, through kStarted, and again whenever resetGameState
 * calls the callback that kReset registered. The const name tables never change and stay out of
 * it. A global added here also needs its extern line in globals.h and an assignment in the reset,
 * or it carries its last value into the next run.
 */
#include "core/globals.h"

#include <cstring>

#include "core/game_state.h"

float IPAD_WIDTH;
float IPAD_HEIGHT;
float WidthAdjust;
float HeightAdjust;
int IPAD_ADJUST;
bool isIphone5;
float GlobalSizeX;
float GlobalSizeY;
float NotchPixel;
bool isAppComeFromBackground;

float music;
float effects;
float MusicVolume;
float EffectVolume;
bool IsSoundPlayWithAudioEngine;
int MusicId;
std::vector<std::string> Str_MusicFileName;

// Holds 0 until this file's own initializers have run, and 1 after. Start-up code of another file
// may run earlier, so it must not rely on the start values of these globals.
int RunningTruck;
int RunningWorld;
int WhichLevel;
int WhichSubLevel;
int LanguageID;
std::vector<int> TruckSequence;
std::vector<int> WorldSequence;
std::vector<float> TruckDownloadSize;
std::vector<int> TruckNumberDownloadable;
bool isNavigateToLevelScreen;

int HintIdentity;
int SelectedHintActivity;
bool isHintAvailable;
bool IsWalkThroughCreated;
bool IsComboHintRunning;

int ItemStart;
int ItemEnd;
int RecipeStart;
int RecipeEnd;
std::vector<int> LevelGoalType;
// The size test comes first, so a level with fewer than three goal rows, or none loaded yet,
// carries no restriction and nothing is read past the end. With {4, 7, 9} only code 9 gives true;
// with {4, 7} no code does.
bool levelRestricts(int code) { return LevelGoalType.size() > 2 && LevelGoalType[2] == code; }
std::vector<int> LevelGoalValue;
int Multiplier;
int ICustSpawn;
float CustWaitTime;
float NextCustTime;
float TimeVariation;
float FCustSpawn;
float CustLikePercValue;
std::array<std::vector<int>, kCustOrderLists> CustOrder;

std::vector<engine::Vec2> CustomerPOS;
bool IsBurnHintRunning;
bool IsBoosterUsedInPlayarea;
int BPE_TotalCustFlower;
int BPE_CustFlowerCount;
bool isCustReady;
bool isLikeCustomer;
int DoubleTapItem;
std::vector<int> BPE_FlowerCust;
int UserTRMScoreCount;
int BPE_UserScoreCounter;
int MEvent_UserScoreCounter;
int MEvent_UserItemCounter[10];
// Each index runs from 0 to 49. The 125,000 counters lie in one block, which the reset zeroes as a
// whole.
int EventLevelFailCTR[50][50][50];

int UnlimitedEnergyTime;
int FullAdCount;
int FullAdShowCount;
bool isRateusReview;
float VarUpgradePriceIncrease;
float LoadingProgressTime;

bool isSignIn;
bool isSignIn_OutCalled;
bool isDataSyncFirstTime;
bool getGlobalDataOnce;
bool IsSubscriptionActive;
bool BannerAdDisplay;
bool isUserMAPUpdating;
bool isTeamMAPUpdating;
std::string SignedInAccountName;
std::string UserID;
std::string UserEmail;
std::string FirstName;
std::string LastName;
std::string UserCountry;
std::string LBUserID;
std::vector<std::string> InAppIDList;
std::vector<std::string> InAppPriceList;
std::unordered_map<std::string, std::string> FBUserDetails;

// Field names of the records exchanged with the host, spelled as the host
// spells them.
const std::array<std::string, 12> enum_TeamDetail = {
    "TeamID",   "Leader",    "TeamName",      "Member", "Country",  "TeamIcon",
    "TeamType", "TeamScore", "RequiredLevel", "Help",   "TeamDESC", "TeamRequest",
};
// The order matters to code that reads by index: League1Score to League5Score sit at 13 to 17, so
// the score of league n is at 12 + n. The array size is fixed at 18: one name too many fails to
// compile, but one too few compiles and leaves an empty string at the end.
const std::array<std::string, 18> enum_LBUserDetail = {
    "ID",          "DisplayName",  "EmailId",      "PhotoUrl",     "Country",      "ReachLevel",
    "ReachTruck",  "TeamID",       "AvtarPic",     "AvtarFrame",   "LeagueGroup",  "LeagueRunning",
    "LeagueReach", "League1Score", "League2Score", "League3Score", "League4Score", "League5Score",
};
const std::array<std::string, 6> enum_UserLoginInfo = {
    "id", "name", "first_name", "email", "photo_url", "country",
};
std::unordered_map<std::string, FieldRecord> LBUserDetailsNew;
std::unordered_map<std::string, FieldRecord> LBTeamDetailsNew;
ChatLines LBTChatDetailsNew;
ChatLines LBTChatTemp;
ChatLines LBTChatHeartRequest;
std::vector<MailSTR> MailData;
std::vector<FieldRecord> FriendDetails;

std::vector<int> BPEventFlowerTarget;
std::vector<int> SDishTotalIngredient;
std::vector<int> DBTargetScore;
std::vector<int> RDEventRewardList;
std::vector<int> RDEventRewardValue;
std::vector<int> PPEventGlobalRewardList;
std::vector<int> MiniGameWinRatio;
std::vector<int> LevelTotalCustomerTemp;
std::vector<int> FoodTruck_CharThinking_Item;
std::vector<int> UserTRMScore;
std::vector<std::string> UserTRMIDLocal;
std::vector<FieldRecord> UserTRMMAPLocal;
std::array<std::vector<int>, 10> TRMGiftList;
std::array<std::vector<int>, 10> TRMGiftListReward;
engine::Vec2 Point_ServeItemEndPos;
int MiniGameTotalLevels;
int ChallengeNumber;
int LevelTargetTimer;
int MiniGameLevelCharacters[50];
int TotalCustomerItem[100];
int PACharacterDelay[100];
int TotalItemServed[210];
int ItemgeneratedPerCustomer[100][100];

engine::ValueMap CoinTailPlistData;
engine::ValueMap DiamondTailPlistData;
engine::ValueMap BurnPlistData;
engine::ValueMap SteamPlistData;

// Stores the number as given, with no range check.
void selectTruck(int truck) { RunningTruck = truck; }

namespace {

// Takes the array by reference so that sizeof covers the whole of it: for int[10] that is ten
// ints, not the size of a pointer. Use it only on arrays of plain numbers, as here; zeroing the
// bytes of strings or vectors would corrupt them.
template <class T>
void clear(T& array) {
    std::memset(&array, 0, sizeof array);
}

// The start values of the globals above: set once as the program loads and
// again by resetGameState.
void resetSharedGlobals() {
    IPAD_WIDTH = 1136;
    IPAD_HEIGHT = 640;
    WidthAdjust = 0;
    HeightAdjust = 0;
    IPAD_ADJUST = 0;
    isIphone5 = false;
    GlobalSizeX = 0;
    GlobalSizeY = 0;
    NotchPixel = 0;
    isAppComeFromBackground = false;
    music = 1.0f;
    effects = 1.0f;
    MusicVolume = 1.0f;
    EffectVolume = 1.0f;
    IsSoundPlayWithAudioEngine = true;
    MusicId = 0;
    // Empties the list. Pointers, references and iterators to its old elements are invalid
    // afterwards, so none may be kept across a reset. The same goes for the other containers
    // below.
    Str_MusicFileName = {};
    RunningTruck = 1;
    RunningWorld = 1;
    WhichLevel = 1;
    WhichSubLevel = 1;
    LanguageID = 0;
    TruckSequence = {};
    WorldSequence = {};
    TruckDownloadSize = {};
    TruckNumberDownloadable = {};
    isNavigateToLevelScreen = false;
    HintIdentity = -1;
    SelectedHintActivity = -1;
    isHintAvailable = false;
    IsWalkThroughCreated = false;
    IsComboHintRunning = false;
    ItemStart = -1;
    ItemEnd = -1;
    RecipeStart = -1;
    RecipeEnd = -1;
    LevelGoalType = {};
    LevelGoalValue = {};
    Multiplier = 0;
    ICustSpawn = 0;
    CustWaitTime = 24.0f;
    NextCustTime = 4.5f;
    TimeVariation = 0.1f;
    FCustSpawn = 3.0f;
    CustLikePercValue = 30.0f;
    // Empties each of the kCustOrderLists lists, while the number of lists stays, so an index
    // below 100 is still valid after a reset.
    CustOrder = {};
    CustomerPOS = {};
    IsBurnHintRunning = false;
    IsBoosterUsedInPlayarea = false;
    BPE_TotalCustFlower = 0;
    BPE_CustFlowerCount = 0;
    isCustReady = false;
    isLikeCustomer = false;
    DoubleTapItem = -1;
    BPE_FlowerCust = {};
    UserTRMScoreCount = 0;
    BPE_UserScoreCounter = 0;
    MEvent_UserScoreCounter = 0;
    // A built-in array cannot be assigned {} like the containers around it, so these go through
    // clear.
    clear(MEvent_UserItemCounter);
    clear(EventLevelFailCTR);
    UnlimitedEnergyTime = 7200;
    FullAdCount = 1;
    FullAdShowCount = 5;
    isRateusReview = true;
    VarUpgradePriceIncrease = 1.0f;
    LoadingProgressTime = 2.0f;
    isSignIn = false;
    isSignIn_OutCalled = false;
    isDataSyncFirstTime = false;
    getGlobalDataOnce = false;
    IsSubscriptionActive = false;
    BannerAdDisplay = false;
    isUserMAPUpdating = false;
    isTeamMAPUpdating = false;
    SignedInAccountName = {};
    UserID = {};
    UserEmail = {};
    FirstName = {};
    LastName = {};
    UserCountry = {};
    LBUserID = {};
    InAppIDList = {};
    InAppPriceList = {};
    FBUserDetails = {};
    LBUserDetailsNew = {};
    LBTeamDetailsNew = {};
    LBTChatDetailsNew = {};
    LBTChatTemp = {};
    LBTChatHeartRequest = {};
    MailData = {};
    FriendDetails = {};
    BPEventFlowerTarget = {};
    SDishTotalIngredient = {};
    DBTargetScore = {};
    RDEventRewardList = {};
    RDEventRewardValue = {};
    PPEventGlobalRewardList = {};
    MiniGameWinRatio = {};
    LevelTotalCustomerTemp = {};
    FoodTruck_CharThinking_Item = {};
    UserTRMScore = {};
    UserTRMIDLocal = {};
    UserTRMMAPLocal = {};
    // Ten empty lists remain here and in the next one; an entry has to be filled before its
    // elements are read.
    TRMGiftList = {};
    TRMGiftListReward = {};
    Point_ServeItemEndPos = engine::Vec2(0, 0);
    MiniGameTotalLevels = 15;
    ChallengeNumber = 1;
    LevelTargetTimer = 120;
    clear(MiniGameLevelCharacters);
    clear(TotalCustomerItem);
    clear(PACharacterDelay);
    clear(TotalItemServed);
    clear(ItemgeneratedPerCustomer);
    CoinTailPlistData = {};
    DiamondTailPlistData = {};
    BurnPlistData = {};
    SteamPlistData = {};
}

// The comma expression runs the reset as part of initializing this constant, whose value nothing
// needs. It has to stay below the definitions: within one file initializers run from top to
// bottom, and a container assigned before its own constructor has run would be undefined
// behaviour.
[[maybe_unused]] const bool kStarted = (resetSharedGlobals(), true);
// Registering only stores the function pointer and does not call it, which is why kStarted makes
// the first call itself.
const StateReset kReset(&resetSharedGlobals);
}  // namespace
