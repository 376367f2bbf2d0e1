/*
 * Ties each achievement to its name and gives the amounts at which it is granted. Enum values,
 * names and count are matched by position alone, so they have to change together.
 */
#pragma once
// The twenty platform achievements and the thresholds that grant them.
#include <array>
#include <string_view>

namespace game {

// The value is the index into kAchievementNames: HintCurious is 3 and finds the fourth name.
// Inserting a value without its name at the same place shifts every later name.
enum class AchievementType {
    FirstStep,
    HintlessHero,
    FirstHint,
    HintCurious,
    HintAddict,
    HintMaster,
    HintCollector,
    HintGatherer,
    FirstChapterDone,
    HalfwayThere,
    AdventureContinues,
    ChapterHunter,
    StoryBegins,
    StoryFollower,
    StoryHunter,
    StoryExpert,
    StoryLegend,
    CoinSaver,
    CoinCollector,
    CoinRich
};

// Sizes the name array. Too many names would not compile, but too few would leave empty names at
// the end.
inline constexpr int kAchievementCount = 20;

inline constexpr std::array<std::string_view, kAchievementCount> kAchievementNames{
    "FirstStep",        "HintlessHero", "FirstHint",          "HintCurious",   "HintAddict",
    "HintMaster",       "HintCollector", "HintGatherer",      "FirstChapterDone", "HalfwayThere",
    "AdventureContinues", "ChapterHunter", "StoryBegins",     "StoryFollower", "StoryHunter",
    "StoryExpert",      "StoryLegend",  "CoinSaver",          "CoinCollector", "CoinRich"};

// The index is not range-checked, so type must be one of the listed values.
constexpr std::string_view AchievementName(AchievementType type) { return kAchievementNames[static_cast<int>(type)]; }

// The units differ by group: completed levels, hints bought, completed stories or coins. Coin
// targets are compared with coins gathered over time, so spending does not undo progress.
struct AchievementTargets {
    static constexpr int FirstStepLevels = 1;
    static constexpr int HintlessHeroLevels = 5;
    static constexpr int FirstHint = 1;
    static constexpr int HintCurious = 5;
    static constexpr int HintAddict = 10;
    static constexpr int HintMaster = 20;
    static constexpr int HintCollector = 30;
    static constexpr int HintGatherer = 50;
    static constexpr int FirstChapterDoneLevels = 5;
    static constexpr int HalfwayThereLevels = 10;
    static constexpr int AdventureContinuesLevels = 15;
    static constexpr int ChapterHunterLevels = 20;
    static constexpr int StoryBeginsCompleted = 3;
    static constexpr int StoryFollowerCompleted = 5;
    static constexpr int StoryHunterCompleted = 10;
    static constexpr int StoryExpertCompleted = 15;
    static constexpr int StoryLegendCompleted = 20;
    static constexpr int CoinSaverCollected = 500;
    static constexpr int CoinCollectorCollected = 1000;
    static constexpr int CoinRichCollected = 2000;
};

}  // namespace game
