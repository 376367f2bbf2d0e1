#pragma once
// The game's stories, in value order. A value's name prefixes the story's settings keys and its
// level scene names.
#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class Story {
    Fitness,
    Prison,
    Agent,
    QuestForZorbelDragon,
    Family,
    Joe,
    SmithJoe,
    Tom,
    Emily,
    Betty,
    SmithJoe2,
    CaptainMary,
    HighSchool,
    Eddie,
    PromDates,
    FitnessWithBubba,
    BubbaNeedsFriends,
    AlienInvasion,
    SmithJoeVWho,
    AgentBubba,
    SmithJoeBigzorbel
};

inline constexpr int kStoryCount = 21;

inline constexpr std::array<std::string_view, kStoryCount> kStoryNames{
    "Fitness",    "Prison",    "Agent",       "QuestForZorbelDragon", "Family",           "Joe",
    "SmithJoe",   "Tom",       "Emily",       "Betty",                "SmithJoe2",        "CaptainMary",
    "HighSchool", "Eddie",     "PromDates",   "FitnessWithBubba",     "BubbaNeedsFriends", "AlienInvasion",
    "SmithJoeVWho", "AgentBubba", "SmithJoeBigzorbel"};

// The order the menus show the stories in until remote configuration gives another.
inline constexpr std::array<Story, kStoryCount> kDefaultStoryOrder{
    Story::QuestForZorbelDragon, Story::AlienInvasion, Story::FitnessWithBubba, Story::Fitness,
    Story::Prison,               Story::Agent,         Story::Family,           Story::Joe,
    Story::SmithJoe,             Story::Tom,           Story::Emily,            Story::Betty,
    Story::SmithJoe2,            Story::CaptainMary,   Story::HighSchool,       Story::Eddie,
    Story::PromDates,            Story::BubbaNeedsFriends, Story::SmithJoeVWho, Story::AgentBubba,
    Story::SmithJoeBigzorbel};

constexpr std::string_view StoryName(Story story) { return kStoryNames[static_cast<int>(story)]; }

// The story spelled exactly so (case counts), or none.
constexpr std::optional<Story> ParseStory(std::string_view name) {
    for (int i = 0; i < kStoryCount; ++i)
        if (kStoryNames[i] == name) return static_cast<Story>(i);
    return std::nullopt;
}

}  // namespace game
