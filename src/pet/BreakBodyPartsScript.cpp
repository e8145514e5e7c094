/*
 * Throws a burst by copying randomly picked children, moving each copy to the given point and
 * pushing it in a random direction. Other classes, such as TrainScript, reach it through Instance.
 */
#include "pet/BreakBodyPartsScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/random/Random.h"

void BreakBodyPartsScript::Start() {
    if (!Instance) Instance = this;
}

void BreakBodyPartsScript::OnDestroy() { Instance.reset(); }

void BreakBodyPartsScript::explodeBodyParts(const platform::Vec3& explodePosition, int amount) {
    for (int i = 0; i < amount; ++i) {
        // Counted afresh for each piece because every copy adds a child: with 3 templates the
        // second pick is among 4.
        const int count = static_cast<int>(gameObject().childCount());
        if (count == 0) return; // nothing to copy
        // Copies join the same parent, so a later pick may copy an earlier copy.
        const platform::GameObject* original =
            gameObject().child(static_cast<std::size_t>(platform::Random::range(0, count)));
        platform::GameObject& piece = platform::instantiate(*original, &gameObject());
        piece.transform().setPosition(explodePosition);
        // Lets the piece show even where its template is kept inactive.
        piece.setActive(true);
        const float x = platform::Random::range(-1.0f, 1.0f);
        const float y = platform::Random::range(-1.0f, 1.0f);
        const float z = platform::Random::range(-1.0f, 1.0f);
        if (auto* body = piece.getComponent<platform::Rigidbody>())
            body->addForce(platform::Vec3(x, y, z) * 10.0f);
    }
}
