#pragma once
// The controller that lives for the whole process: loads the record, applies the wall-clock
// decay of the five needs, and pays the play need and coins when a mini-game ends.

#include "core/UserData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameControllerScript : public platform::Component {
public:
    /// The candidate record handed to UserData::Init at start.
    UserData userData;
    // Decay periods in minutes, fixed at construction.
    int reduceGameTime = 15;
    int reduceEatTime = 20;
    int reduceWashTime = 5;
    int reduceSleepTime = 20;
    int reduceExerciseTime = 5;

    /// The single controller; empty until the first one wakes.
    static inline platform::Ref<GameControllerScript> Instance;
    /// True while the home camera is to travel to the mini-game chooser view.
    static inline bool moveCamera = false;
    /// False until the chooser panel was shown or hidden once after the last change of moveCamera.
    static inline bool isCameraInit = false;

    void Awake() override;

    /// Applies the decay to all five needs; saves once per need that decays.
    void checkTime();
    /// A mini-game paid `score` coins: play rises by a tenth of it, and the coins are added.
    void changeGameProgress(int score);
};
