/*
 * Collects one colour per socket as gems report in, and judges the row when the last socket fills,
 * whatever the order of the drops. The gems are locked first; a coroutine then waits a second and
 * either completes the task and opens the door, or resets colours, placed gems and target lists
 * together for another attempt.
 */
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemManagerActor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_AryaActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_DoorActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_GemActor.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon13_NedActor.h"

namespace game {

namespace {
constexpr const char* kRightOrder[4] = {"blue", "blue", "yellow", "green"};
}

bool QuestForZorbelDragon13_GemManagerActor::ReferencesSet() const {
    return agentbubba::AllSet(levelActor, doorActor, aryaActor, nedActor, gemSlotSound) && socketList.size() == 4 &&
           gemActorList.size() >= 4 &&
           std::all_of(socketList.begin(), socketList.end(), [](const Ref<GameObject>& s) { return bool(s); }) &&
           std::all_of(gemActorList.begin(), gemActorList.end(), [](const auto& g) { return bool(g); });
}

void QuestForZorbelDragon13_GemManagerActor::Start() { gemColors = {}; }

void QuestForZorbelDragon13_GemManagerActor::GetInformedAboutThePlacement(const std::string& color, GameObject* socket,
                                                                          Transform* gem) {
    LevelActor::CheckIfSoundOnAndPlay(gemSlotSound.get());
    RemoveTargetObjFromOtherGems(socket);
    // The position in socketList, not the turn, picks the slot: a green gem dropped first on
    // Socket4 fills gemColors[3].
    auto it = std::find_if(socketList.begin(), socketList.end(), [&](const Ref<GameObject>& s) { return s.get() == socket; });
    if (it != socketList.end()) gemColors[static_cast<size_t>(it - socketList.begin())] = color;
    placedGems.push_back(gem);
    CheckIfGemSlotsAreFull();
}

void QuestForZorbelDragon13_GemManagerActor::RemoveTargetObjFromOtherGems(const GameObject* socket) {
    for (const auto& gem : gemActorList)
        if (gem) agentbubba::RemoveTarget(gem->GetComponent<InteractibleObjectActor>(), socket);
}

void QuestForZorbelDragon13_GemManagerActor::CheckIfGemSlotsAreFull() {
    if (!std::all_of(gemColors.begin(), gemColors.end(), [](const auto& c) { return c.has_value(); })) return;
    // Covers the gem left out as well, so none can be dragged while the row is tested; after a
    // right row they stay locked.
    DisableAndEnableAllGems(false);
    CheckIfCorrectColorOrder();
}

void QuestForZorbelDragon13_GemManagerActor::CheckIfCorrectColorOrder() {
    for (size_t i = 0; i < gemColors.size(); ++i) {
        // The dereference relies on the caller having found all four values set. Blue, yellow,
        // blue, green fails at i = 1, and the return keeps the success coroutine from starting
        // too.
        if (*gemColors[i] != kRightOrder[i]) {
            StartCoroutine(ReTryPreperation());
            return;
        }
    }
    StartCoroutine(SuccessProcess());
}

void QuestForZorbelDragon13_GemManagerActor::DisableAndEnableAllGems(bool enable) {
    for (const auto& gem : gemActorList)
        if (gem)
            if (auto* object = gem->GetComponent<InteractibleObjectActor>()) object->interactable = enable;
}

Routine QuestForZorbelDragon13_GemManagerActor::SuccessProcess() {
    co_await WaitForSeconds{1.0f};
    agentbubba::CompleteTask(levelActor.get(), "CorrectColorOrder");
    if (doorActor) doorActor->OpenDoor();
    if (aryaActor) aryaActor->GetHappy();
    if (nedActor) nedActor->GetHappy();
}

// Timed from the fourth gem: at 1.0 s the placed gems start home, at 1.3 s each takes input again
// as its return ends, and at 1.4 s the last call unlocks the gem left out. The 0.4 s wait has to
// outlast the 0.3 s flight, or gems would be unlocked in mid-air.
Routine QuestForZorbelDragon13_GemManagerActor::ReTryPreperation() {
    co_await WaitForSeconds{1.0f};
    SendGemsBack();
    gemColors = {};
    ReAssignTargetsOfGems();
    co_await WaitForSeconds{0.4f};
    DisableAndEnableAllGems(true);
}

void QuestForZorbelDragon13_GemManagerActor::SendGemsBack() {
    for (const Ref<Transform>& gem : placedGems)
        if (gem)
            if (auto* actor = gem->GetComponent<QuestForZorbelDragon13_GemActor>()) actor->GetBackToStart();
    // Without this the next wrong row would also send home gems from earlier ones.
    placedGems.clear();
}

void QuestForZorbelDragon13_GemManagerActor::ReAssignTargetsOfGems() {
    for (const auto& gem : gemActorList) {
        auto* object = gem ? gem->GetComponent<InteractibleObjectActor>() : nullptr;
        if (!object) continue;
        // Appends without clearing: a full row has taken all four sockets off each list, so it
        // grows from zero back to four. Run with sockets still listed, it would leave duplicates.
        for (const Ref<GameObject>& socket : socketList) object->multipleTargetObjects.push_back(socket);
    }
}

}  // namespace game
