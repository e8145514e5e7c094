#pragma once
// A mark on the current record, to tell later whether a save has replaced it. A raw pointer cannot
// tell: after two saves the allocator may hand the first record's memory to the newest one. The
// mark holds on to that memory without owning the record, so no later record can take its place
// and the save still sees the record held by no one.

#include "core/UserData.h"

#include <memory>

namespace testsupport {

class RecordMark {
public:
    RecordMark() : seen_(UserData::Instance) {}

    /// True when a save has replaced the record since the mark was made.
    [[nodiscard]] bool replaced() const { return seen_.lock() != UserData::Instance; }

private:
    std::weak_ptr<UserData> seen_;
};

} // namespace testsupport
