// Kills a process that saves the record in a tight loop at random moments: the file must always
// hold a whole record that was saved, and the next start must sweep away what the kill left.
#include "core/UserData.h"
#include "core/UserDataJson.h"
#include "support/FileText.h"
#include "support/GameWorld.h"

#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using testsupport::readText;

int rounds() {
    // A few hundred in the suite; PAWHOUSE_CRASH_ROUNDS=100000 for a long soak.
    if (const char* n = std::getenv("PAWHOUSE_CRASH_ROUNDS")) return std::max(1, std::atoi(n));
    return 300;
}

[[noreturn]] void saveForever() {
    UserData().Init();
    for (int i = 0;; ++i)
        UserData::UpdateUserData([i] { UserData::Instance->coin = i; });
}

TEST(CrashConsistencyTest, AKilledSaveLeavesAWholeRecordThatWasSaved) {
    testsupport::GameWorld world;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicros(0, 3000);
    const UserData fresh; // the clock is fixed, so every saved record differs only in its coins
    int temporariesLeft = 0;
    for (int round = 0; round < rounds(); ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever();
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself";

        const std::filesystem::path file = UserData::filePath();
        if (!std::filesystem::exists(file)) continue; // killed before its first save
        const std::string text = readText(file);
        std::optional<UserData> saved = UserDataJson::parse(text);
        ASSERT_TRUE(saved) << "round " << round << ": a torn file:\n" << text;
        UserData expected = fresh;
        expected.coin = saved->coin;
        EXPECT_EQ(text, UserDataJson::serialise(expected)) << "round " << round;
        for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
            temporariesLeft += entry.path().filename().string().find(".tmp-") != std::string::npos;
    }
    std::cout << "temporary files left by the kills: " << temporariesLeft << "\n";
    UserData().Init(); // the next start
    for (const auto& entry : std::filesystem::directory_iterator(world.dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

} // namespace

namespace {

TEST(FileSizeLimitTest, ASaveOverTheFileSizeLimitFailsLikeAFullDiskInsteadOfKillingTheGame) {
    testsupport::GameWorld world;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{64, 64}; // bytes: far below one record
        ::setrlimit(RLIMIT_FSIZE, &limit);
        UserData().Init();
        UserData::UpdateUserData([] { UserData::Instance->coin = 5; });
        ::_exit(UserData::Instance && UserData::Instance->coin == 5 ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
