#pragma once
// The tags by which a mini-game's player tells what it touched. The scene builders put them on
// the tubes, gaps, crates, mines and coins; the players compare what they meet against the same.

class ContactTags {
public:
    /// Ends the run on contact.
    static constexpr const char* kObstacle = "Obstacle";
    /// Pays a point on contact (a flappy gap, a coin).
    static constexpr const char* kScore = "Score";
};
