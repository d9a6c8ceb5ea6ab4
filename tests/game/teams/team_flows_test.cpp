// The team sequences on the sandbox's records service: leave with its
// three repairs, join at two confirmations, creating a team, and every step
// ending with a failure when writes fail or the service stays silent.
#include "teams/team_flows.h"

#include <gtest/gtest.h>

#include "core/currency.h"
#include "core/store.h"
#include "game/teams/teams_fixture.h"

namespace {

class TeamFlows : public teamstest::TeamsTest {
protected:
    template <class Flow>
    FlowResult run(Flow& flow, int maxFrames = 40) {
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            const FlowResult r = flow.update(kFrame);
            if (r != FlowResult::Running) return r;
        }
        return FlowResult::Running;
    }
};

TEST_F(TeamFlows, LeaveRepairsTheTeam) {
    // A plain member leaves: the leader's team gets its new count and score.
    user("lead.1", 17, "lead.1");
    team("lead.1", {"lead.1", "p.one"});
    command("record user p.one TeamID=lead.1");
    frames(2);
    {
        LeaveFlow leave("RemoveMemberL");
        ASSERT_TRUE(leave.start("lead.1"));
        EXPECT_EQ(run(leave), FlowResult::Done);
        EXPECT_EQ(leave.repair(), teams::Repair::UpdateTeam);
        EXPECT_EQ(LBTeamDetailsNew["lead.1"]["Member"], "1");
        EXPECT_EQ(LBTeamDetailsNew["lead.1"]["TeamScore"], "17");
        EXPECT_EQ(LBUserDetailsNew["p.one"]["TeamID"], "0");
    }
    // The leader leaves a team of two: re-created under the other member,
    // the old record deleted after.
    user("m.2", 8, "p.one");
    team("p.one", {"p.one", "m.2"});
    command("record user p.one TeamID=p.one");
    frames(2);
    {
        LeaveFlow leave("RemoveMemberL");
        ASSERT_TRUE(leave.start("p.one"));
        EXPECT_EQ(run(leave), FlowResult::Done);
        EXPECT_EQ(leave.repair(), teams::Repair::RecreateTeam);
        EXPECT_FALSE(LBTeamDetailsNew.count("p.one"));
        ASSERT_TRUE(LBTeamDetailsNew.count("m.2"));
        EXPECT_EQ(LBTeamDetailsNew["m.2"]["Member"], "1");
        EXPECT_EQ(LBUserDetailsNew["m.2"]["TeamID"], "m.2");
    }
    // The last member leaves: the team is deleted.
    team("p.one", {"p.one"});
    command("record user p.one TeamID=p.one");
    frames(2);
    {
        LeaveFlow leave("RemoveMemberL");
        ASSERT_TRUE(leave.start("p.one"));
        EXPECT_EQ(run(leave), FlowResult::Done);
        EXPECT_EQ(leave.repair(), teams::Repair::RemoveTeam);
        EXPECT_FALSE(LBTeamDetailsNew.count("p.one"));
    }
    LeaveFlow none("RemoveMemberL");
    EXPECT_FALSE(none.start("no.team"));
}

TEST_F(TeamFlows, JoinCompletesAtTwoConfirmations) {
    user("lead.1", 17, "lead.1");
    team("lead.1", {"lead.1"});
    command("record user p.one TeamID=0");
    frames(2);
    JoinFlow join("JoinTeam");
    std::string refusal;
    ASSERT_TRUE(join.start("lead.1", refusal));
    // One confirmation leaves the join waiting; the second finishes it.
    store::setInt("JoinTeam", 1);
    EXPECT_EQ(join.update(0), FlowResult::Running);
    store::setInt("JoinTeam", 2);
    EXPECT_EQ(join.update(0), FlowResult::Done);
    EXPECT_EQ(store::getInt("JoinTeam"), 0);
    frames(6);
    EXPECT_EQ(LBUserDetailsNew["p.one"]["TeamID"], "lead.1");

    // A full team is refused at once with its message, also when its
    // "Member" field says otherwise; nothing is sent.
    for (int i = int(teamMemberEntries(LBTeamDetailsNew["lead.1"])); i < 50; ++i)
        LBTeamDetailsNew["lead.1"]["f." + std::to_string(i)] = "F";
    LBTeamDetailsNew["lead.1"]["Member"] = "3";
    sandbox->clearRequests();
    JoinFlow full("JoinTeam");
    EXPECT_FALSE(full.start("lead.1", refusal));
    EXPECT_EQ(refusal, "This Team is Full!");
    EXPECT_TRUE(sandbox->requests().empty());
}

TEST_F(TeamFlows, CreatingChargesOnlyAStoredTeam) {
    command("record user p.one TeamID=0");
    frames(2);
    INCDiamond(7 - getDiamond(), true);
    std::string refusal;
    {
        command("records fail on");
        CreateTeamFlow create;
        ASSERT_TRUE(create.start(teams::newTeamValues("Cooks", "", false, 3), refusal));
        EXPECT_EQ(run(create), FlowResult::Failed);
        EXPECT_EQ(getDiamond(), 7);
        command("records fail off");
    }
    {
        CreateTeamFlow create;
        ASSERT_TRUE(create.start(teams::newTeamValues("Cooks", "", true, 3), refusal));
        EXPECT_EQ(run(create), FlowResult::Done);
        EXPECT_EQ(getDiamond(), 2);
        ASSERT_TRUE(LBTeamDetailsNew.count("p.one"));
        EXPECT_EQ(LBTeamDetailsNew["p.one"]["TeamType"], "Private");
        EXPECT_EQ(LBTeamDetailsNew["p.one"]["Member"], "1");
        EXPECT_EQ(LBTeamDetailsNew["p.one"]["TeamRequest"], "0");
    }
    CreateTeamFlow poor;
    EXPECT_FALSE(poor.start(teams::newTeamValues("Cooks", "", false, 3), refusal));
    EXPECT_EQ(refusal, "You do not have enough diamond to create the team.");
}

TEST_F(TeamFlows, SilentServiceTimesOut) {
    user("lead.1", 17, "lead.1");
    team("lead.1", {"lead.1"});
    command("records silent on");
    JoinFlow join("JoinTeam");
    std::string refusal;
    ASSERT_TRUE(join.start("lead.1", refusal));
    const int limit = static_cast<int>(TeamStep::kTimeoutSeconds / kFrame) + 5;
    EXPECT_EQ(run(join, limit), FlowResult::Failed);
    // The time-out also ends a step whose counter never moves while the
    // records are being rebuilt.
    command("records silent off");
    TeamStep step;
    step.start("UpdateTeam1", 1);
    isTeamMAPUpdating = true;
    EXPECT_EQ(step.poll(TeamStep::kTimeoutSeconds - 1), TeamStep::State::Waiting);
    EXPECT_EQ(step.poll(1), TeamStep::State::Failed);
    isTeamMAPUpdating = false;
    EXPECT_EQ(step.poll(1), TeamStep::State::Idle);
}

}  // namespace
