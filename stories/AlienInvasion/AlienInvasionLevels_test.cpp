// What every level of the story relies on, one row per level: the fields each actor reads, once
// the level has started.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "game/actors/LevelActor.h"
#include "game/actors/InteractibleObjectActor.h"
#include "stories/AlienInvasion/AlienInvasion1_AgentSmithActor.h"
#include "stories/AlienInvasion/AlienInvasion1_BoneActor.h"
#include "stories/AlienInvasion/AlienInvasion1_DogActor.h"
#include "stories/AlienInvasion/AlienInvasion1_MailBoxActor.h"
#include "stories/AlienInvasion/AlienInvasion2_EmilyActor.h"
#include "stories/AlienInvasion/AlienInvasion3_MushroomActor.h"
#include "stories/AlienInvasion/AlienInvasion3_RockActor.h"
#include "stories/AlienInvasion/AlienInvasion3_ShovelActor.h"
#include "stories/AlienInvasion/AlienInvasion4_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion4_RopeActor.h"
#include "stories/AlienInvasion/ALienInvasion6_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion5_BarnActor.h"
#include "stories/AlienInvasion/AlienInvasion5_ButtonActor.h"
#include "stories/AlienInvasion/AlienInvasion5_UfoActor.h"
#include "stories/AlienInvasion/AlienInvasion6_BirdActor.h"
#include "stories/AlienInvasion/AlienInvasion7_BullActor.h"
#include "stories/AlienInvasion/AlienInvasion7_FlagActor.h"
#include "stories/AlienInvasion/AlienInvasion7_JoeActor.h"
#include "stories/AlienInvasion/AlienInvasion7_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasion8_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion8_ChairActor.h"
#include "stories/AlienInvasion/AlienInvasion8_FakeHadActor.h"
#include "stories/AlienInvasion/AlienInvasion10_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion10_AppleActor.h"
#include "stories/AlienInvasion/AlienInvasion10_BalloonActor.h"
#include "stories/AlienInvasion/AlienInvasion9_AlienActor.h"
#include "stories/AlienInvasion/AlienInvasion9_GunActor.h"
#include "stories/AlienInvasion/AlienInvasion9_MaryActor.h"
#include "stories/AlienInvasion/AlienInvasion9_SmithActor.h"
#include "stories/AlienInvasion/AlienInvasionLevelTest.h"
#include "testkit/SceneReferences.h"

