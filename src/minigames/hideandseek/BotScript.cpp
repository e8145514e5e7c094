/*
 * Picks a bot's colour once, then drives it each frame of a running match down one of two paths,
 * free or caught, chosen by isDead. Both paths do their one-time work behind a flag and reapply
 * velocity, trigger and visibility every frame. The controller's class-wide status and role decide
 * whether the bot moves and whether its model is seen, and a capture is reported back by raising
 * the controller's count.
 */
#include "minigames/hideandseek/BotScript.h"

#include "minigames/hideandseek/CreateDogFootPrintScript.h"
#include "minigames/hideandseek/HideAndSeekController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <vector>

using platform::GameObject;
using platform::Random;
using platform::Vec3;

namespace {

GameObject* model(const platform::Component& c) { return c.gameObject().child(0); }
GameObject* marker(const platform::Component& c) { return c.gameObject().child(1); }

void playBotModel(GameObject* model, const char* state) {
    if (auto* animator = model ? model->getComponent<platform::Animator>() : nullptr) animator->play(state);
}

void setTrigger(const platform::Component& c, bool trigger) {
    if (auto* box = c.getComponent<platform::BoxCollider>()) box->setTrigger(trigger);
}

void setVelocity(const platform::Component& c, const Vec3& v) {
    if (auto* body = c.getComponent<platform::Rigidbody>()) body->setVelocity(v);
}

} // namespace

void BotScript::Start() {
    waitTime = Random::range(0.0f, 1.0f);
    currentAngle = Random::range(1.0f, 360.0f);
    GameObject* m = model(*this);
    playBotModel(m, "Idle");
    // Without a model the bot stays uncoloured, and the other bots ignore it when they choose.
    if (!m) return;
    colour_ = pickColour();
    coloured_ = true;
    for (std::size_t i = 2; i < m->childCount(); ++i)
        if (auto* renderer = m->child(i)->getComponent<platform::MeshRenderer>())
            if (const auto& material = renderer->material()) material->color = colour_;
}

platform::Color BotScript::pickColour() const {
    platform::Color colour(Random::value(), Random::value(), Random::value(), 1.0f);
    // The first draw counts too, so at most 64 are made. The last one is taken without a check,
    // which keeps the loop finite when no distinct colour turns up.
    for (int i = 1; i < kColourDraws && likeAnother(colour); ++i)
        colour = platform::Color(Random::value(), Random::value(), Random::value(), 1.0f);
    return colour;
}

bool BotScript::likeAnother(const platform::Color& colour) const {
    // The pack: the bots under the same parent, or among the scene's roots.
    std::vector<const GameObject*> pack;
    if (const GameObject* parent = gameObject().parent()) {
        for (std::size_t i = 0; i < parent->childCount(); ++i)
            pack.push_back(parent->child(i));
    } else if (const platform::Scene* scene = gameObject().scene()) {
        for (const auto& root : scene->roots())
            pack.push_back(root.get());
    }
    for (const GameObject* o : pack) {
        const BotScript* other = o->getComponent<BotScript>();
        // A bot that has not chosen yet still holds the default colour, which must not rule out a
        // draw.
        if (!other || other == this || !other->coloured_) continue;
        // Grey 0.5 against grey 0.7 differs by 0.2 in each channel, a distance of about 0.35, so
        // it is too close; grey 0.8 gives about 0.52 and passes.
        if (glm::length(platform::Vec3(colour) - platform::Vec3(other->colour_)) < kColourGap) return true;
    }
    return false;
}

void BotScript::Update() {
    if (!isMatchRunning(HideAndSeekController::currentStatus)) return;
    if (isDead)
        whileCaught();
    else
        whileFree();
}

void BotScript::whileCaught() {
    // This runs every frame after the capture, so the flag keeps one bot from being counted again
    // and ending the match early.
    if (!isDeadInit) {
        HideAndSeekController::numOfDeadPlayers += 1;
        setTrigger(*this, true);
        isDeadInit = true;
    }
    setVelocity(*this, Vec3(0.0f));
    GameObject* m = model(*this);
    // A seeking player's bots are hidden while free, so a caught one has to be shown again.
    if (HideAndSeekController::isSeeking && m) m->setActive(true);
    platform::setActive(marker(*this), true);
    playBotModel(m, "Idle");
}

void BotScript::whileFree() {
    if (!isInit) {
        if (auto* prints = getComponent<CreateDogFootPrintScript>()) prints->startCreateFootPrint();
        isInit = true;
    }
    platform::setActive(marker(*this), false);
    GameObject* m = model(*this);
    if (HideAndSeekController::isSeeking) {
        // Only the footprints give a bot away to a seeking player.
        setTrigger(*this, true);
        // Only the model is switched off; the bot's own object stays active, so it keeps moving
        // and leaving prints.
        platform::setActive(m, false);
    } else {
        setTrigger(*this, false);
        playBotModel(m, "Walk_Animation");
    }

    const float now = platform::Time::time();
    // changeDirectionTime starts at minus infinity, so the first free frame turns at once. After
    // that a turn of 1 to 45 degrees, always in the same sense, comes after each random wait of up
    // to a second.
    if (now > changeDirectionTime + waitTime) {
        waitTime = Random::range(0.0f, 1.0f);
        currentAngle += Random::range(1.0f, 45.0f);
        transform().setLocalEulerAngles(Vec3(0.0f, currentAngle, 0.0f));
        changeDirectionTime = now;
    }
    setVelocity(*this, transform().forward() * speed);

    const Vec3 p = transform().position();
    // Height is left alone; at x = 12.3 the bot is put back to 12.0, while a position within
    // bounds comes out unchanged.
    const Vec3 inside(std::clamp(p.x, kMinX, kMaxX), p.y, std::clamp(p.z, kMinZ, kMaxZ));
    // Only a real correction moves the body: a move teleports it in the physics world.
    if (inside != p) transform().setPosition(inside);
}
