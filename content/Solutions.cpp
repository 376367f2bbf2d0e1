#include "content/Solutions.h"

#include <algorithm>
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

std::string Walkthrough(std::string_view storyName, int lastLevel) {
    auto story = game::ParseStory(storyName);
    if (!story) throw std::invalid_argument("No story " + std::string(storyName));
    const auto& ids = game::Strings::levels().at(*story);
    // The story's card may lie further down the list: the list scrolls on until a tap lands on it.
    std::string script = "waitscene StartScreen\nwhile StartScreen\ntap StoryButton" + std::string(storyName) +
                         "\nwait 0.5\nswipe StoryList up 500\nwait 0.5\nend\n";
    const size_t end = lastLevel > 0 ? std::min(ids.size(), static_cast<size_t>(lastLevel) + 2) : ids.size();
    for (size_t i = 1; i + 1 < end; ++i) {
        std::string scene = std::string(storyName) + std::to_string(ids[i]);
        const std::string* solution = SolutionOf(scene);
        if (!solution) throw std::logic_error("No solution for " + scene);
        script += "# " + scene + "\nwaitscene " + scene + "\n" + *solution;
        if (!script.empty() && script.back() != '\n') script += '\n';
        if (i + 2 == ids.size()) {
            script += "waitscene FinalLevel\n";
        } else if (i + 2 < end) {
            // The success screen's next button may offer the rate-us screen first: it is passed
            // without a rating. The next level's moves start as soon as it is there, as before.
            script += "waitscene NextLevel\ntap NextButton\nwhile NextLevel\nwait 0.02\nend\n"
                      "while LevelRate\ntap SubmitButton\nwait 0.5\nend\n";
        } else {
            script += "waitscene NextLevel\n";  // the last level built so far
        }
    }
    return script;
}

}  // namespace content