namespace {

using alientest::AlienInvasionLevelTest;
using testkit::Append;
using testkit::LevelOf;
using testkit::ReferenceSet;

// Each block has its own scope so that l can be bound anew to the next actor: REF is given only a
// field's name and reads it from whatever l stands for there. The rows of all four actors end up
// in one set.
ReferenceSet Level1() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion1_AgentSmithActor>();
        Append(r, {REF(relatedLevelActor), REF(zZz), REF(smithStandingRef), REF(smithStandingAnchor), REF(smithReadingRef),
                REF(leftArm1), REF(leftArm2), REF(letter), REF(letterGround), REF(snoring)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion1_BoneActor>();
        // The last row looks one step past the field itself. The touchable is tested first, so a
        // missing one gives a failed row instead of a null access; a touchable without a
        // targetObject fails the row too.
        Append(r, {REF(levelActor), REF(dogActor), REF(boneSound), REF(relatedInteractableActor),
                {"bone's target", l.relatedInteractableActor && l.relatedInteractableActor->targetObject}});
    }
    {
        auto& l = LevelOf<game::AlienInvasion1_DogActor>();
        // One place per piece: the LIST row below is given 4 letterPieces, so the container needs
        // at least 4 children. Three children fail the row, five pass, and a missing container
        // counts as no places.
        const bool spots = l.letterPiecePositionContainer && l.letterPiecePositionContainer->childCount() >= 4;
        // The eating place is the grandparent of dogLetterHeadRef1, so its row holds only when
        // that transform sits at least two levels deep; the parent is tested before the next step
        // up.
        Append(r, {REF(relatedLevelActor), REF(dogTail), REF(dogHead), REF(dogTailIdleRef1), REF(dogTailIdleRef2),
                REF(dogLetterHeadRef1), REF(dogLetterHeadRef2), REF(dogLetterHeadRef3), REF(letter), REF(dogLetterMouth),
                REF(dogPiecedLetter), REF(dogLetterToDestroy), REF(letterPiecePositionContainer), REF(dogBoneMouth),
                LIST(letterPieces, 4), REF(letterDestroySound), {"four places for the pieces", spots},
                {"the eating place", l.dogLetterHeadRef1 && l.dogLetterHeadRef1->parent() &&
                                         l.dogLetterHeadRef1->parent()->parent()}});
    }
    {
        auto& l = LevelOf<game::AlienInvasion1_MailBoxActor>();
        Append(r, {REF(newsPaper), REF(letter), REF(newsPaperRef1), REF(newsPaperRef1_5), REF(newsPaperRef2),
                REF(letterRef1), REF(letterRef2), REF(agentSmithActor), REF(dogActor), REF(newsPaperSound),
                REF(letterSound), REF(relatedInteractableActor)});
    }
    return r;
}

// The drag target an actor's touchable object is dropped on.
template <class A>
bool HasTarget(const A& l) {
    // Works for any actor type with a relatedInteractableActor. Either link missing gives false,
    // and the first is tested before it is followed, so callers can pass an actor whose touchable
    // is not set.
    return l.relatedInteractableActor && l.relatedInteractableActor->targetObject;
}

ReferenceSet Level2() {
    // Only one actor is checked here, so its rows are returned directly. The comparison in the
    // last row is strict: a targetScale of exactly 0.4 fails, since nothing would be left beyond
    // the rest width.
    auto& l = LevelOf<game::AlienInvasion2_EmilyActor>();
    return {REF(relatedLevelActor), REF(hairLeft), REF(hairRight), REF(hitBoxLeft), REF(hitBoxRight), REF(face1),
            REF(face2), REF(alienFace), REF(hairStrecthSound), REF(hairCutSound), REF(angryAlienSound),
            REF(relatedInteractableActor), {"a full width beyond the rest width", l.targetScale > 0.4f}};
}

ReferenceSet Level3() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion3_MushroomActor>();
        Append(r, {REF(levelActor), REF(mushroom), REF(mushRoom2), REF(explodeSound)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion3_RockActor>();
        Append(r, {REF(objectToTrigger), REF(rockFinishPoint), {"rock's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::AlienInvasion3_ShovelActor>();
        // The last row ties two actors together: the rock's objectToTrigger has to be the very
        // object the shovel uses as its touchable, and that object has to start with interactable
        // off. A shovel that could be used at once would fail here even with its references set.
        Append(r, {REF(shovelDigRef1), REF(shovelDigRef2), REF(shovelDigRef3), REF(shovelDigRef4), REF(digAnchor),
                REF(emilyAppearRef), REF(emily), REF(hill1), REF(hill2), REF(smithFace1), REF(smithFace2),
                REF(digSound), {"shovel's target", HasTarget(l)},
                {"the shovel is the rock's to free",
                 LevelOf<game::AlienInvasion3_RockActor>().objectToTrigger == l.relatedInteractableActor &&
                     !l.relatedInteractableActor->interactable}});
    }
    return r;
}

ReferenceSet Level4() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion4_AlienActor>();
        Append(r, {REF(alienAnchor), REF(eye1), REF(eye2), REF(mouth1), REF(mouth2)});
    }
    auto ropes = engine::FindObjectsOfType<game::AlienInvasion4_RopeActor>(true);
    // The count is a row of its own because the loop below checks only the ropes it finds: with no
    // ropes it would add nothing, with one only that rope's rows. Exactly two pass; three fail.
    r.push_back({"two ropes", ropes.size() == 2});
    for (game::AlienInvasion4_RopeActor* rope : ropes) {
        auto& l = *rope;
        // The touchable is looked up as a component on the rope's own object here, not through
        // relatedInteractableActor, which is why HasTarget is not used.
        Append(r, {REF(ropeRef), REF(ropeRef2), REF(buttonRef), REF(button), REF(alienActor), REF(hook1), REF(hook2),
                REF(rope2), REF(smithFace1), REF(smithFace2), REF(smithLeftArm1), REF(smithLeftArm2),
                REF(ropeBindSound), REF(ropeHangSound), {"rope's target", rope->GetComponent<game::InteractibleObjectActor>() &&
                                                                          rope->GetComponent<game::InteractibleObjectActor>()->targetObject}});
    }
    return r;
}

ReferenceSet Level5() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion5_BarnActor>();
        Append(r, {REF(barnMoveSound), {"barn's rightmost place", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::AlienInvasion5_ButtonActor>();
        Append(r, {REF(button), REF(buttonRef), REF(signal), REF(signalRef), REF(ufoActor)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion5_UfoActor>();
        // Two references that are set but lie on the same spot would leave no distance to travel,
        // so the last row also compares their positions. Both are tested first because position()
        // is called through them.
        Append(r, {REF(relatedLevelActor), REF(topRef), REF(bottomRef), REF(barnPosition), REF(barnXTreshold),
                REF(buttonActor), REF(barnActor), REF(ufoUpSound), REF(ufoDownSound),
                {"a path to go", l.topRef && l.bottomRef && l.topRef->position() != l.bottomRef->position()}});
    }
    return r;
}

ReferenceSet Level6() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::ALienInvasion6_UfoActor>();
        Append(r, {REF(wheel1), REF(wheel2), REF(key), REF(birdActor), REF(clickSound)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion6_BirdActor>();
        Append(r, {REF(lockRef1), REF(lockRef2), REF(lockRef3), REF(doorOpen), REF(smithFace1), REF(smithFace2),
                REF(smithArm1), REF(smithArm2), REF(unlock1), REF(unlock2), REF(lock1), REF(lock2), REF(lockPickSound),
                REF(openDoorSound), {"bird's target", HasTarget(l)}});
    }
    return r;
}

ReferenceSet Level7() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion7_BullActor>();
        // The actors of this level name one another: the bull holds smithActor and joeActor, the
        // flag smithActor and bullActor, and Smith bullActor. Replacing one in the scene therefore
        // affects several blocks.
        Append(r, {REF(levelActor), REF(hitPointRef), REF(hitSign), REF(hitOriginalPoint), REF(hitAllowedRange),
                REF(bullEye), REF(bullRedEye), REF(brokenTube), REF(normalTube), REF(drops), REF(pipe1), REF(pipe2),
                REF(pipe3), REF(smithActor), REF(joeActor), REF(bullAngrySound), REF(tubeBreakSound)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion7_FlagActor>();
        Append(r, {REF(flagHandRef), REF(smithFlagHand), REF(smithNormalHand), REF(smithActor), REF(bullActor),
                {"flag's target", HasTarget(l)}});
    }
    {
        auto& l = LevelOf<game::AlienInvasion7_JoeActor>();
        Append(r, {REF(faceMask), REF(standOutTubeRef)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion7_SmithActor>();
        Append(r, {REF(flagToHang), REF(flagBarRef), REF(hand1), REF(hand2), REF(head1), REF(head2), REF(face2),
                REF(face3), REF(bullActor), REF(relatedLevelTaskOfficer), {"Smith's target", HasTarget(l)}});
    }
    return r;
}

ReferenceSet Level8() {
    ReferenceSet r;
    {
        // The alien is fetched by a plain search instead of LevelOf, and the result is
        // dereferenced at once, so the level must hold an AlienInvasion8_AlienActor before this
        // runs.
        auto& l = *engine::FindObjectOfType<game::AlienInvasion8_AlienActor>(true);
        Append(r, {REF(armRightRef), REF(armLeftRef), REF(armRight), REF(armLeft)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion8_FakeHadActor>();
        Append(r, {REF(head), REF(fakeHead), REF(alienHead), REF(alien), REF(maryAndChair1), REF(maryAndChair2), REF(joe),
                REF(cindyFace1), REF(cindyFace2), REF(fakeHeadYTreshold), REF(fakeHeadTargetPoint), REF(fakeHatFloor),
                REF(chairRef), REF(chairActor), REF(maskOutSound), REF(alienAppearSound)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion8_ChairActor>();
        Append(r, {REF(chairInMouthRef), REF(chairInMouth2), REF(maryFace1), REF(maryFace2), REF(alienNormal),
                REF(alienShocked), REF(alienEye1), REF(alienEye2), REF(armR1), REF(armR2), REF(armL1), REF(armL2),
                REF(huhSound), {"chair's target", HasTarget(l)}});
    }
    return r;
}

template <class S>
ReferenceSet Shooter() {
    // S can be any actor type that has these 12 fields under the same names; a type lacking one
    // does not compile. Both shooters of level 9 go through here, so a row added or dropped
    // applies to both.
    auto& l = LevelOf<S>();
    return {REF(arm1), REF(armGun1), REF(armGun2), REF(face1), REF(face2), REF(hitSign), REF(gunPos), REF(bullet),
            REF(bulletTargetPoint), REF(gunActor), REF(alienActor), REF(gunShotSound)};
}

ReferenceSet Level9() {
    ReferenceSet r = Shooter<game::AlienInvasion9_SmithActor>();
    Append(r, Shooter<game::AlienInvasion9_MaryActor>());
    {
        auto& l = LevelOf<game::AlienInvasion9_AlienActor>();
        // Each of the four arms needs five references: the arm, its Ref, its YRef, its Anchor and
        // its AnchorRef. That makes 20 of these 30 rows, so another arm would need five more.
        Append(r, {REF(levelActor), REF(gunActor), REF(smithActor), REF(maryActor), REF(shield), REF(alienAngry),
                REF(alienDisarmed), REF(arm1), REF(arm1Ref), REF(arm1YRef), REF(arm2), REF(arm2Ref), REF(arm2YRef),
                REF(arm3), REF(arm3Ref), REF(arm3YRef), REF(arm4), REF(arm4Ref), REF(arm4YRef), REF(arm1Anchor),
                REF(arm2Anchor), REF(arm3Anchor), REF(arm4Anchor), REF(arm1AnchorRef), REF(arm2AnchorRef),
                REF(arm3AnchorRef), REF(arm4AnchorRef), REF(angryAlienSound), REF(shieldSound), REF(huhSound)});
    }
    {
        auto& l = LevelOf<game::AlienInvasion9_GunActor>();
        // The last two rows check state as well as references: the gun must have at least one
        // child object, and its touchable must have getBackToStartPoint on. A missing touchable
        // and a cleared flag both fail.
        Append(r, {REF(smithActor), REF(maryActor), REF(alienActor),
                {"the gun's carried picture", l.transform()->childCount() > 0},
                {"the gun goes back when dropped short",
                 l.relatedInteractableActor && l.relatedInteractableActor->getBackToStartPoint}});
    }
    return r;
}

ReferenceSet Level10() {
    ReferenceSet r;
    {
        auto& l = LevelOf<game::AlienInvasion10_AlienActor>();
        Append(r, {REF(levelActor), REF(mouth1), REF(mouth2), REF(mouth3), REF(eye1), REF(eye2), REF(eatAppleSound),
                REF(happySound)});
    }
    int greens = 0;
    for (auto* apple : engine::FindObjectsOfType<game::AlienInvasion10_AppleActor>()) {
        auto& l = *apple;
        greens += l.greenApple ? 1 : 0;
        Append(r, {REF(alienActor), {"apple's target", HasTarget(l)}});
    }
    // Three greens pass and so do more; two fail however many other apples there are. With no
    // apples at all the loop adds nothing, and this row is the one that fails.
    r.push_back({"three green apples at least", greens >= 3});
    {
        auto& l = LevelOf<game::AlienInvasion10_BalloonActor>();
        Append(r, {REF(alienActor), REF(questionMark), REF(attentionMark), REF(map), REF(smithFace1), REF(smithFace2),
                REF(balloonRef), REF(rejectedSound), {"balloon's target", HasTarget(l)}});
    }
    return r;
}

TEST_F(AlienInvasionLevelTest, EverySceneSetsItsReferences) {
    // The functions stand in level order, and the callback opens a level by its number through the
    // fixture. They look their actors up in the scene that is open, so each fits only its own
    // level; a new level needs its function added here in its place.
    testkit::ExpectScenesSetTheirReferences({Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9, Level10}, [&](int level) { Open(level); });
}

}  // namespace
