#pragma once
// The home screen's entrance to the mini-games: the play button flies the camera to the
// chooser, the chooser's buttons start a game, its close button flies back.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

struct MiniGameRules;

namespace platform {
class Button;
}

class GamePanelScript : public platform::Component {
public:
    // --- scene data -------------------------------------------------------------------
    platform::Button* FlappyButton = nullptr;
    platform::Button* TrainButton = nullptr;
    platform::Button* JumpButton = nullptr;
    platform::Button* HideAndSeekButton = nullptr;
    platform::Button* RunButton = nullptr;
    platform::Button* CloseButton = nullptr;
    platform::Button* PlayGamesButton = nullptr;
    platform::GameObject* ChooseGamePanel = nullptr;

    /// The registered chooser; the menu camera waits for it.
    static inline platform::Ref<GamePanelScript> Instance;

    void Start() override;

    /// Shows or hides the chooser panel.
    void displayChooseGamePanel(bool status);
    /// Completes the daily quest "Play mini game once"; saves even when it was done already.
    void setDailyQuestStatus();
    /// Starts a game: the quest, its scene, its count event, and the camera back home.
    void chooseGame(const MiniGameRules& game);

private:
    void onOpen();
    void onClose();
};
