/*
 * Runs leaving, joining and creating a team as steps polled from update. A start checks its
 * conditions, starts the TeamStep and then sends the write that step waits for. Leaving chains up
 * to three steps, and the plan made after the removal decides which write follows.
 */
#include "teams/team_flows.h"

#include "core/currency.h"
#include "core/globals.h"
#include "engine/log.h"
#include "online/data_save.h"
#include "online/record_fields.h"
#include "teams/teams_keys.h"

namespace {

FlowResult resultOf(TeamStep::State s) {
    if (s == TeamStep::State::Done) return FlowResult::Done;
    if (s == TeamStep::State::Failed) return FlowResult::Failed;
    return FlowResult::Running;
}

}  // namespace

bool LeaveFlow::start(const std::string& team) {
    if (!LBTeamDetailsNew.count(team)) return false;
    team_ = team;
    // Without the reset, repair() would report the outcome of an earlier run until the new removal
    // is confirmed.
    plan_ = {};
    phase_ = 1;
    step_.start(removalStep_, 1);
    DataSave::LBRemoveMemberFromTeam(team_, UserID);
    return true;
}

FlowResult LeaveFlow::update(float dt) {
    // Phase 0 stands for a flow not started as well as one that has ended, so later calls give
    // Done without polling.
    if (phase_ == 0) return FlowResult::Done;
    const FlowResult r = resultOf(step_.poll(dt));
    if (r != FlowResult::Done) return r;
    if (phase_ == 1) return repairTeam();
    // The old record goes only after the re-creation is done, so a failed re-creation leaves it in
    // place.
    if (phase_ == 2 && plan_.repair == teams::Repair::RecreateTeam) {
        phase_ = 3;
        step_.start(keys::kStepRemoveTeam2, 1);
        DataSave::LBRemoveTeamRunTime(team_);
        return FlowResult::Running;
    }
    phase_ = 0;
    return FlowResult::Done;
}

// Plans from the local maps as they stand once the removal is done. Two outcomes need no write and
// end the flow at once, still as Done; the others start a step that update goes on polling.
FlowResult LeaveFlow::repairTeam() {
    plan_ = teams::planLeaveRepair(team_, UserID);
    phase_ = 2;
    switch (plan_.repair) {
        case teams::Repair::TeamGone:
        case teams::Repair::MissingData:
            engine::log("Leave: the team %s is not repaired (gone or member data missing)",
                        team_.c_str());
            phase_ = 0;
            return FlowResult::Done;
        case teams::Repair::RemoveTeam:
            step_.start(plan_.step, 1);
            DataSave::LBRemoveTeam(team_);
            break;
        case teams::Repair::UpdateTeam:
            step_.start(plan_.step, 1);
            DataSave::LBUpdateTeam(team_, plan_.names, plan_.values);
            break;
        case teams::Repair::RecreateTeam:
            step_.start(plan_.step, 1);
            DataSave::LBCreateTeamRunTime(plan_.values, plan_.members);
            break;
    }
    return FlowResult::Running;
}

bool JoinFlow::start(const std::string& team, std::string& refusal) {
    if (!LBTeamDetailsNew.count(team)) {
        refusal = "Please refresh data, team not found!";
        return false;
    }
    if (!IsFBTeamAvailable(team)) {
        refusal = "This Team is Full!";
        return false;
    }
    step_.start(stepName_, kConfirmations);
    DataSave::LBJoinTeam(team, UserID);
    return true;
}

FlowResult JoinFlow::update(float dt) { return resultOf(step_.poll(dt)); }

bool CreateTeamFlow::start(const std::vector<std::string>& values, std::string& refusal) {
    if (getDiamond() < teams::kTeamPrice) {
        refusal = "You do not have enough diamond to create the team.";
        return false;
    }
    step_.start(keys::kStepCreateTeam, 1);
    DataSave::LBCreateTeam(values);
    return true;
}

FlowResult CreateTeamFlow::update(float dt) {
    const FlowResult r = resultOf(step_.poll(dt));
    // Nothing here remembers that the price was taken, so the owner has to stop calling update
    // once it has returned Done.
    if (r == FlowResult::Done) DECDiamond(teams::kTeamPrice, true);
    return r;
}
