/*
 * Plays Bubba's crossing as one sequence whose length depends on the starfish placed so far.
 * Processing him asks FindHowFurtherCanBubbaGo for a count from 1 to 4, and TravelToTheLand builds
 * that many jumps, ending in a failed task or, for 4, in a completed one. Start saves the limbs'
 * resting pose, which each landing restores. The travelling flag spans the whole sequence and
 * keeps a second crossing from starting.
 */
#include "stories/BubbaNeedsFriends/NF11BubbaActor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelTaskOfficer.h"
#include "stories/AgentBubba/AgentBubbaKit.h"

namespace game {

using agentbubba::SetShown;

void NF11BubbaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    if (armFront) armFrontStart = armFront->eulerAngles();
    if (armBack) armBackStart = armBack->eulerAngles();
    if (backLeg) {
        backLegStart = backLeg->eulerAngles();
        // Leg positions are kept local because the body moves during a jump; a restored world
        // position would leave the legs behind.
        backLegStartPos = backLeg->localPosition();
    }
    if (frontLeg) {
        frontLegStart = frontLeg->eulerAngles();
        frontLegStartPos = frontLeg->localPosition();
    }
}

void NF11BubbaActor::ObjectProcess(LevelTaskOfficer*) { BubbaTravelPath(); }

void NF11BubbaActor::BubbaTravelPath() {
    // A second travel from mid-air would pull him back to the first spot.
    if (travelling) return;
    TravelToTheLand(FindHowFurtherCanBubbaGo());
}

// The same index may come twice without harm, since the search only asks whether it occurs.
void NF11BubbaActor::StartFishIsPlaced(int starFishIndex) { placedStarFishesIndexes.push_back(starFishIndex); }

int NF11BubbaActor::FindHowFurtherCanBubbaGo() const {
    auto placed = [&](int index) {
        return std::find(placedStarFishesIndexes.begin(), placedStarFishesIndexes.end(), index) !=
               placedStarFishesIndexes.end();
    };
    // The first gap decides: with starfish 1 and 3 placed the answer is 2, so he lands on the
    // first spot and sinks at the second.
    for (int index = 1; index <= 3; ++index)
        if (!placed(index)) return index;
    return 4;
}

// The arms to their references' turns and the legs to their references' places and turns, or
// back to where they started, all in 0.15 s, joined to the step before.
void NF11BubbaActor::JoinPose(Sequence& s, Transform* arm1, Vector3 arm1To, Transform* arm2, Vector3 arm2To, Transform* leg1,
              Vector3 leg1Pos, Vector3 leg1To, Transform* leg2, Vector3 leg2Pos, Vector3 leg2To) {
    if (arm1) s.Join(Tweens::Rotate(arm1, arm1To, 0.15f));
    if (arm2) s.Join(Tweens::Rotate(arm2, arm2To, 0.15f));
    if (leg1) s.Join(Tweens::LocalMove(leg1, leg1Pos, 0.15f)).Join(Tweens::Rotate(leg1, leg1To, 0.15f));
    if (leg2) s.Join(Tweens::LocalMove(leg2, leg2Pos, 0.15f)).Join(Tweens::Rotate(leg2, leg2To, 0.15f));
}

