#pragma once
// Every scene of the game by name.

class SceneCatalog {
public:
    /// The scene the program starts with.
    static constexpr const char* kFirstScene = "Loading";
    /// Registers each scene's builder with the current engine.
    static void registerAll();
};
