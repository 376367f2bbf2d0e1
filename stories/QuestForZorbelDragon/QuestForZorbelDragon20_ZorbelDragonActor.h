/*
 * Ties the dragon's care to one ending: other actors call EatWorms and TaskInformer, the reports
 * reach _relatedLevelTaskOfficer after a delay, and Update watches that officer until no task is
 * left.
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelTaskOfficer;

// The grumpy zorbel dragon: fed, rubbed and with its claws freed of debris it turns happy.
class QuestForZorbelDragon20_ZorbelDragonActor : public Behaviour {
public:
    Ref<LevelTaskOfficer> _relatedLevelTaskOfficer;
    Ref<Transform> _mouthAnchor;
    Ref<Transform> wing1, wing1Ref, wing1Ref2, wing2, wing2Ref, wing2Ref2, head, headRef1, headRef2;
    Ref<GameObject> _headAngry, _headHappy, _nedRubbing, _nedHappy;
    Ref<AudioSource> aryaHappySound, dragonHappySound;
    // Set once by Update and polled by QuestForZorbelDragon20_AryaActor as her signal to run.
    bool Alldone = false;
    // Both loop without end until KillAnims stops them.
    Sequence wingSequence, headSequence;

    void EatWorms(GameObject* worms);
    // Reports taskCode two seconds after the call, not at once.
    void TaskInformer(const std::string& taskCode);
    void TaskInformer2(const std::string& taskCode);
    void KillAnims();
    bool ReferencesSet() const;

protected:
    void Start() override;
    void Update() override;

private:
    void Anims();
    Routine ReportLater(std::string taskCode);
};

}  // namespace game
