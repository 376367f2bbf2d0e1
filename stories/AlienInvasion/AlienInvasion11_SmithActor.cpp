/*
 * Lets Smith be slid down between his start height and smithBottomRef, and calls the car once he
 * passes the threshold. From then on slides no longer move him and a sequence takes over.
 * GoBackAtTheSuccessfulEnd returns him to the position saved in Start.
 */
#include "stories/AlienInvasion/AlienInvasion11_SmithActor.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/AlienInvasion/AlienInvasion11_CarActor.h"
#include "stories/AlienInvasion/AlienInvasionKit.h"

namespace game {

void AlienInvasion11_SmithActor::Start() {
    InteractableObjectsActorAbstract::Start();
    startPos = transform()->position();
    startYPos = startPos.y;
}

void AlienInvasion11_SmithActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (carCalled || !smithBottomRef) return;
    Vector3 p = transform()->position();
    // From y 100 a slide of 30 gives 70, but with the bottom at 80 he stays at 80. The threshold
    // must therefore lie above the bottom, or it can't be passed.
    p.y = Mathf::Clamp(p.y - slideVector.y, smithBottomRef->position().y, startYPos);
    transform()->SetPosition(p);
    if (!smithSlideTresholdRef || p.y >= smithSlideTresholdRef->position().y) return;
    // Set at once, so later slides can't start a second sequence.
    carCalled = true;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] {
        if (car1Actor) car1Actor->StopTheCar();
    });
    s.Append(agentbubba::MoveTo(transform(), smithBottomRef.get(), 0.3f));
    s.AppendCallback([this] { ExtensionMethods::ReplaceWith(hand1.get(), hand2.get()); });
    s.AppendInterval(0.5f);
    s.AppendCallback([this] {
        alien::SetInteractable(this, false);
    });
    stopACarSequence = s;
}

void AlienInvasion11_SmithActor::GoBackAtTheSuccessfulEnd() {
    Tweens::Move(transform(), startPos, 0.8f);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
    // Counts on the stop sequence having already put hand2 in place of hand1.
    ExtensionMethods::ReplaceWith(hand2.get(), hand3.get());
}

}  // namespace game
