#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon18_AryaActor;
class QuestForZorbelDragon18_FakeZorbelActor;

// Brant running off with the real zorbel under the lava drops. Handed the fake one in time, he
// stops, takes it, and it blows up in his hands; reaching the end of his run first, he wins.
class QuestForZorbelDragon18_BrantActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<GameObject> running, holding, exploded;
    Ref<Transform> fakeZorbelRef, explosion, runRef, realZorbel, realZorbelRef;
    Ref<Transform> dropContainer, dropPos1, dropPos2, dropPos3, dropYRef;
    Ref<QuestForZorbelDragon18_AryaActor> aryaActor;
    Ref<QuestForZorbelDragon18_FakeZorbelActor> fakeZorbelActor;
    float runDuration = 8.0f;
    Ref<AudioSource> startSound, laughSound, explosionSound;
    Sequence explosionSequence, dropSequence1, dropSequence2, dropSystemSequence;
    bool holdingTheRealZorbel = false;

    void HoldTheFakeZorbel(Transform* fakeZorbel);
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void DropSystem();
    void LaunchDrop(int index, Transform* from);
    void Explosion();
    void HoldTheRealZorbel();
};

}  // namespace game
