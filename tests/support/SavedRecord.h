#pragma once
// Writes the save file the game loads next: a first-run record changed by `tweak`.

#include "core/UserData.h"
#include "core/UserDataJson.h"

#include <fstream>
#include <functional>

namespace testsupport {

inline void saveRecord(const std::function<void(UserData&)>& tweak) {
    UserData record;
    if (tweak) tweak(record);
    std::ofstream(UserData::filePath()) << UserDataJson::serialise(record);
}

} // namespace testsupport
