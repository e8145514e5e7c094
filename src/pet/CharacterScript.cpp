/*
 * Chooses the pet's pose each frame from the saved sleep state and a set of static flags, and pays
 * a reward when a need fills up. The flags are shared by both skins and are also cleared by
 * CharacterAnimatorScript, whereas the eyes, dirt spots and reward marks belong to each component.
 * Start marks the rewards already paid before Update can look for new ones. A move begins in
 * startMove and goes on until the isMoving flag is cleared by an animation event. Without UserData
 * the pet counts as awake, clean and in its normal form.
 */
#include "pet/CharacterScript.h"

#include "ads/AdMgr.h"
#include "core/AudioManager.h"
#include "core/NeedTable.h"
#include "core/UserData.h"
#include "pet/CharacterAnimatorScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>

using platform::GameObject;
using platform::Transform;
using platform::Vec3;

namespace {

const Vec3 kEyeRest{0.0f, 180.0f, 0.0f};
const Vec3 kToiletSeat{-4.0f, 0.3f, 1.25f};
const Vec3 kToiletFacing{0.0f, -90.0f, 0.0f};
// A need counts as full from 0.99 up, both when Start marks old rewards and when checkProgress
// pays new ones.
constexpr float kFull = 0.99f;
constexpr float kEyeTurnRate = 15.0f; // radians per second

void setUniformScale(Transform* transform, float scale) {
    if (transform) transform->setLocalScale(Vec3(scale));
}

// Turns `current` toward `target` by at most maxRadians, keeping the length of `current`.
Vec3 rotateTowards(const Vec3& current, const Vec3& target, float maxRadians) {
    const float length = glm::length(current);
    const float targetLength = glm::length(target);
    // A zero vector has no direction, and dividing by its length would spread NaN into the eye's
    // rotation.
    if (length == 0.0f || targetLength == 0.0f) return current;
    const Vec3 from = current / length;
    const Vec3 to = target / targetLength;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians) return to * length;
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < platform::kEpsilon) {
        // Opposite directions: any axis across `from` will do.
        axis = glm::cross(from, std::abs(from.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0));
    }
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * from * length;
}

void stopSound(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(name);
}

void playSound(const std::string& name) {
    if (AudioManager::Instance) AudioManager::Instance->Play(name, false, 1.0f);
}

} // namespace

// --- lifecycle -----------------------------------------------------------------------------

void CharacterScript::Start() {
    // The upper bound is excluded, so this gives 0 or 1.
    randomAnimation = platform::Random::range(0, 2);
    displaySleepEyes(true);
    showSleepEyes(UserData::Instance && UserData::Instance->isSleeping);
    resetEyes();
    if (UserData::Instance) {
        const UserData& data = *UserData::Instance;
        // Only a need that is full and already paid is marked. One that is full but unpaid stays
        // open, and the first checkProgress pays it.
        for (const NeedRow& row : NeedTable::kRows)
            if (data.need(row.need) >= kFull && data.*row.rewardFlag) progressInit(row.need) = true;
    }
    const int stage = UserData::Instance ? UserData::Instance->demonStage : 0;
    SetDemonStage(stage);
    checkWashProgress();
    if (ReviveButton) {
        // Both skins share the one button: only the active pet answers, so a press asks for one ad.
        ReviveButton->onClick.addListener(platform::ifAlive(this, [](CharacterScript& pet) {
            if (!Instance || &pet == Instance.get()) pet.onRevive();
        }));
    }
    playTheme(stage);
}

void CharacterScript::Update() {
    const bool sleeping = UserData::Instance && UserData::Instance->isSleeping;
    // isLooking is left out on purpose: looking happens inside this branch, and testing it here
    // would stop lookAtMouse from ever seeing the release.
    if (!sleeping && !CharacterAnimatorScript::isMoving && !isToilet && !isTransforming && !isEating) {
        // Brings the pet back from the toilet seat, which is set further down, on the first idle
        // frame.
        transform().setPosition(Vec3(0.0f));
        transform().setEulerAngles(Vec3(0.0f));
        lookAtMouse();
        checkProgress();
        return;
    }
    // The order is the priority: sleep wins over a move, and a move over the toilet.
    if (sleeping) {
        playState(randomAnimation == 1 ? "6_Sleep_Animation_2" : "5_Sleep_Animation_1");
    } else if (CharacterAnimatorScript::isMoving) {
        playState(danceAnimation);
    } else if (isToilet) {
        transform().setPosition(kToiletSeat);
        transform().setEulerAngles(kToiletFacing);
        playState("9_Wc_Animation");
    }
    // Transforming or eating: the clip started by the room runs on its own.
    checkProgress();
}

// --- eyes and props ------------------------------------------------------------------------

void CharacterScript::displaySleepEyes(bool status) {
    setActive(SleepEye1, status);
    setActive(SleepEye2, status);
    setActive(Eye1, !status);
    setActive(Eye2, !status);
}

