/*
 * Ends the race when a competitor arrives: it stops the others, takes off and reports the result.
 * An alien's arrival fails the task, while Smith's plays the flying sound and completes it.
 */
#include "stories/AlienInvasion/AlienInvasion20_UfoActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion20_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion20_SmithActor.h"

namespace game {

void AlienInvasion20_UfoActor::Reached(const std::string& reachedType) {
    StopTheCompetitors();
    Fly();
    if (isFull) return;
    if (reachedType == "alien") AlienReachedProcess();
    else if (reachedType == "smith") SmithReachedProcess();
}

void AlienInvasion20_UfoActor::StopTheCompetitors() {
    for (size_t i = 0; i < competitors.size(); ++i) {
        if (!competitors[i]) continue;
        GameObject* go = competitors[i]->gameObject();
        // The order of the list decides which component is looked up. With five entries, indices 0
        // to 3 are treated as aliens and index 4 as Smith, so a new alien must go in before him.
        if (i + 1 < competitors.size()) {
            if (auto* a = go->GetComponent<AlienInvasion20_AlienActor>()) a->targetGo.Kill();
        } else if (auto* smith = go->GetComponent<AlienInvasion20_SmithActor>()) {
            smith->go.Kill();
        }
    }
}

void AlienInvasion20_UfoActor::Fly() {
    agentbubba::MoveTo(transform(), flyTarget.get(), 2.0f).SetEase(Ease::InExpo);
}

// The failure is passed a delay of 1.5 s, while the UFO is still on its 2 s flight.
void AlienInvasion20_UfoActor::AlienReachedProcess() { agentbubba::FailTask(levelActor.get(), 1.5f); }

void AlienInvasion20_UfoActor::SmithReachedProcess() {
    LevelActor::CheckIfSoundOnAndPlay(ufoFlySound.get());
    agentbubba::CompleteTask(levelActor.get(), "reachedUfo");
}

}  // namespace game