void NF11BubbaActor::TravelToTheLand(int jumps) {
    Transform* body = objectToMove.get();
    if (!body || jumps < 1 || static_cast<int>(starFishPoses.size()) < jumps ||
        static_cast<int>(jumpPoses.size()) < jumps)
        return;
    // All checks come before the flag is set and before anything moves. A return after travelling
    // became true would leave him ignoring every later tap.
    for (int i = 0; i < jumps; ++i)
        if (!starFishPoses[static_cast<size_t>(i)] || !jumpPoses[static_cast<size_t>(i)]) return;
    travelling = true;
    if (jumpPoses.back()) body->SetParent(jumpPoses.back().get(), true);
    SetShown(headSad.get(), false);
    SetShown(headStressed.get(), true);

    Sequence s = Tweens::NewSequence();
    for (int i = 0; i < jumps; ++i) {
        Transform* spot = starFishPoses[static_cast<size_t>(i)].get();
        Transform* apex = jumpPoses[static_cast<size_t>(i)].get();
        s.Append(Tweens::MoveX(body, spot->position().x, jumpDuration));
        // A limb without a reference is given its starting pose, so it stays at rest through the
        // jump.
        JoinPose(s, armFront.get(), armFrontRef ? armFrontRef->eulerAngles() : armFrontStart, armBack.get(),
                 armBackRef ? armBackRef->eulerAngles() : armBackStart, backLeg.get(),
                 backLegRef ? backLegRef->localPosition() : backLegStartPos,
                 backLegRef ? backLegRef->eulerAngles() : backLegStart, frontLeg.get(),
                 frontLegRef ? frontLegRef->localPosition() : frontLegStartPos,
                 frontLegRef ? frontLegRef->eulerAngles() : frontLegStart);
        // With the default 0.5 s he rises for 0.25 s, goes on sideways at the apex height until
        // 0.5 s, and is down at 0.75 s, because the landing is appended after the whole sideways
        // move.
        s.Join(Tweens::MoveY(body, apex->position().y, jumpDuration * 0.5f).SetEase(Ease::OutQuad));

        // Only the last jump of a short trip sinks: for jumps = 2, i = 0 lands and i = 1 sinks;
        // for jumps = 4 none does.
        const bool sinks = jumps < 4 && i == jumps - 1;
        if (!sinks) {
            s.Append(Tweens::MoveY(body, spot->position().y, jumpDuration * 0.5f).SetEase(Ease::InQuad));
            JoinPose(s, armFront.get(), armFrontStart, armBack.get(), armBackStart, backLeg.get(), backLegStartPos,
                     backLegStart, frontLeg.get(), frontLegStartPos, frontLegStart);
            // Index 3 is reached only on a full trip, so this is the arrival on the far shore.
            if (i == 3) {
                s.AppendCallback([this] {
                    SetShown(headStressed.get(), false);
                    SetShown(headHappy.get(), true);
                    if (relatedInteractableActor) relatedInteractableActor->TaskIsCompleted();
                });
            }
            s.AppendInterval(0.2f);
            continue;
        }
        // Either child may be absent; its move is then left out, and the failure is still reported
        // at the end.
        Transform* drop = spot->childCount() > 0 ? spot->GetChild(0) : nullptr;
        Transform* bottom = spot->childCount() > 1 ? spot->GetChild(1) : nullptr;
        if (drop) s.Append(Tweens::MoveY(body, drop->position().y, drawnDuration1).SetEase(Ease::InQuad));
        // The callbacks run after this function has returned, so they hold Refs and check them
        // again before use.
        Ref<Transform> dropRef = drop, bottomRef = bottom;
        s.AppendCallback([this, dropRef] {
            if (dropRef && objectToMove) objectToMove->SetParent(dropRef.get(), true);
        });
        // The fade is started on its own from the callback, so it runs beside the sinking move
        // appended next, over the same drawnDuration2.
        s.AppendCallback([this, bottomRef] {
            Transform* water = bottomRef && bottomRef->childCount() > 0 ? bottomRef->GetChild(0) : nullptr;
            if (auto* image = water ? water->gameObject()->GetComponent<Image>() : nullptr)
                Tweens::Fade(image, 1.0f, drawnDuration2);
        });
        if (bottom) s.Append(Tweens::MoveY(body, bottom->position().y, drawnDuration2).SetEase(Ease::Linear));
        s.AppendCallback([this] {
            if (relatedLevelTaskOfficer) relatedLevelTaskOfficer->TaskFailed(1.0f);
        });
    }
    // Last step of both endings. On a failure TaskFailed is called while the flag is still set.
    s.AppendCallback([this] { travelling = false; });
    travel = s;
}

}  // namespace game