void CharacterScript::showSleepEyes(bool status) {
    const std::shared_ptr<platform::Material>& look = status ? sleepEye : normalMaterial;
    for (GameObject* eye : {SleepEye1, SleepEye2})
        if (eye)
            if (auto* renderer = eye->getComponent<platform::MeshRenderer>()) renderer->setMaterial(look);
}

void CharacterScript::resetEyes() {
    ResetEye(Eye1);
    ResetEye(Eye2);
}

void CharacterScript::ResetEye(Transform* eye) {
    if (eye) eye->setLocalEulerAngles(kEyeRest);
}

void CharacterScript::setLiftStatus(bool status) {
    setActive(Lift, status);
    setActive(Lift1, status);
}

void CharacterScript::lookAtMouse() {
    const platform::Camera* camera = platform::Camera::main();
    // Stays empty when there is no main camera or the ray misses the pet's layer.
    std::optional<platform::RaycastHit> hit;
    if (camera)
        hit = platform::Physics::raycast(camera->screenPointToRay(platform::Input::mousePosition()),
                                         platform::Physics::kInfinity, layer);
    if (hit) {
        // Only a press that lands on the pet swaps in the tracking eyes and marks it as being
        // looked at.
        if (platform::Input::getMouseButtonDown(0)) {
            isLooking = true;
            playState("1_ldle_Animation");
            displaySleepEyes(false);
        }
        if (platform::Input::getMouseButton(0) && LookAtTarget) {
            // Takes x and y from the touch and keeps the target's own depth. If the finger slides
            // off the pet, the target stays at the last point hit.
            LookAtTarget->setPosition(Vec3(hit->point.x, hit->point.y, LookAtTarget->position().z));
            RotateEye(Eye1, LookAtTarget);
            RotateEye(Eye2, LookAtTarget);
        }
    }
    // Outside the hit test, so lifting the finger beside the pet still ends the look; otherwise
    // isLooking would keep the pet busy.
    if (platform::Input::getMouseButtonUp(0)) {
        displaySleepEyes(true);
        playState("1_ldle_Animation");
        // x = 0 and y = 0 is the rest mark that RotateEye tests for.
        if (LookAtTarget) LookAtTarget->setPosition(Vec3(0.0f, 0.0f, LookAtTarget->position().z));
        resetEyes();
        isLooking = false;
    }
}

void CharacterScript::RotateEye(Transform* eye, Transform* Target) {
    if (!eye || !Target) return;
    if (LookAtTarget) {
        const Vec3 rest = LookAtTarget->position();
        // Exact comparison works because the release writes literal zeros.
        if (rest.x == 0.0f && rest.y == 0.0f) {
            eye->setLocalEulerAngles(kEyeRest);
            return;
        }
    }
    const Vec3 toTarget = Target->position() - eye->position();
    // Limits the turn per frame: at 60 frames per second 15 / 60 = 0.25 radians, about 14 degrees,
    // so the eyes glide to the finger instead of snapping.
    const Vec3 look = rotateTowards(eye->forward(), toTarget, kEyeTurnRate * platform::Time::deltaTime());
    eye->setRotation(platform::lookRotation(look, Vec3(0.0f, 1.0f, 0.0f)));
}

// --- needs, dirt, weight -------------------------------------------------------------------

void CharacterScript::checkProgress() {
    for (const NeedRow& row : NeedTable::kRows) {
        // Every save replaces the record, so each need reads it afresh.
        bool& settled = progressInit(row.need);
        // A settled need is skipped even if it drops and fills again, so this component pays it
        // once.
        if (!UserData::Instance || settled) continue;
        if (UserData::Instance->need(row.need) < kFull) continue;
        UserData::UpdateUserData([&row] {
            UserData& data = *UserData::Instance;
            data.coin = UserData::addCount(data.coin, row.coins);
            data.*row.rewardFlag = true;
            data.completeQuest(row.maximizeQuest);
        });
        PlayParticle();
        settled = true;
    }
}

void CharacterScript::checkProgressForQuest(int index) {
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. Indexes outside the quest list are ignored.
    if (!UserData::Instance || index < 0 || static_cast<std::size_t>(index) >= kQuestCount) return;
    UserData::Instance->completeQuest(static_cast<Quest>(index));
}

bool& CharacterScript::progressInit(Need need) {
    // The entries must follow the order of kAllNeeds. The assertion below catches a wrong count
    // but not two swapped flags, which would settle the wrong need.
    static constexpr bool CharacterScript::*kFlags[] = {
        &CharacterScript::isGameProgressInit, &CharacterScript::isEatingProgressInit,
        &CharacterScript::isWashProgressInit, &CharacterScript::isSleepProgressInit,
        &CharacterScript::isExerciseProgressInit};
    static_assert(std::size(kFlags) == kAllNeeds.size(), "one flag per need, in need order");
    return this->*kFlags[indexOf(need)];
}

