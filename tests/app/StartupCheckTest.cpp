// What stops the game before it starts, with exit code 2 and one line that names the file, the
// reason and the fix: on stderr, and with a window also in a message box (a game started from
// the desktop's menu has no terminal). Nothing is created or changed on the way.
#include "app/GameApp.h"
#include "app/Options.h"
#include "platform/core/FrameHost.h"
#include "platform/storage/DataFolderLock.h"
#include "support/FileText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One situation that must stop the game. `name` becomes part of the test name, and `said` is a
// fragment that the message has to contain. `make` is a plain function pointer, so its lambdas
// cannot capture; whatever must outlive the call goes out through `keep`.
struct StartupCase {
    const char* name;
    // Builds the situation below `base` and gives the data folder; `keep` lives for the test.
    fs::path (*make)(const fs::path& base, std::shared_ptr<void>& keep);
    const char* said;
};

class StartupCheckTest : public testing::TestWithParam<StartupCase> {
protected:
    testsupport::TempDir dir;
};

TEST_P(StartupCheckTest, TheGameStopsBeforeItStartsAndSaysWhyOnce) {
    // Being local to the test body, this is released before the fixture's temporary folder is
    // removed.
    std::shared_ptr<void> keep;
    const fs::path data = GetParam().make(dir.path(), keep);
    // The situation is built once and used for both runs, so the second one also relies on the
    // first having left it as it was.
    for (const bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "window");
        Options options;
        options.headless = headless;
        // Should a check let the game through, it ends after one frame instead of running on.
        options.frames = 1;
        options.dataDir = data.string();
        std::vector<std::string> shown;
        testing::internal::CaptureStderr();
        // The second argument would create the window, so being called at all is a failure;
        // returning null then leaves no window to drive. The third stands in for the message box
        // and collects its texts.
        const int code = GameApp::run(
            options,
            [](platform::Engine&, std::string&) {
                ADD_FAILURE() << "a window opened before the checks";
                return std::unique_ptr<platform::FrameHost>();
            },
            [&shown](const std::string& message) { shown.push_back(message); });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
        if (headless) {
            EXPECT_TRUE(shown.empty()) << "headless prints only";
        } else {
            // Has to be an ASSERT, because the next line reads the first element.
            ASSERT_EQ(shown.size(), 1u);
            // The box shows the same sentence as stderr, without the program's name in front and
            // the line break behind.
            EXPECT_EQ("pawhouse: " + shown[0] + "\n", said);
        }
    }
    // "x" is the topmost folder that the two over-long cases would need. Creating the path step by
    // step before checking its length would leave it behind.
    EXPECT_FALSE(fs::exists(dir.path() / "x")) << "no folder was made on the way";
    std::error_code ec;
    // Uses the error code forms because in some cases `data` is a file or does not exist. The loop
    // is then skipped, where the throwing forms would end the test.
    for (fs::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec))
        EXPECT_EQ(it->path().filename().string().find("corrupt"), std::string::npos)
            << "set aside: " << it->path();
}

