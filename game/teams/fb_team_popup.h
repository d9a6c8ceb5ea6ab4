#pragma once

#include <array>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/popup_base.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/progress_timer.h"
#include "teams/country_lists.h"
#include "teams/team_flows.h"
#include "teams/team_list.h"
#include "teams/team_rules.h"

class MSSprite;
class SC9Sprite;

// The team hub: one popup with six tabs (Chat, My Team, Top Team, Top
// Player, Create Team, Teams), the tabs a player sees chosen by membership.
// It reads the record maps on the game thread only (the host's callbacks are
// posted there) and polls the chat, its create step and the heart-request
// cooldown every frame.
class FB_TeamPopup : public PopupBase, public engine::EditBoxDelegate {
public:
    enum Tab { kChat = 0, kMyTeam, kTopTeam, kTopPlayer, kCreateTeam, kTeams, kTabCount };
    static constexpr int kDialogZ = 100;
    static constexpr int kAlertZ = 1000;
    // A page rebuilt on a tab switch waits this long under the veil; the chat
    // of a team just joined or left waits longer, for its lines.
    static constexpr float kPageRebuildSeconds = 0.1f;
    static constexpr float kChatReloadSeconds = 1.0f;
    // The bar of a heart request row's progress.
    static constexpr int kHeartBarTag = 1010;
    // A heart request's Send caption, named with the request's key.
    static constexpr int kSendLabelTag = 1515;

    ENGINE_CREATE_FUNC(FB_TeamPopup);
    static engine::Scene* createScene() { return createPopupScene<FB_TeamPopup>(); }
    bool init() override;
    void createPopup() override;
    void PopupEnter() override;
    void update(float dt) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    void editBoxReturn(engine::EditBox* box) override;

    void EnableMainTAB(int tab);
    int currentTab() const { return tab_; }
    bool isTabShown(int tab) const;
    // Rankings and, from the own record, the tabs shown and the header.
    void ShotMAP();
    // After the player joined or created a team / left one.
    void MemberJoinTeam();
    void MemberLeaveTeam();
    // The chat list rebuilt from every line received, in key order.
    void ChatReset();
    // A batch of lines added below the rows shown, in key order (a line
    // already shown is skipped), then the join requests at the foot.
    void sortChat(const ChatLines& batch);
    const TeamList& chat() const { return chatList; }
    // The Global / India lists of the Top Team or the Top Player tab.
    const CountryLists& countryLists(int tab) const {
        return tab == kTopTeam ? topTeams : topPlayers;
    }
    // The badge chosen for the team being created.
    void BadgeSelectCallBack(int badge);

private:
    struct RequestRow {
        std::string requester;
        int hearts = 0;
        engine::Label* counter = nullptr;
        engine::ProgressTimer* bar = nullptr;
        SC9Sprite* send = nullptr;
        engine::Label* sendLabel = nullptr;
    };

    void buildPages();
    void refreshHubBarBadge();
    void openSearch();
    void buildChatPage();
    void buildCreatePage();
    void rebuildPage(int tab);
    void rebuildOnSwitch(int tab);
    void reloadChat();
    void buildMyTeam();
    // The leader removes a member (no confirmation).
    void removeMember(const std::string& member);
    void buildTopTeams();
    void buildTopPlayers();
    // The Search button shows over a list that has rows.
    void showTopTeamSearch();
    void buildEligibleTeams();
    void resetTeamDetail();

    void addChatLine(const std::string& key, const std::string& sender, const std::string& text,
                     std::map<std::string, RequestRow>& requests);
    void addRequestRow(const std::string& key, const std::string& sender,
                       std::map<std::string, RequestRow>& requests);
    void applyHeartAnswer(const std::string& sender, const teams::HeartAnswer& answer,
                          std::map<std::string, RequestRow>& requests);
    void addJoinRequests();
    void answerJoinRequest(const std::string& id, bool accept);

    // What a tap on the page shown did: nothing of the page's, all it does,
    // or closed the chat entry (the frame's buttons may take it then).
    enum class PageTap { None, Handled, GoOn };
    PageTap pageTapped();
    // The chat bar's buttons, once the tap passed the online member test.
    void askForHeart();
    void sendChat();
    // The bottom bar: the Chat and Ask For Heart buttons, or the text entry
    // with Send.
    void showChatEntry(bool open);
    // Keeps the newest lines: the oldest rows over the list's limit go.
    void addChatBubble(const std::string& key, const std::string& sender, const std::string& shown);
    // True when the heart was given (the row then shows "Sent").
    bool sendHeart(const std::string& requester, const std::string& key);
    void createTeamTapped();
    void openTeam(const FieldRecord& team);
    // False when the player's record names no team the records hold.
    bool openOwnTeam();
    void updateCountdown();
    // True when online and a member; otherwise shows why.
    bool onlineMember();
    bool online();

    MSSprite* dim = nullptr;
    engine::Layer* layer = nullptr;
    MSSprite* closeButton = nullptr;
    MSSprite* headerBadge = nullptr;
    engine::Label* headerName = nullptr;
    std::array<MSSprite*, kTabCount> tabButtons{};
    std::array<engine::Label*, kTabCount> tabLabels{};
    std::array<engine::Layer*, kTabCount> pages{};
    std::array<bool, kTabCount> rebuild{};
    int tab_ = -1;
    bool rankingsReady = false;
    bool skipNextTouchEnd = false;
    teams::Rankings rankings;

    TeamList chatList;
    engine::EditBox* chatField = nullptr;
    SC9Sprite* chatNameBack = nullptr;
    SC9Sprite* chatButton = nullptr;
    bool chatEntryOpen = false;
    std::tm openDay{};  // the local date the hub opened, for the bubbles' times
    SC9Sprite* sendButton = nullptr;
    SC9Sprite* askButton = nullptr;
    SC9Sprite* countdownButton = nullptr;
    engine::Label* countdownLabel = nullptr;
    bool heartAnswerSeen = false;
    // The keys of the lines handled since the last rebuild, and the request
    // rows on the list by their line's key.
    std::set<std::string> chatKeys;
    std::map<std::string, RequestRow> chatRequests;
    // The answers counted on the request rows of the last rebuild.
    teams::HeartGivers heartGivers;

    TeamList memberList;
    engine::Label* membersCount = nullptr;
    SC9Sprite* aboutButton = nullptr;
    CountryLists topTeams;
    CountryLists topPlayers;
    TeamList teamsList;
    SC9Sprite* searchButton = nullptr;
    engine::Label* noTeams = nullptr;
    SC9Sprite* topTeamSearch = nullptr;
    MSSprite* benefitButton = nullptr;
    SC9Sprite* badgeButton = nullptr;
    MSSprite* badgeSprite = nullptr;
    int teamBadgeId = 0;

    engine::EditBox* nameField = nullptr;
    engine::EditBox* descField = nullptr;
    std::array<MSSprite*, 2> typeArrows{};
    engine::Label* typeLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    bool privateType = false;
    SC9Sprite* createButton = nullptr;
    CreateTeamFlow createFlow;
    bool creating = false;
};
