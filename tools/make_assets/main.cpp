// make_assets: writes every sound clip, picture and configuration asset of the game into one
// folder, so the repository holds no binary files. Usage: make_assets <output folder>
#include "AdConfigWriter.h"
#include "AppConfigWriter.h"
#include "AppIcon.h"
#include "AssetWriter.h"
#include "FoodPictures.h"
#include "PictureTable.h"
#include "SoundBank.h"
#include "UiPictures.h"

#include <exception>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_assets <output folder>\n";
        return 2;
    }
    try {
        assetgen::AssetWriter writer(argv[1]);
        std::vector<assetgen::AssetJob> jobs = assetgen::soundJobs();
        for (auto* table : {&assetgen::foodPictures, &assetgen::uiPictures}) {
            std::vector<assetgen::AssetJob> pictures = assetgen::pictureJobs(table());
            jobs.insert(jobs.end(), pictures.begin(), pictures.end());
        }
        std::vector<assetgen::AssetJob> icons = assetgen::desktopIconJobs();
        jobs.insert(jobs.end(), icons.begin(), icons.end());
        jobs.push_back(assetgen::AdConfigWriter::job());
        jobs.push_back(assetgen::AppConfigWriter::job());
        assetgen::runJobs(jobs, writer);
    } catch (const std::exception& error) {
        std::cerr << "make_assets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
