// The flappy game in the real program: a headless run with timed taps scores, ends, and claims.

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two quick taps climb to the height of the first tube's gap (seed 7 puts it at 1.9), then a tap
// every 32 frames holds the pet there until that tube has passed; the next tube ends the run.
std::string flappyScript() {
    std::ostringstream s;
    s << "1 load Flappy\n10 tap 540 900\n30 tap 540 900\n";
    for (int frame = 62; frame <= 330; frame += 32)
        s << frame << " tap 540 900\n";
    s << "440 inspect currentScoreText\n440 inspect EndPanel\n450 click claimButton\n470 dump\n";
    return s.str();
}

std::vector<nlohmann::json> jsonLines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{') out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(FlappyScriptTest, TapsOnTimeScoreAndTheClaimPaysAtHome) {
    const fs::path program = fs::path(PAWHOUSE_BINARY_DIR) / "pawhouse";
    ASSERT_TRUE(fs::exists(program)) << "build the pawhouse program first";
    testsupport::TempDir scratch;
    const fs::path script = scratch.path() / "flappy.txt";
    std::ofstream(script) << flappyScript();
    const fs::path out = scratch.path() / "out.txt";
    const std::string command = program.string() + " --headless --seed 7 --data-dir " +
                                (scratch.path() / "data").string() + " --script " + script.string() + " > " +
                                out.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<nlohmann::json> lines = jsonLines(out);
    ASSERT_EQ(lines.size(), 3u);
    const int score = std::stoi(lines[0]["text"].get<std::string>());
    EXPECT_GE(score, 1);
    EXPECT_TRUE(lines[1]["active"].get<bool>()) << "the end panel is open";
    const nlohmann::json& dump = lines[2];
    EXPECT_EQ(dump["scene"], "Menu");
    EXPECT_EQ(dump["user"]["coin"], 2 * score);
    EXPECT_EQ(dump["user"]["highestScoreFlappy"], score);
    bool playTime = false;
    for (const auto& e : dump["events"])
        playTime = playTime || e.get<std::string>().rfind("Flappy_PlayTime ", 0) == 0;
    EXPECT_TRUE(playTime);
}

} // namespace
