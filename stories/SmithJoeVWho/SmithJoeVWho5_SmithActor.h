#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/Prelude.h"

namespace game {

// Smith behind the gates; an electrified gate burns him.
class SmithJoeVWho5_SmithActor : public Behaviour {
public:
    Ref<GameObject> head1;
    Ref<GameObject> head2;
    Ref<GameObject> head3;
    Sequence electrifySequence;

    void Electrify();
};

}  // namespace game
