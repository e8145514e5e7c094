/*
 * Lays a trail with one moving print: each step leaves a copy behind and carries the original to
 * the bot.
 */
#include "minigames/hideandseek/CreateDogFootPrintScript.h"

#include "platform/core/GameObject.h"

using platform::Vec3;

platform::Routine CreateDogFootPrintScript::createFootPrint() {
    for (;;) {
        co_await platform::WaitForSeconds(kStepTime);
        if (!FootPrint) co_return;
        platform::Transform& print = FootPrint->transform();
        // The copy comes before the move, because it must keep the previous step's place and
        // heading.
        platform::instantiate(*FootPrint, print.position(), print.rotation(), FootPrint->parent());
        const Vec3 bot = transform().position();
        print.setEulerAngles(Vec3(print.eulerAngles().x, transform().eulerAngles().y, 0.0f));
        print.setPosition(Vec3(bot.x + offset, kHeight, bot.z));
        // Successive prints lie at x +0.1, -0.1, +0.1 from the bot.
        offset = -offset;
    }
}

void CreateDogFootPrintScript::startCreateFootPrint() { startRoutine(createFootPrint()); }
