#include "scenes/SceneCatalog.h"

#include "platform/core/SceneManager.h"
#include "scenes/FlappyScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"

void SceneCatalog::registerAll() {
    platform::SceneManager::registerScene("Loading", &LoadingScene::build);
    platform::SceneManager::registerScene("Menu", &MenuScene::build);
    platform::SceneManager::registerScene("Flappy", &FlappyScene::build);
}
