/*
 * Copies the record's coin count to the label; shown_ starts at -1, so a balance of 0 is still
 * written.
 */
#include "home/CoinCounterScript.h"

#include "core/UserData.h"
#include "platform/ui/Text.h"

#include <string>

void CoinCounterScript::Start() { LateUpdate(); }

void CoinCounterScript::LateUpdate() {
    if (!coinText || !UserData::Instance) return;
    const long coins = UserData::Instance->coin;
    if (coins == shown_) return;
    shown_ = coins;
    coinText->text = std::to_string(coins);
}
