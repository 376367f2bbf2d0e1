/*
 * Gives Arya her links to the other two movers. The scene sets both, and the shared base reads
 * them through Others() to strike a taken platform off their lists.
 */
#pragma once
#include "engine/core/Object.h"
#include "stories/QuestForZorbelDragon/QuestForZorbelDragon11_MoverActor.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
}

namespace game {

class QuestForZorbelDragon11_BigRockActor;
class QuestForZorbelDragon11_NedActor;

class QuestForZorbelDragon11_AryaActor : public QuestForZorbelDragon11_MoverActor {
public:
    Ref<QuestForZorbelDragon11_BigRockActor> bigRockActor;
    Ref<QuestForZorbelDragon11_NedActor> nedActor;

    std::array<QuestForZorbelDragon11_MoverActor*, 2> Others() const override;
};

}  // namespace game
