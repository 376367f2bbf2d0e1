#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon13_AryaActor;
class QuestForZorbelDragon13_DoorActor;
class QuestForZorbelDragon13_GemActor;
class QuestForZorbelDragon13_NedActor;

// Keeps the colours in the door's sockets and, once all four are filled, tests their order:
// right opens the door, wrong sends the gems back for a new attempt.
class QuestForZorbelDragon13_GemManagerActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    // Empty while the socket is free.
    std::array<std::optional<std::string>, 4> gemColors;
    std::vector<Ref<QuestForZorbelDragon13_GemActor>> gemActorList;
    std::vector<Ref<Transform>> placedGems;
    std::vector<Ref<GameObject>> socketList;
    Ref<QuestForZorbelDragon13_DoorActor> doorActor;
    Ref<QuestForZorbelDragon13_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon13_NedActor> nedActor;
    Ref<AudioSource> gemSlotSound;

    void GetInformedAboutThePlacement(const std::string& color, GameObject* socket, Transform* gem);
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void RemoveTargetObjFromOtherGems(const GameObject* socket);
    void CheckIfGemSlotsAreFull();
    void CheckIfCorrectColorOrder();
    void DisableAndEnableAllGems(bool enable);
    void SendGemsBack();
    void ReAssignTargetsOfGems();
    Routine SuccessProcess();
    Routine ReTryPreperation();
};

}  // namespace game
