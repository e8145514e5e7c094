/*
 * Each floor segment fills itself with items when first enabled, then every frame checks whether
 * to spawn its successor, moves, and destroys itself once it is behind. The speed is class-wide,
 * so the step a new segment adds also moves the segments already on the floor faster.
 */
#include "minigames/runner/RunFloorScript.h"

#include "minigames/runner/RunnerScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/random/Random.h"

using platform::Random;
using platform::Vec3;

// Leaves isRunFloorInit and placed_ at false. If they were copied, a copy of a used segment would
// stay without items and without a successor.
RunFloorScript::RunFloorScript(const RunFloorScript& other)
    : Component(other), RunFloor(other.RunFloor), Obstacle(other.Obstacle), Coin(other.Coin) {}

void RunFloorScript::OnEnable() {
    if (placed_) return;
    placed_ = true;
    speed += kSpeedStep;
    if (Obstacle) {
        for (int k = 0; k < kObstacles; ++k) {
            platform::GameObject& o = platform::instantiate(*Obstacle, &gameObject());
            const int x = Random::range(-4, 4);
            // The distance is multiplied by k, so obstacle 0 sits at the segment's start and
            // obstacle 2 with d = 20 at 40.
            const int d = Random::range(15, 45);
            o.transform().setLocalPosition(
                Vec3(static_cast<float>(x), kItemHeight, static_cast<float>(d * k)));
        }
    }
    if (Coin) {
        for (int k = 0; k < kCoins; ++k) {
            platform::GameObject& c = platform::instantiate(*Coin, &gameObject());
            const int x = Random::range(-4, 4);
            c.transform().setLocalPosition(
                Vec3(static_cast<float>(x), kItemHeight, kCoinSpacing * static_cast<float>(k)));
        }
    }
}

void RunFloorScript::Update() {
    const float z = transform().position().z;
    // z stays at or below 0 for many frames, so the flag limits the segment to one successor.
    if (!isRunFloorInit && z <= 0.0f && !RunnerScript::isDead && RunFloor) {
        platform::instantiate(*RunFloor, Vec3(0.0f, 0.0f, kLength), platform::Quat(1, 0, 0, 0), nullptr);
        isRunFloorInit = true;
    }
    if (RunnerScript::gameStart && !RunnerScript::isDead)
        transform().translate(Vec3(0.0f, 0.0f, -speed * platform::Time::deltaTime()));
    if (transform().position().z <= -kLength) platform::destroy(gameObject());
}
