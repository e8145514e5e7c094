/*
 * Turns the train's contacts into a crash or a point, with TrainScript::isDead closing the door on
 * both once the run is over.
 */
#include "minigames/train/TrainTriggerScript.h"

#include "core/AudioManager.h"
#include "core/UserData.h"
#include "minigames/frame/ContactTags.h"
#include "minigames/train/TrainScript.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

void TrainTriggerScript::OnTriggerEnter(platform::Collider& other) {
    if (!trainScript || TrainScript::isDead) return;
    platform::GameObject& thing = other.gameObject();
    if (thing.tag == ContactTags::kObstacle) {
        // The frame plays "ough" as the run ends.
        trainScript->StartEndGame();
        // From here the guard at the top drops further contacts, so a second obstacle cannot start
        // the end again.
        TrainScript::isDead = true;
        return;
    }
    if (thing.tag == ContactTags::kScore && thing.activeSelf()) {
        trainScript->score = UserData::addCount(trainScript->score, 1);
        // Hiding the coin makes the activeSelf() test fail, so touching it again adds nothing.
        thing.setActive(false);
        if (currentScoreText) currentScoreText->text = std::to_string(trainScript->score);
        if (AudioManager* audio = AudioManager::Instance.get()) audio->Play("point", false, 1.0f);
    }
}
