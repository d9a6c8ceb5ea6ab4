#pragma once

#include <string>
#include <vector>

#include "core/progress.h"
#include "game/online/online_fixture.h"
#include "online/record_fields.h"
#include "online/record_writes.h"

namespace teamstest {

// Signed in as "p.one" past level 10 with the record listeners open, on the
// sandbox's records service.
class TeamsTest : public onlinetest::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        setTruckStatus(2, 1);
        for (int level = 1; level <= getTruckLevels(1); ++level) setLevelKeyAnim(1, level, 3);
        setReachLevel(2, 1);
        signInAs("p.one");
        DataSave::LBSetBothListener();
        frames(10);
        sandbox->clearRequests();
    }
    void command(const std::string& line) {
        std::string error;
        ASSERT_TRUE(sandbox->command(line, error)) << line << ": " << error;
    }
    // A user record on the service, pushed to the game.
    void user(const std::string& id, int level, const std::string& team = "0") {
        command("record user " + id + " DisplayName=N" + id +
                " ReachLevel=" + std::to_string(level) + " TeamID=" + team);
        frames(2);
    }
    // A team on the service with these members (the first is the leader).
    void team(const std::string& id, const std::vector<std::string>& members,
              const std::string& type = "Public") {
        std::string line = "record team " + id + " Leader=L TeamName=Team" + id +
                           " Member=" + std::to_string(members.size()) +
                           " Country=IN TeamIcon=3 TeamType=" + type +
                           " TeamScore=0 RequiredLevel=1 Help=0 TeamDESC=d TeamRequest=0";
        for (const std::string& m : members) line += " " + m + "=N" + m;
        command(line);
        frames(2);
    }
};

}  // namespace teamstest
