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

std::string Walkthrough(std::string_view storyName) {
    auto story = game::ParseStory(storyName);
    if (!story) throw std::invalid_argument("No story " + std::string(storyName));
    const auto& ids = game::Strings::levels().at(*story);
    std::string script = "waitscene StartScreen\ntap StoryButton" + std::string(storyName) + "\n";
    for (size_t i = 1; i + 1 < ids.size(); ++i) {
        std::string scene = std::string(storyName) + std::to_string(ids[i]);
        const std::string* solution = SolutionOf(scene);
        if (!solution) throw std::logic_error("No solution for " + scene);
        script += "# " + scene + "\nwaitscene " + scene + "\n" + *solution;
        if (!script.empty() && script.back() != '\n') script += '\n';
        // The success screen's next button may offer the rate-us screen first: it is passed without
        // a rating. The next level's moves start as soon as it is there, as before.
        script += i + 2 < ids.size() ? "waitscene NextLevel\ntap NextButton\nwhile NextLevel\nwait 0.02\nend\n"
                                       "while LevelRate\ntap SubmitButton\nwait 0.5\nend\n"
                                     : "waitscene FinalLevel\n";
    }
    return script;
}

}  // namespace content
