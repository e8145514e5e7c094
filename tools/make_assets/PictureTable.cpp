/*
 * Turns a table of pictures into jobs that draw and encode only when they are run.
 */
#include "PictureTable.h"

#include "Encoders.h"

#include <string>

namespace assetgen {

std::vector<AssetJob> pictureJobs(std::span<const PictureEntry> table) {
    std::vector<AssetJob> jobs;
    for (const PictureEntry& entry : table)
        jobs.push_back({std::string(entry.path) + ".png", [entry] {
                            // The entry is captured by copy, so the job does not need the table to
                            // stay alive.
                            Canvas canvas(entry.width, entry.height);
                            entry.draw(canvas);
                            return encodePng(canvas.rgba(), entry.width, entry.height);
                        }});
    return jobs;
}

} // namespace assetgen
