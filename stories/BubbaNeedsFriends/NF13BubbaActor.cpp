/*
 * Moves the dancers and gives the TV level its handles on Bubba's arms, head and jump. Start
 * records each resting pose before anything changes it; the raise methods turn an arm to its
 * reference pose and the lower methods bring it back to the recorded one. The bounces run by
 * themselves from Start on, and Bubba's is stopped from outside through jumpSequence.
 */
#include "stories/BubbaNeedsFriends/NF13BubbaActor.h"

#include "engine/tween/Tweens.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/BubbaNeedsFriends/BubbaNeedsFriendsKit.h"
#include "stories/BubbaNeedsFriends/NFActorMoves.h"

namespace game {

using nfl::BounceForever;

void NF13BubbaActor::Start() {
    if (leftArm) leftArmStart = leftArm->eulerAngles();
    if (rightArm) {
        rightArmStart = rightArm->eulerAngles();
        rightArmStartScale = rightArm->localScale();
    }
    startPos = transform()->position();
    jumpSequence = BounceForever(transform(), bubbaJumpRef.get(), startPos, jumpFrequency, Ease::OutCirc, Ease::InCirc);
}

void NF13BubbaActor::LeftArmRaise() { agentbubba::RotateTo(leftArm.get(), leftArmRef.get(), 0.2f); }

void NF13BubbaActor::RightArmRaise() {
    if (!rightArm || !rightArmRef) return;
    // The scale changes at once while the turn takes 0.2 s; LowerRightArm undoes both in the same
    // way, the left arm having no scale to restore.
    rightArm->SetLocalScale(rightArmRef->localScale());
    agentbubba::RotateTo(rightArm.get(), rightArmRef.get(), 0.2f);
}

void NF13BubbaActor::LowerRightArm() {
    if (!rightArm) return;
    rightArm->SetLocalScale(rightArmStartScale);
    Tweens::Rotate(rightArm.get(), rightArmStart, 0.2f);
}

void NF13BubbaActor::LowerLeftArm() {
    if (leftArm) Tweens::Rotate(leftArm.get(), leftArmStart, 0.2f);
}

void NF13BubbaActor::HeadHandler(const std::string& headType) {
    if (headType == "happy") nf::Swap(headStressed, headHappy);
    else if (headType == "stressed") nf::Swap(headHappy, headStressed);
}

void NF13HumanActor::Start() {
    startPos = transform()->position();
    startScaleX = transform()->localScale().x;
    humanSequence = BounceForever(transform(), ref1.get(), startPos, danceFrequency, Ease::OutCirc, Ease::InCirc);
}

void NF13MusicNoteActor::Start() {
    startPos = transform()->position();
    BounceForever(transform(), ref1.get(), startPos, moveFrequency, Ease::OutQuad, Ease::OutQuad);
}

}  // namespace game
