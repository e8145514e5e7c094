#pragma once
// The save file format of the player record: pretty-printed JSON, members in field order.

#include "core/UserData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserDataJson {
public:
    /// The record as the file holds it (members in field order, floats in shortest form); a
    /// UserDataWriter writes the same text faster when it writes again and again.
    [[nodiscard]] static std::string serialise(const UserData& record);
    /// Parses file text. Missing members keep their defaults, unknown ones are ignored, values
    /// out of range are brought into range and the lists are merged by name with the defaults;
    /// each such repair is named in `repairs` ("coin (out of range, clamped)").
    /// nullopt (with the reason in `error`) when the text is not a JSON object.
    [[nodiscard]] static std::optional<UserData> parse(std::string_view text, std::string* error = nullptr,
                                                       std::vector<std::string>* repairs = nullptr);

    /// The values of the record's int field `field` that the reader keeps as they are (it brings
    /// others into range); a list entry's counts are 0..UserData::kMaxCount.
    struct IntRange {
        int low;
        int high;
    };
    [[nodiscard]] static IntRange rangeOf(std::string_view field);

    /// Calls f(name, member) for every saved field, in file order.
    template <class Record, class F> static void forEachField(Record& r, F&& f);
};

template <class Record, class F> void UserDataJson::forEachField(Record& r, F&& f) {
    f("currentLevel", r.currentLevel);
    f("coin", r.coin);
    f("characterIndex", r.characterIndex);
    f("changeCharacterCount", r.changeCharacterCount);
    f("appRated", r.appRated);
    f("isMusicOn", r.isMusicOn);
    f("isVibrationOn", r.isVibrationOn);
    f("isAdRemoved", r.isAdRemoved);
    f("askedForVoice", r.askedForVoice);
    f("isVoiceRecording", r.isVoiceRecording);
    f("isTutorialFinish", r.isTutorialFinish);
    f("isDance1Unlock", r.isDance1Unlock);
    f("isDance2Unlock", r.isDance2Unlock);
    f("lastPlayTime", r.lastPlayTime);
    f("lastGameTime", r.lastGameTime);
    f("lastEatTime", r.lastEatTime);
    f("lastWashTime", r.lastWashTime);
    f("lastSleepTime", r.lastSleepTime);
    f("lastExerciseTime", r.lastExerciseTime);
    f("isSleeping", r.isSleeping);
    f("numOfPoisonDrank", r.numOfPoisonDrank);
    f("numOfFoodEaten", r.numOfFoodEaten);
    f("demonStage", r.demonStage);
    f("numOfFairyDrank", r.numOfFairyDrank);
    f("highestScoreFlappy", r.highestScoreFlappy);
    f("highestScoreJump", r.highestScoreJump);
    f("highestScoreTrain", r.highestScoreTrain);
    f("highestScoreHide", r.highestScoreHide);
    f("highestScoreRun", r.highestScoreRun);
    f("isGameRewardReceived", r.isGameRewardReceived);
    f("isEatingRewardReceived", r.isEatingRewardReceived);
    f("isWashRewardReceived", r.isWashRewardReceived);
    f("isSleepRewardReceived", r.isSleepRewardReceived);
    f("isExerciseRewardReceived", r.isExerciseRewardReceived);
    f("GameProgress", r.GameProgress);
    f("EatingProgress", r.EatingProgress);
    f("WashProgress", r.WashProgress);
    f("SleepProgress", r.SleepProgress);
    f("ExerciseProgress", r.ExerciseProgress);
    f("listFoods", r.listFoods);
    f("listDailyQuest", r.listDailyQuest);
}
