#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class LevelActor;
class QuestForZorbelDragon8_AryaActor;

// The dragon burning at its head and its tail; each pour of water puts one fire out.
class QuestForZorbelDragon8_DragonActor : public Behaviour {
public:
    Ref<LevelActor> levelActor;
    Ref<QuestForZorbelDragon8_AryaActor> aryaActor;
    Ref<Transform> chin, head, headMoveRef, fireBall;
    std::vector<Ref<GameObject>> fireList;  // 0: the head fire, 1: the tail fire
    std::vector<Ref<GameObject>> headSmokes, tailSmokes;
    Ref<AudioSource> fireLoopMouth, fireLoopTail, happySound;
    Ref<GameObject> eyeBrow;
    Sequence headMoveSequence, fireBallSequence, fireSequence;
    Vector3 headStartPos;
    int counter = 0;

    // One pour on "head" or "tail" (any other part puts out nothing); the second pour wins.
    void FireOffSmokesOn(const std::string& part);
    bool ReferencesSet() const;

protected:
    void Start() override;

private:
    void HeadMove();
    void FireBallAnim();
    void TailFlameAnim();
    void HeadFireIsGone();
};

}  // namespace game
