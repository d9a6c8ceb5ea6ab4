#include "core/globals.h"

float IPAD_WIDTH = 1136;
float IPAD_HEIGHT = 640;
float WidthAdjust = 0;
float HeightAdjust = 0;
int IPAD_ADJUST = 0;
bool isIphone5 = false;
float GlobalSizeX = 0;
float GlobalSizeY = 0;
float NotchPixel = 0;
bool isAppComeFromBackground = false;

float music = 1.0f;
float effects = 1.0f;
float MusicVolume = 1.0f;
float EffectVolume = 1.0f;
bool IsSoundPlayWithAudioEngine = true;
int MusicId = 0;
std::vector<std::string> Str_MusicFileName;

int RunningTruck = 1;
void selectTruck(int truck) { RunningTruck = truck; }
int RunningWorld = 1;
int WhichLevel = 1;
int WhichSubLevel = 1;
int LanguageID = 0;
std::vector<int> TruckSequence;
std::vector<int> WorldSequence;
std::vector<float> TruckDownloadSize;
std::vector<int> TruckNumberDownloadable;
bool isNavigateToLevelScreen = false;

int HintIdentity = -1;
int SelectedHintActivity = -1;
bool isHintAvailable = false;
bool IsWalkThroughCreated = false;
bool IsComboHintRunning = false;

int ItemStart = -1;
int ItemEnd = -1;
int RecipeStart = -1;
int RecipeEnd = -1;
std::vector<int> LevelGoalType;
std::vector<int> LevelGoalValue;
int Multiplier = 0;
int ICustSpawn = 0;
float CustWaitTime = 24.0f;
float NextCustTime = 4.5f;
float TimeVariation = 0.1f;
float FCustSpawn = 3.0f;
float CustLikePercValue = 30.0f;
std::array<std::vector<int>, kCustOrderLists> CustOrder;

std::vector<engine::Vec2> CustomerPOS;
bool IsBurnHintRunning = false;
bool IsBoosterUsedInPlayarea = false;
int BPE_TotalCustFlower = 0;
int BPE_CustFlowerCount = 0;
bool isCustReady = false;
bool isLikeCustomer = false;
int DoubleTapItem = -1;
std::vector<int> BPE_FlowerCust;
int UserTRMScoreCount = 0;
int BPE_UserScoreCounter = 0;
int MEvent_UserScoreCounter = 0;
int MEvent_UserItemCounter[10] = {};
int EventLevelFailCTR[50][50][50] = {};

int UnlimitedEnergyTime = 7200;
int FullAdCount = 1;
int FullAdShowCount = 5;
bool isRateusReview = true;
float VarUpgradePriceIncrease = 1.0f;
float LoadingProgressTime = 2.0f;

bool isSignIn = false;
bool isSignIn_OutCalled = false;
bool isDataSyncFirstTime = false;
bool getGlobalDataOnce = false;
bool IsSubscriptionActive = false;
bool BannerAdDisplay = false;
bool isUserMAPUpdating = false;
bool isTeamMAPUpdating = false;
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
engine::Vec2 Point_ServeItemEndPos(0, 0);
int MiniGameTotalLevels = 15;
int ChallengeNumber = 1;
int LevelTargetTimer = 120;
int MiniGameLevelCharacters[50] = {};
int TotalCustomerItem[100] = {};
int PACharacterDelay[100] = {};
int TotalItemServed[210] = {};
int ItemgeneratedPerCustomer[100][100] = {};

engine::ValueMap CoinTailPlistData;
engine::ValueMap DiamondTailPlistData;
engine::ValueMap BurnPlistData;
engine::ValueMap SteamPlistData;
