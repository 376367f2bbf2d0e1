/*
 * Runs the map puzzle as a loop between this actor and the puzzle solver. PuzzleStatus reddens the
 * unsolved parts, blinks the current one and hands it to the solver; once the angle fits, the
 * solver starts PuzzlePartComplete, which moves currentPuzzlePart on and calls PuzzleStatus again.
 * After the last part the bag opens and the task is completed instead. The three part lists are
 * read with the same index, so their order must match.
 */
#include "stories/AgentBubba/AgentBubba2_PackageActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/LevelActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubba2_PuzzleSolveActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

bool AgentBubba2_PackageActor::ReferencesSet() const {
    bool lists = !puzzleParts.empty() && puzzleParts.size() == puzzlePartRefs.size() &&
                 puzzleParts.size() == puzzlePartImageBGs.size() &&
                 std::all_of(puzzleParts.begin(), puzzleParts.end(), [](const auto& r) { return bool(r); }) &&
                 std::all_of(puzzlePartRefs.begin(), puzzlePartRefs.end(), [](const auto& r) { return bool(r); }) &&
                 std::all_of(puzzlePartImageBGs.begin(), puzzlePartImageBGs.end(), [](const auto& r) { return bool(r); });
    return lists && agentbubba::AllSet(levelActor, puzzleSolver, package, bagClose, bagOpen, map, bubbaSurprised,
                                       openPackage);
}

// The shortest list sets the count, so an index below it is valid in all three: lists of 4, 4 and
// 3 entries give 3 parts.
int AgentBubba2_PackageActor::PartCount() const {
    return static_cast<int>(std::min({puzzleParts.size(), puzzlePartRefs.size(), puzzlePartImageBGs.size()}));
}

bool AgentBubba2_PackageActor::HasPart(int index) const { return index >= 0 && index < PartCount(); }

void AgentBubba2_PackageActor::Start() { LevelActor::CheckIfSoundOnAndPlay(bubbaSurprised.get()); }

void AgentBubba2_PackageActor::OpenThePackage() {
    ExtensionMethods::ReplaceWith(package.get(), bagClose.get());
    agentbubba::SetShown(map.get(), true);
    PuzzleStatus(std::vector<int>(4, 0));
}

void AgentBubba2_PackageActor::PuzzleStatus(const std::vector<int>& states) {
    // The blink loops without end, so it is killed before the next one starts; left running, it
    // would keep repainting the part just solved.
    if (colorSequence) colorSequence.Kill();
    // Never past the parts the scene has, whatever the list says.
    int last = std::min(static_cast<int>(states.size()), PartCount());
    for (int i = currentPuzzlePart; i < last; ++i)
        if (Image* bg = puzzlePartImageBGs[static_cast<size_t>(i)].get()) Tweens::ColorTo(bg, red, 0.2f);
    if (!HasPart(currentPuzzlePart)) return;
    Image* current = puzzlePartImageBGs[static_cast<size_t>(currentPuzzlePart)].get();
    if (current) {
        colorSequence = Tweens::NewSequence();
        colorSequence.Append(Tweens::ColorTo(current, defaultColor, colorLoopFrequency)).AppendInterval(1.0f);
        colorSequence.Append(Tweens::ColorTo(current, red, colorLoopFrequency)).AppendInterval(1.0f);
        colorSequence.SetLoops(-1, LoopType::Restart);
    }
    if (puzzleSolver)
        puzzleSolver->SolveStart(puzzleParts[static_cast<size_t>(currentPuzzlePart)].get(),
                                 puzzlePartRefs[static_cast<size_t>(currentPuzzlePart)].get());
}

Routine AgentBubba2_PackageActor::PuzzlePartComplete() {
    if (HasPart(currentPuzzlePart))
        if (Image* bg = puzzlePartImageBGs[static_cast<size_t>(currentPuzzlePart)].get()) Tweens::ColorTo(bg, green, 0.2f);
    int parts = PartCount();
    // currentPuzzlePart starts at 1, so four parts take three solves: at index 3, 3 + 1 >= 4 ends
    // the puzzle. The 0.3 s wait outlasts the 0.2 s green tween before the bag opens.
    if (currentPuzzlePart + 1 >= parts) {
        if (colorSequence) colorSequence.Kill();
        co_await WaitForSeconds{0.3f};
        OpenTheBag();
        agentbubba::CompleteTask(levelActor.get(), "openThePackage");
        co_return;
    }
    std::vector<int> states(static_cast<size_t>(parts), 0);
    for (int i = currentPuzzlePart + 1; i < parts; ++i) states[static_cast<size_t>(i)] = 1;
    // Must come before PuzzleStatus, which starts from currentPuzzlePart; otherwise the solved
    // part would turn red and be handed out again.
    ++currentPuzzlePart;
    PuzzleStatus(states);
}

void AgentBubba2_PackageActor::OpenTheBag() {
    ExtensionMethods::ReplaceWith(bagClose.get(), bagOpen.get());
    LevelActor::CheckIfSoundOnAndPlay(openPackage.get());
}

}  // namespace game
