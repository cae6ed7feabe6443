/*
 * Runs the server program as a child process, drives it through a WireClient, kills it and starts
 * another on the same data folder, to check that whatever was answered outlives the kill. The
 * child's first output line is stored as the settings file that clients load, so the constructor
 * blocks until that line has come.
 */
#include "engine/platform/Files.h"
#include "tests/standin/WireClient.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// The real `trundle-server`, from the line that it prints until it is stopped.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& folder)
    {
        const std::string program = Files::ResourceFolder() / "../../bin/trundle-server";
        const char* arguments[] = {program.c_str(), "--data", folder.c_str(), "--dev", "--seed", "5", nullptr};
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        EXPECT_EQ(posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // As long as this process held a write end, the loop below would never see the end of the
        // pipe if the child exited without printing.
        close(ends[1]);

        std::string line;
        for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';)
            line += next;
        close(ends[0]);
        Files::Write(folder / "settings.json", line);
        settings = ClientSettings::Load(folder / "settings.json");
    }
    ~ServerProcess() { Stop(SIGKILL); }

    // The status that it ended with.
    int Stop(int signal)
    {
        int status = 0;
        // The id is reset after each stop, so the destructor does nothing after an explicit one;
        // kill with 0 would signal this whole process group.
        if (id > 0 && kill(id, signal) == 0)
            waitpid(id, &status, 0);
        id = 0;
        return status;
    }

    ClientSettings settings;

private:
    pid_t id = 0;
};

TEST(ServerProcess, KilledAndRestartedItHasEverythingThatItAnswered)
{
    const TempFolder data;
    ServerProcess first(data.Path());
    const TestApplication game([&](Platform& platform) { platform.caFile = first.settings.caFile; });
    const HttpRequest guest = Finished(HttpRequest::Post(first.settings.hub + "/hub/guest", ""));
    const auto account = FromJson<standin::HubAccount>(Json::Parse(guest.Body()));
    WireClient client(first.settings);
    ASSERT_EQ(client.Login(account), 200);
    client.Do("RegisterNickname", R"({"nickname":"Survivor"})");
    client.Win(20001);
    const std::string gift = R"({"itemId":1505,"itemCount":7})";
    const Json answer = client.Send("DevAddItem", gift);
    first.Stop(SIGKILL);

    ServerProcess second(data.Path());
    client.settings = second.settings;
    // Send left its number in `seq`, so this repeats the packet under the same number and, before
    // the new login, the same session key. The 7 below, not 14, shows that the gift was added
    // once.
    EXPECT_EQ(client.Resend(client.seq, "DevAddItem", gift), answer);
    ASSERT_EQ(client.Login(account), 200);
    EXPECT_EQ(client.Held(1505), 7);
    EXPECT_EQ(client.State().userData.nickname, "Survivor");
    EXPECT_EQ(client.State().stageCountDataGroup.at(0).stage_clear_count, 1);
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

} // namespace
