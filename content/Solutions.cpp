#include "content/Solutions.h"

#include <map>
#include <stdexcept>

#include "game/core/Strings.h"
#include "game/Story.h"

namespace content {

namespace {
std::map<std::string, std::string, std::less<>>& All() {
    static std::map<std::string, std::string, std::less<>> solutions;
    return solutions;
}
}  // namespace

void RegisterSolution(std::string scene, std::string script) { All()[std::move(scene)] = std::move(script); }

const std::string* SolutionOf(std::string_view scene) {
    auto it = All().find(scene);
    return it == All().end() ? nullptr : &it->second;
}

std::string SkipBonusScreens() {
    // Each is skipped once its skip shows (two seconds in).
    return "while WheelScreen\ntap SkipButton\nwait 0.5\nend\nwhile BonusScreen\ntap NoThanksButton\nwait 0.5\nend\n";
}

std::string Walkthrough(std::string_view storyName, int lastLevel) {
    auto story = game::ParseStory(storyName);
    if (!story) throw std::invalid_argument("No story " + std::string(storyName));
    const auto& ids = game::Strings::levels().at(*story);
    // The list runs from the start screen's entry to the end marker.
    const size_t levels = ids.size() < 2 ? 0 : ids.size() - 2;
    if (lastLevel < 0 || static_cast<size_t>(lastLevel) > levels)
        throw std::invalid_argument(std::string(storyName) + " has no level " + std::to_string(lastLevel));
    const size_t last = lastLevel == 0 ? levels : static_cast<size_t>(lastLevel);
    // The story's card may lie further down the list than the screen shows: the list is pulled up
    // until the card can be tapped.
    // What the start screen may open over the list first (a registered "StartScreen" solution: a
    // pop-up's close) is done on every pass.
    const std::string* opening = SolutionOf("StartScreen");
    std::string script = "waitscene StartScreen\nwhile StartScreen\n" + (opening ? *opening : std::string()) +
                         "tap StoryButton" + std::string(storyName) + "\ndrag 540,400 540,1400 0.5\nend\n";
    for (size_t i = 1; i <= last; ++i) {
        std::string scene = std::string(storyName) + std::to_string(ids[i]);
        const std::string* solution = SolutionOf(scene);
        if (!solution) throw std::logic_error("No solution for " + scene);
        script += "# " + scene + "\nwaitscene " + scene + "\n" + *solution;
        if (!script.empty() && script.back() != '\n') script += '\n';
        // The success screen's next button may offer the rate-us screen first: it is passed without
        // a rating. The next level's moves start as soon as it is there, as before.
        if (i == levels) script += "waitscene FinalLevel\n";
        else if (i < last)
            script += "waitscene NextLevel\ntap NextButton\nwhile NextLevel\nwait 0.02\nend\n"
                      "while LevelRate\ntap SubmitButton\nwait 0.5\nend\n" +
                      SkipBonusScreens();
        else script += "waitscene NextLevel\n";
    }
    return script;
}

}  // namespace content
