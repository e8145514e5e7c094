/*
 * Wires the home screen's mini-game buttons and carries out the choice made with them. Opening and
 * closing only set the camera flags shared through GameControllerScript and switch the home
 * buttons off or on; the panel itself is shown or hidden by whoever calls displayChooseGamePanel.
 * A choice passes two checks before it completes the quest, requests the scene and reports the
 * count event.
 */
#include "home/GamePanelScript.h"

#include "ads/AdMgr.h"
#include "core/GameControllerScript.h"
#include "core/UserData.h"
#include "home/UIScript.h"
#include "minigames/frame/MiniGameRules.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"

#include <cstdio>
#include <string>

using platform::ifAlive;

void GamePanelScript::Start() {
    // The first chooser to start keeps the registration while it is alive; a later one leaves it
    // alone.
    if (!Instance) Instance = this;
    const std::pair<platform::Button*, const MiniGameRules*> games[] = {
        {FlappyButton, &MiniGames::kFlappy},
        {TrainButton, &MiniGames::kTrain},
        {JumpButton, &MiniGames::kJump},
        {HideAndSeekButton, &MiniGames::kHideAndSeek},
        {RunButton, &MiniGames::kRunner}};
    for (const auto& [button, game] : games) {
        if (!button) continue;
        // Captures the pointer to the game's rules by value, since the loop variables are gone by
        // the time of a click.
        button->onClick.addListener(
            ifAlive(this, [rules = game](GamePanelScript& chooser) { chooser.chooseGame(*rules); }));
    }
    if (CloseButton) CloseButton->onClick.addListener(ifAlive(this, &GamePanelScript::onClose));
    if (PlayGamesButton) PlayGamesButton->onClick.addListener(ifAlive(this, &GamePanelScript::onOpen));
}

void GamePanelScript::displayChooseGamePanel(bool status) { setActive(ChooseGamePanel, status); }

void GamePanelScript::setDailyQuestStatus() {
    UserData::UpdateUserData([] { UserData::Instance->completeQuest(Quest::PlayMiniGameOnce); });
}

void GamePanelScript::onOpen() {
    GameControllerScript::isCameraInit = false;
    GameControllerScript::moveCamera = true;
    if (UIScript::Instance) UIScript::Instance->SetButtonsStatus(false);
}

void GamePanelScript::onClose() {
    GameControllerScript::isCameraInit = false;
    GameControllerScript::moveCamera = false;
    if (UIScript::Instance) UIScript::Instance->SetButtonsStatus(true);
}

void GamePanelScript::chooseGame(const MiniGameRules& game) {
    // Both checks come before any side effect, so a refused choice completes no quest and sends no
    // event.
    const std::string scene(game.scene);
    // A second choice before the first load took effect would replace it: the first one stands.
    if (platform::Engine::current().scenes().hasPendingLoad()) return;
    // A game this build does not have: stay with the chooser open, nothing recorded.
    if (!platform::SceneManager::hasScene(scene)) {
        std::fprintf(stderr, "mini-game scene \"%s\" is not available; staying home\n", scene.c_str());
        return;
    }
    setDailyQuestStatus();
    platform::SceneManager::loadScene(scene);
    if (AdMgr::Instance) AdMgr::Instance->FireEvent(std::string(game.countEvent));
    // The flag is static and outlives this scene, so it is cleared here as onClose would have
    // done.
    GameControllerScript::moveCamera = false;
}
