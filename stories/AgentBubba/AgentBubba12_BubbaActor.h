#pragma once
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;

// Bubba with a mouthful of watermelon: a tap turns his head to the next guard, a watermelon makes
// him spit a burst of seeds where the head aims. Three bursts, three guards.
class AgentBubba12_BubbaActor : public InteractableObjectsActorAbstract {
public:
    Ref<LevelActor> levelActor;
    Ref<Transform> head;
    std::vector<Ref<Transform>> aimOrder;
    Ref<Transform> aim, target;
    std::vector<Ref<Transform>> seeds;
    Ref<Transform> seedFly, seedContainer;
    float seedSpeed = 14.0f;
    float maxFlyTime = 2.0f;
    float burstDelay = 0.1f;
    Ref<Transform> mouth1, mouth2, mouth3;
    Ref<GameObject> eatWaterMelon;
    Ref<Transform> trashContainer;
    Ref<AudioSource> shootSound;
    Ref<Transform> guard1, guard2, guard3;

    Ref<Transform> eatenWatermelon;
    int aimCounter = 0;
    int shootCounter = 0;
    std::vector<int> downTargets;

    void ObjectProcess(LevelTaskOfficer* officer) override;
    void Eat(Transform* _eatenWatermelon);
    void Shoot();
    bool ReferencesSet() const;

private:
    void ChangeHeadDirection();
    void SetInteractable(bool on);
    void WaterMelonTrash(Transform* watermelon, int place);
    Transform* GetNextSeed();
    // `aimed`: the aim the burst left with; set on its last seed only.
    void ShootSeedTween(Transform* seed, std::optional<int> aimed);
    void HandleShootTargets(int aimed);

    std::optional<Sequence> _burstSequence;
    int _nextSeedIndex = 0;
};

}  // namespace game