// Makes the data folder and lets `put` place something under the save's name, so a case differs
// only in what stands where the save belongs.
fs::path withSave(const fs::path& base, void (*put)(const fs::path& file)) {
    fs::create_directory(base / "data");
    put(base / "data" / "User.json");
    return base / "data";
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupCheckTest,
                         testing::Values(StartupCase{"SecondGame",
                                                     [](const fs::path& base, std::shared_ptr<void>& keep) {
                                                         auto lock =
                                                             std::make_shared<platform::DataFolderLock>();
                                                         // acquire gives back something that is false on
                                                         // success. The lock is taken by the test's own
                                                         // process, so the game, run in that same process,
                                                         // must be refused as well.
                                                         EXPECT_FALSE(lock->acquire(base));
                                                         // Shares ownership with the test body. Otherwise the
                                                         // lock object would be destroyed when this lambda
                                                         // returns, and the folder would be free again.
                                                         keep = lock;
                                                         return base;
                                                     },
                                                     "already running on the data folder"},
                                         StartupCase{"SaveIsAFifo",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         return withSave(base, [](const fs::path& f) {
                                                             // ASSERT_EQ needs a function that returns void,
                                                             // which this inner lambda is and the outer one is
                                                             // not. Reading the FIFO without a check would block,
                                                             // as nobody writes to it.
                                                             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
                                                         });
                                                     },
                                                     "User.json is a FIFO, not a file: move it away"},
                                         StartupCase{"SaveIsAFolder",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         return withSave(base, [](const fs::path& f) {
                                                             fs::create_directory(f);
                                                         });
                                                     },
                                                     "User.json is a folder"},
                                         StartupCase{"SaveIsADanglingLink",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         return withSave(base, [](const fs::path& f) {
                                                             // The target does not exist, so a check that follows
                                                             // the link would find nothing and take the folder
                                                             // for one without a save. The link itself has to be
                                                             // looked at.
                                                             fs::create_symlink("/nonexistent/save", f);
                                                         });
                                                     },
                                                     "it is a link to /nonexistent/save"},
                                         StartupCase{"DataFolderIsAFile",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         std::ofstream(base / "file") << "x";
                                                         return base / "file";
                                                     },
                                                     "Not a directory"},
                                         StartupCase{"DataFolderBelowAFile",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         // Here the file is a parent of the data folder
                                                         // instead of the folder itself, so the failure comes
                                                         // from a step on the way to it.
                                                         std::ofstream(base / "file") << "x";
                                                         return base / "file" / "sub";
                                                     },
                                                     "Not a directory"},
                                         StartupCase{"OverLongFolderName",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         // None of these folders exist. Only the last name,
                                                         // of 300 bytes, is over the 255 that common Linux
                                                         // file systems allow, and the message must give the
                                                         // length of that name.
                                                         fs::path deep = base / "x";
                                                         for (int i = 0; i < 20; ++i)
                                                             deep /= "level";
                                                         return deep / std::string(300, 'd');
                                                     },
                                                     "is 300 bytes long"},
                                         StartupCase{"OverLongPath",
                                                     [](const fs::path& base, std::shared_ptr<void>&) {
                                                         // The three names add up to 4400 bytes before the
                                                         // base is counted, which is more than the 4096 that
                                                         // Linux takes for a path.
                                                         return base / "x" / std::string(200, 'a') /
                                                                std::string(200, 'b') /
                                                                std::string(4000, 'c');
                                                     },
                                                     "too long"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the real program, in processes of its own -------------------------------------------------

struct ProgramRun {
    // Stays at -1 when the program could not be started through the shell or did not exit
    // normally, so it cannot be mistaken for a real exit code.
    int code = -1;
    std::string said; // stderr
};

// The order of the redirections matters: stderr is joined to the pipe first, and only then is
// stdout sent away. The other way round, both would end up in /dev/null. The arguments reach a
// shell as they are, so callers put quotes around paths.
ProgramRun runStartup(const std::string& args) {
    const std::string command =
        std::string("\"") + PAWHOUSE_BINARY_DIR + "/pawhouse\" " + args + " 2>&1 >/dev/null";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in pieces, which appending puts together again.
    // The loop ends when the program closes its stderr.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.said += buffer.data();
    // pclose waits for the program and gives a wait status, which the next line takes apart to get
    // the exit code.
    const int status = ::pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

using testsupport::readText;

TEST(DataFolderLockProcessTest, ASecondGameStopsWhileTheFirstPlaysAndAKilledOneLetsGo) {
    testsupport::TempDir dir;
    const std::string binary = std::string(PAWHOUSE_BINARY_DIR) + "/pawhouse";
    // Uses fork and exec instead of the helper above, since the test needs the process id and must
    // go on while the game is running.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    // The huge frame count keeps the game playing until it is killed. If exec fails, _exit ends
    // the copy at once, without running destructors; a normal return would let the child remove
    // the folder that the parent still uses.
    if (first == 0) {
        (void)!std::freopen("/dev/null", "w", stdout);
        (void)!std::freopen("/dev/null", "w", stderr);
        ::execl(binary.c_str(), "pawhouse", "--headless", "--frames", "100000000", "--data-dir",
                dir.path().c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const fs::path lockFile = dir.path() / platform::DataFolderLock::kFileName;
    bool holding = false;
    // Waits for up to 500 times 10 ms, about five seconds, for the lock file to hold the child's
    // id and a line break. The id from fork is the game's own, because exec keeps it.
    for (int i = 0; i < 500 && !holding; ++i) {
        holding = readText(lockFile) == std::to_string(first) + "\n";
        if (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(holding) << "the first game never took the folder";

    const ProgramRun second = runStartup("--headless --frames 1 --data-dir '" + dir.path().string() + "'");
    EXPECT_EQ(second.code, 2);
    EXPECT_NE(second.said.find("already running"), std::string::npos) << second.said;
    // The refusal has to name the process that holds the folder, so the player can find it.
    EXPECT_NE(second.said.find("process " + std::to_string(first)), std::string::npos) << second.said;
    EXPECT_EQ(std::count(second.said.begin(), second.said.end(), '\n'), 1) << second.said;

    ::kill(first, SIGKILL);
    int status = 0;
    // Reaping the first game makes sure that it is gone, and its hold on the folder with it,
    // before the third one starts. SIGKILL gave it no chance to tidy up, so the third game must
    // cope with whatever the lock file still says.
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    const ProgramRun third = runStartup("--headless --frames 1 --data-dir '" + dir.path().string() + "'");
    EXPECT_EQ(third.code, 0) << third.said;
    EXPECT_EQ(third.said.find("already running"), std::string::npos) << third.said;
}

// The case behind it all: one game started with sudo left a save only root can read.
TEST(ForeignSaveProcessTest, ASaveOfAnotherUserIsNamedWithItsOwnerAndLeftAsItIs) {
    // Changing owners and switching to another user both need root, so the test is skipped for
    // anyone else.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to play another user";
    testsupport::TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directory(data);
    // Written by root and then set to 0600, so the other user cannot read the save even though the
    // folder is about to become theirs.
    std::ofstream(data / "User.json") << "{\"coin\": 5000}\n";
    ::chmod((data / "User.json").c_str(), 0600);
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(data.c_str(), kNobody, kNobody), 0);
    // The enclosing folder is handed over as well, so the child can pass through it whatever its
    // mode, and the save itself is what stops the game.
    ASSERT_EQ(::chown(dir.path().c_str(), kNobody, kNobody), 0);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(pipeFds[1], 2);
        (void)!std::freopen("/dev/null", "w", stdout);
        // The group is changed first, because once the user is no longer root the call to setgid
        // would be refused. Codes 126 and 127 tell a failed switch and a failed exec apart from
        // the expected 2.
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(126);
        const std::string binary = std::string(PAWHOUSE_BINARY_DIR) + "/pawhouse";
        ::execl(binary.c_str(), "pawhouse", "--headless", "--frames", "1", "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The parent has just closed its own copy of the write end. With that copy open, the reads
    // below would never reach the end of the text, even after the child had gone.
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    // Waits only after the pipe has been read to its end, so the child can never be stuck on a
    // full pipe while the parent waits for it.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2) << said;
    EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    EXPECT_NE(said.find("belongs to root"), std::string::npos) << said;
    EXPECT_NE(said.find("sudo chown"), std::string::npos) << said;
    // This process is still root and can read the file, so it can compare the content that the
    // child had no access to.
    EXPECT_EQ(readText(data / "User.json"), "{\"coin\": 5000}\n");
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

} // namespace
