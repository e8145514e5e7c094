/*
 * Waits waitTime seconds in a coroutine begun at Start, then destroys the whole owning object.
 */
#include "pet/SelfDestroyBodyParts.h"

#include "platform/core/GameObject.h"

void SelfDestroyBodyParts::Start() { startRoutine(destroyAfterWait()); }

platform::Routine SelfDestroyBodyParts::destroyAfterWait() {
    co_await platform::WaitForSeconds(waitTime);
    platform::destroy(gameObject());
}
