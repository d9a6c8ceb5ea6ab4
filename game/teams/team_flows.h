#pragma once

#include <string>

#include "teams/team_rules.h"
#include "teams/team_step.h"

// The team sequences the dialogs run, one write after another, each step
// awaited through TeamStep. update() is called every frame by the dialog
// that owns the flow.
enum class FlowResult { Running, Done, Failed };

// Leaving a team: the removal, then the repair of what is left (delete it,
// rewrite its count and score, or re-create it under a new leader and then
// delete the old record).
class LeaveFlow {
public:
    // removalStep: "RemoveMemberL" for a leave, "RemoveMemberCH" for a change of team.
    explicit LeaveFlow(const char* removalStep) : removalStep_(removalStep) {}
    // False (nothing sent) when the team is not known.
    bool start(const std::string& team);
    FlowResult update(float dt);
    // How the removal was settled (TeamGone until the removal went through).
    teams::Repair repair() const { return plan_.repair; }

private:
    FlowResult repairTeam();

    const char* removalStep_;
    std::string team_;
    teams::LeavePlan plan_;
    TeamStep step_;
    int phase_ = 0;  // 1 removal, 2 repair, 3 deleting the old record
};

// Joining a public team: done at two confirmations (the team record and the
// player's record).
class JoinFlow {
public:
    static constexpr int kConfirmations = 2;
    explicit JoinFlow(const char* step) : stepName_(step) {}
    // False with the message to show when the join cannot be sent.
    bool start(const std::string& team, std::string& refusal);
    FlowResult update(float dt);

private:
    const char* stepName_;
    TeamStep step_;
};

// Creating a team: the diamonds are taken only once the host stored it.
class CreateTeamFlow {
public:
    // False with the message to show when the team cannot be created.
    bool start(const std::vector<std::string>& values, std::string& refusal);
    // Done: the price was taken.
    FlowResult update(float dt);

private:
    TeamStep step_;
};
