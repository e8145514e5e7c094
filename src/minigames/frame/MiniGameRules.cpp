/*
 * Finds a game's row by an exact, case-sensitive match on its scene name.
 */
#include "minigames/frame/MiniGameRules.h"

namespace MiniGames {

const MiniGameRules* byScene(std::string_view scene) {
    for (const MiniGameRules* rules : kAll)
        if (rules->scene == scene) return rules;
    return nullptr;
}

} // namespace MiniGames
