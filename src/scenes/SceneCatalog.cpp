/*
 * Hands the scene manager seven pairs of a name and a builder's address, calling none of the
 * builders itself. The name "Loading" has to match SceneCatalog::kFirstScene, the scene the
 * program starts with, so change the two together.
 */
#include "scenes/SceneCatalog.h"

#include "platform/core/SceneManager.h"
#include "scenes/FlappyScene.h"
#include "scenes/HideAndSeekScene.h"
#include "scenes/JumpScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/RunScene.h"
#include "scenes/TrainScene.h"

void SceneCatalog::registerAll() {
    platform::SceneManager::registerScene("Loading", &LoadingScene::build);
    platform::SceneManager::registerScene("Menu", &MenuScene::build);
    platform::SceneManager::registerScene("Flappy", &FlappyScene::build);
    platform::SceneManager::registerScene("Jump", &JumpScene::build);
    platform::SceneManager::registerScene("Run", &RunScene::build);
    platform::SceneManager::registerScene("Train", &TrainScene::build);
    platform::SceneManager::registerScene("HideAndSeek", &HideAndSeekScene::build);
}
