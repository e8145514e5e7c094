#pragma once
// The whole persistent state of the game, saved whole to User.json at every change.

#include "core/DailyQuestData.h"
#include "core/FoodData.h"
#include "core/Need.h"
#include "core/Quest.h"
#include "core/UserDataWriter.h"
#include "platform/storage/RepeatedFailure.h"
#include "platform/storage/Storage.h"

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UserData {
public:
    /// A record with the first-run values; the six stamps read the clock now.
    UserData();

    // --- the saved fields, in file order -------------------------------------------------
    int currentLevel = 1;
    int coin = 0;
    int characterIndex = 0;
    int changeCharacterCount = 0;
    bool appRated = false;
    bool isMusicOn = true;
    bool isVibrationOn = true;
    bool isAdRemoved = false;
    bool askedForVoice = false;
    bool isVoiceRecording = false;
    bool isTutorialFinish = false;
    bool isDance1Unlock = false;
    bool isDance2Unlock = false;
    std::string lastPlayTime;
    std::string lastGameTime;
    std::string lastEatTime;
    std::string lastWashTime;
    std::string lastSleepTime;
    std::string lastExerciseTime;
    bool isSleeping = false;
    int numOfPoisonDrank = 0;
    int numOfFoodEaten = 0;
    int demonStage = 0;
    int numOfFairyDrank = 0;
    int highestScoreFlappy = 0;
    int highestScoreJump = 0;
    int highestScoreTrain = 0;
    int highestScoreHide = 0;
    int highestScoreRun = 0;
    bool isGameRewardReceived = false;
    bool isEatingRewardReceived = false;
    bool isWashRewardReceived = false;
    bool isSleepRewardReceived = false;
    bool isExerciseRewardReceived = false;
    float GameProgress = 0.0f;
    float EatingProgress = 0.0f;
    float WashProgress = 0.0f;
    float SleepProgress = 0.0f;
    float ExerciseProgress = 0.0f;
    std::vector<FoodData> listFoods;
    std::vector<DailyQuestData> listDailyQuest;

    /// The current record; replaced by a fresh object at every save.
    static inline std::shared_ptr<UserData> Instance;

    // --- the five needs, always written through these (they clamp to 0..1) --------------
    [[nodiscard]] float gameProgress() const { return GameProgress; }
    void gameProgress(float value) { assignNeed(GameProgress, value); }
    [[nodiscard]] float eatingProgress() const { return EatingProgress; }
    void eatingProgress(float value) { assignNeed(EatingProgress, value); }
    [[nodiscard]] float washProgress() const { return WashProgress; }
    void washProgress(float value) { assignNeed(WashProgress, value); }
    [[nodiscard]] float sleepProgress() const { return SleepProgress; }
    void sleepProgress(float value) { assignNeed(SleepProgress, value); }
    [[nodiscard]] float exerciseProgress() const { return ExerciseProgress; }
    void exerciseProgress(float value) { assignNeed(ExerciseProgress, value); }

    // --- what caring for the pet does to the record ----------------------------------------
    /// The need's value, as its property reads it.
    [[nodiscard]] float need(Need need) const;
    /// Adds `amount` through the need's property (a negative amount is the decay) and stamps
    /// the need now, so that its decay counts from here.
    void raiseNeed(Need need, float amount);
    /// Marks the quest completed; a record whose list lacks it is left as it is.
    void completeQuest(Quest quest);
    // --- counts: coins, stock, rewards, scores --------------------------------------------
    /// The largest count the save file accepts.
    static constexpr int kMaxCount = std::numeric_limits<int>::max();
    /// `count` + `gain` × `times`, held within 0..kMaxCount: a gain never wraps.
    [[nodiscard]] static int addCount(int count, int gain, int times = 1);

    // --- loading and saving ----------------------------------------------------------
    /// Loads or creates the save file and sets Instance (the controller calls it once).
    void Init();
    /// Loads the file into Instance; without a file this record becomes Instance and is written. A
    /// damaged file is set aside and the checkpoint's copy (else this record) takes its place; one
    /// that is there but cannot be read is left alone and this session does not save.
    void InitUserData();
    /// Reads the file into a new record that becomes Instance; nullptr (Instance untouched) when it cannot.
    static std::shared_ptr<UserData> ReadUserData();
    /// Saves Instance unchanged, then reloads it.
    static void UpdateUserData();
    /// Runs `callback` on Instance, then saves and reloads. A record that reads back other than
    /// it was saved is a fault, reported on stderr.
    static void UpdateUserData(const std::function<void()>& callback);

    /// The save file: the data directory + "/User.json".
    [[nodiscard]] static const std::filesystem::path& filePath();

    /// The initial food stock and daily quests.
    [[nodiscard]] static std::vector<FoodData> defaultFoods();
    [[nodiscard]] static std::vector<DailyQuestData> defaultQuests();

    /// True when this session keeps the file on the disk as it is (it could not be read, or not be
    /// set aside).
    [[nodiscard]] static bool savesBlocked() { return saveBlocked_; }

    friend bool operator==(const UserData&, const UserData&) = default;

private:
    static void assignNeed(float& field, float value);
    static bool writeFile(const UserData& record);
    // Writes the text as the file; with `back`, reads it back from the file too.
    static bool writeText(std::string_view text, platform::Storage::ReadBack* back = nullptr);
    // Makes what the save read back of `written`, Instance's text, the new Instance; `asItIs`: the
    // text gives back Instance exactly.
    static void readBack(std::string_view written, bool asItIs);
    // Replaces Instance by a new object with the same values.
    static void renewInstance();
    // Parses the file's text at start-up into Instance, repairing and reporting; false when damaged.
    static bool adopt(const std::string& text, std::string& error);
    void setAsideDamaged(const std::string& why);
    static std::optional<UserData> readCheckpointCopy();
    void settleStamps(std::vector<std::string>& repairs);
    static void keepRepairedCopy(const std::string& text, const std::vector<std::string>& repairs);
    static void reportReadBack(const std::string& fault);
    static double secondsNow();

    // The save path's storage, kept from save to save.
    static inline UserDataWriter writer_;
    static inline platform::Storage::ReadBack readBack_;
    static inline std::filesystem::path filePath_;
    static inline std::string filePathFolder_;
    // Set when the file on the disk must not be replaced this session.
    static inline bool saveBlocked_ = false;
    static inline platform::RepeatedFailure saveTrouble_{
        {"pawhouse: User.json was not saved", "the change is kept and goes with the next save that works",
         "failed saves", "pawhouse: User.json saved again"}};
    static inline platform::RepeatedFailure readBackTrouble_{{"pawhouse: a fault in the save of User.json",
                                                              "the record as read back is kept",
                                                              "faulty saves", ""}};
};
