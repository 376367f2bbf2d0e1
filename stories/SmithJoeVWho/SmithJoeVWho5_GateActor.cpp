/*
 * Polls for Joe crossing the gate and decides how the level ends. GetBroken opens the gate and
 * takes its picture out of the circle's obstacles, so the circle can be dragged through; from then
 * on Update compares the two rectangles at intervals. The first overlap goes to JoePassed, which
 * ends either in a win with both walking out or in an electrocution followed by the loss.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho5_GateActor.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/actors/InteractableObjectsActorAbstract.h"
#include "game/actors/LevelActor.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_CirclePathActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_JoeActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWho5_SmithActor.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::SetShown;

void SmithJoeVWho5_GateActor::Start() {
    if (joeActor) joeRect = dynamic_cast<RectTransform*>(joeActor->transform());
    nextCheck = Time::time() + checkFrequency;
}

void SmithJoeVWho5_GateActor::Update() {
    // The overlap test runs only on an open gate, at most once per checkFrequency; gameFinished
    // keeps a Joe still standing in the gate from ending the level twice.
    if (!gateOpen || gameFinished || Time::time() <= nextCheck) return;
    nextCheck = Time::time() + checkFrequency;
    if (AreRectsOverlapping(gateRect.get(), joeRect.get())) JoePassed();
}

void SmithJoeVWho5_GateActor::JoePassed() {
    if (circlePathActor) circlePathActor->canMove = false;
    gameFinished = true;
    Transform* joe = joeActor ? joeActor->transform() : nullptr;
    Transform* smith = smithActor ? smithActor->transform() : nullptr;
    if (!electrified) {
        if (levelActor) levelActor->TriggerWin();
        LevelActor::CheckIfSoundOnAndPlay(tipToeWalkSound.get());
        agentbubba::MoveTo(joe, joeOutRef.get(), goOutDuration);
        agentbubba::MoveTo(smith, smithOutRef.get(), goOutDuration);
        return;
    }
    if (smithActor) smithActor->Electrify();
    if (joeActor) joeActor->Electrify();
    LevelActor::CheckIfSoundOnAndPlay(electricSound.get());
    electricSequence = Tweens::NewSequence();
    // The midpoint is taken when the sequence reaches this step, not when it is built: Joe at x 0
    // and Smith at x 150 put the spark at 75.
    electricSequence.AppendCallback([this, joe, smith] {
        if (!electric) return;
        if (joe && smith) electric->transform()->SetPosition((joe->position() + smith->position()) * 0.5f);
        electric->SetActive(true);
    });
    Transform* spark = electric ? electric->transform() : nullptr;
    for (int i = 0; i < 3; ++i) {
        if (spark) {
            electricSequence.Append(Tweens::Scale(spark, Vector3{0.9f, 1.1f, 1.0f}, 0.2f));
            electricSequence.Append(Tweens::Scale(spark, Vector3{1.1f, 0.9f, 1.0f}, 0.2f));
        } else {
            // Without a spark the wait matches one pulse, 0.2 + 0.2 s, so the loss is still
            // triggered after 3 * 0.4 = 1.2 s.
            electricSequence.AppendInterval(0.4f);
        }
    }
    electricSequence.AppendCallback([this] {
        SetShown(electric.get(), false);
        if (levelActor) levelActor->TriggerLose(1.0f);
    });
}

void SmithJoeVWho5_GateActor::GetBroken() {
    gateOpen = true;
    Transform* intact = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    if (circlePathActor && intact) {
        auto& obstacles = circlePathActor->obstacleRects;
        const Transform* inner = intact->childCount() > 0 ? intact->GetChild(0) : nullptr;
        // Obstacles are matched by identity: the unbroken picture, child 0, or its own first
        // child. Left in the list, they would go on blocking the circle at an open gate.
        std::erase_if(obstacles, [&](const Ref<RectTransform>& r) { return r.get() == intact || (inner && r.get() == inner); });
    }
    smithjoevwho::SetChildShown(transform(), 0, false);
    smithjoevwho::SetChildShown(transform(), 1, true);
}

bool SmithJoeVWho5_GateActor::AreRectsOverlapping(const RectTransform* rect1, const RectTransform* rect2) {
    return InteractableObjectsActorAbstract::AreRectsOverlapping(rect1, rect2);
}

Vector3 SmithJoeVWho5_GateActor::FindPointAtXDistance(Vector3 a, Vector3 b, float x) {
    return smithjoevwho::FindPointAtXDistance(a, b, x);
}

}  // namespace game