void CharacterScript::checkWashProgress() {
    // Uses at most the first five spots and copes with a shorter list. All of them are hidden
    // first, so spots from a dirtier state do not linger.
    const std::size_t spots = std::min<std::size_t>(5, Dirts.size());
    for (std::size_t i = 0; i < spots; ++i)
        setActive(Dirts[i], false);
    const float wash = UserData::Instance ? UserData::Instance->WashProgress : 1.0f;
    // Single precision on purpose: 0.3 must give 3.5 (and so four spots), not 3.4999...
    const float dirt = 1.0f - wash;
    const float scaled = dirt * 10.0f;
    const float half = scaled * 0.5f;
    // Each 0.2 of lost cleanliness is worth one spot, and halves go to the even number: 0.5 gives
    // 2.5 and so two spots, 0.3 gives 3.5 and so four.
    const double rounded = platform::roundToEven(static_cast<double>(half));
    // Cleanliness above 1 makes the value negative, which must not be cast to an unsigned type;
    // the minimum keeps the loop below inside the list.
    const std::size_t shown = rounded <= 0.0 ? 0 : std::min(spots, static_cast<std::size_t>(rounded));
    for (std::size_t i = 0; i < shown; ++i)
        setActive(Dirts[i], true);
    setActive(FlyParticle, wash <= 0.5f);
}

void CharacterScript::setArmSize() {
    const float n = UserData::Instance ? static_cast<float>(UserData::Instance->numOfFoodEaten) : 0.0f;
    // The hip shrinks while its first three children grow, and those children also inherit the
    // hip's scale. With 20 foods the hip is 0.8 and each child 1.4, a net 1.12, and the arms are
    // 1.2.
    setUniformScale(Hip, 1.0f - n / 100.0f);
    if (Hip)
        for (std::size_t i = 0; i < std::min<std::size_t>(3, Hip->childCount()); ++i)
            setUniformScale(Hip->getChild(i), 2.0f * n / 100.0f + 1.0f);
    setUniformScale(RightArm, n / 100.0f + 1.0f);
    setUniformScale(LeftArm, n / 100.0f + 1.0f);
}

// --- moves ---------------------------------------------------------------------------------

void CharacterScript::Dance(const std::string& danceName) { startMove(Move::Dance, danceName); }
void CharacterScript::moveLeft() { startMove(Move::Left, {}); }
void CharacterScript::moveMiddle() { startMove(Move::Middle, {}); }
void CharacterScript::moveRight() { startMove(Move::Right, {}); }

void CharacterScript::startMove(Move move, const std::string& danceName) {
    // Needed for the lift above all: it starts no dance sound of its own, so one from an earlier
    // dance would play on.
    stopSound("Dance");
    // The start steps run now and once more when an interstitial closes (or at once, inside
    // the call, when none is shown).
    if (AdMgr::Instance)
        AdMgr::Instance->OnInterstitialView(platform::ifAlive(
            this, [move, danceName](CharacterScript& pet) { pet.runMoveStart(move, danceName); }));
    runMoveStart(move, danceName);
    // Dance and moveLeft share the first counter.
    if (AdMgr::Instance)
        AdMgr::Instance->FireEvent(move == Move::Middle  ? "Dance2_Count"
                                   : move == Move::Right ? "Dance3_Count"
                                                         : "Dance1_Count");
}

// Can run twice for one move, so its steps set values rather than toggle them. For the lift the
// second run draws again and may pick the other clip.
void CharacterScript::runMoveStart(Move move, const std::string& danceName) {
    // From the next frame Update plays danceAnimation for as long as this stays set.
    CharacterAnimatorScript::isMoving = true;
    displaySleepEyes(true);
    // Also hides the props left over from a lift when another move follows it.
    setLiftStatus(move == Move::Middle);
    switch (move) {
    case Move::Dance:
        danceAnimation = danceName;
        break;
    case Move::Left:
        danceAnimation = "10_Dance_Animation";
        break;
    case Move::Middle:
        danceAnimation = platform::Random::range(0, 2) == 0 ? "Lift_Animation" : "Lift_Animation_0";
        break;
    case Move::Right:
        danceAnimation = "11_Dance_Animation_1";
        break;
    }
    if (move != Move::Middle) playSound("Dance");
}

void CharacterScript::PlayParticle() {
    if (Particle) Particle->play();
}

bool CharacterScript::isCharacterBusy() const {
    // The same five states that keep Update out of its idle branch, plus a finger held on the pet.
    const bool sleeping = UserData::Instance && UserData::Instance->isSleeping;
    return sleeping || CharacterAnimatorScript::isMoving || isToilet || isTransforming || isEating ||
           isLooking;
}

void CharacterScript::playState(const std::string& state) {
    // The empty check covers danceAnimation, which has no text until the first move sets it.
    if (CharacterAnimator && !state.empty()) CharacterAnimator->play(state);
}
