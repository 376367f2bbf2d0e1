/*
 * Runs a level in which two cones are filled, shaded and eaten. Each filled cone reports to the
 * umbrella actor, which keeps the shared counters and the gameFinished flag, and the second report
 * starts a MeltCheck for both cones. After its wait a cone is either eaten by its owner, if the
 * umbrella has been opened, or melts and loses the level. The win comes from the second finished
 * ice cream, and only while gameFinished is still unset.
 */
#include "stories/SmithJoeVWho/SmithJoeVWho20.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/actors/InteractibleObjectActor.h"
#include "game/actors/LevelActor.h"
#include "game/core/ExtensionMethods.h"
#include "stories/AgentBubba/AgentBubbaKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoEscapeKit.h"
#include "stories/SmithJoeVWho/SmithJoeVWhoKit.h"

namespace game {

using agentbubba::AllSet;
using agentbubba::MoveTo;
using agentbubba::SetShown;

void SmithJoeVWho20_IceCreamActor::ObjectProcess(LevelTaskOfficer* officer) {
    InteractableObjectsActorAbstract::ObjectProcess(officer);
    if (!relatedInteractableActor) return;
    // Several tubs are valid targets, so the one to fill from is worked out from where the cone
    // was dropped.
    GameObject* tub = smithjoevwho::Nearest(transform(), relatedInteractableActor->multipleTargetObjects);
    if (!tub) return;
    Ref<GameObject> chosen = tub;
    Tweens::Move(transform(), tub->transform()->position(), 0.2f).OnComplete([this, chosen] { Fill(chosen.get()); });
}

void SmithJoeVWho20_IceCreamActor::Fill(GameObject* tub) {
    LevelActor::CheckIfSoundOnAndPlay(getIceCreamSound.get());
    // The tub's name is its flavour.
    const std::string& name = tub ? tub->name() : std::string();
    // A name that does not start with a number leaves this at -1, and the tinting is skipped. A
    // tub named 2 gives 2 and takes iceCreamColors[2].
    int flavour = -1;
    std::from_chars(name.data(), name.data() + name.size(), flavour);
    if (flavour >= 0 && flavour < static_cast<int>(iceCreamColors.size())) {
        const Color c = iceCreamColors[static_cast<std::size_t>(flavour)];
        auto tint = [c](GameObject* go) {
            if (auto* image = go ? go->GetComponent<Image>() : nullptr) Tweens::ColorTo(image, c, 0.01f);
        };
        // The scoops on the cone and those on the eating arm are separate pictures, so both groups
        // need the same tint.
        for (Transform* scoops : {iceCreamBalls.get(), eatingIceCreamBalls.get()})
            if (scoops)
                for (int i = 0; i < scoops->childCount(); ++i) tint(scoops->GetChild(i)->gameObject());
        tint(iceCreamMelted.get());
    }
    SetShown(iceCreamBalls.get(), true);
    if (GameObject* hand = relatedInteractableActor ? relatedInteractableActor->getBackPosObject.get() : nullptr) {
        Tweens::Move(transform(), hand->transform()->position(), 0.3f);
        smithjoevwho::MoveUnder(transform(), hand->transform());
    }
    // Flavour matters only for the cone flagged joeIceCream: 3 plays on, while 0, 1, 2 or -1
    // loses. Setting gameFinished before the report below makes IceCreamIsPrepared return without
    // counting, so this cone cannot start the melt clock.
    if (joeIceCream && flavour != 3) {
        if (levelActor) levelActor->TriggerLose(1.0f);
        if (umbrellaActor) umbrellaActor->gameFinished = true;
    }
    if (umbrellaActor) umbrellaActor->IceCreamIsPrepared();
}

Routine SmithJoeVWho20_IceCreamActor::MeltCheck() {
    co_await WaitForSeconds{meltDuration};
    // Read only after the wait, so opening the umbrella at any moment before the time is up still
    // saves the cone.
    if (underShadow) {
        if (ownerSmithAndJoeActor) ownerSmithAndJoeActor->EatIceCream();
    } else {
        Melt();
    }
}

void SmithJoeVWho20_IceCreamActor::Melt() {
    ExtensionMethods::ReplaceWith(iceCreamBalls ? iceCreamBalls->gameObject() : nullptr, iceCreamMelted.get());
    ExtensionMethods::ReplaceWith(relatedFace1.get(), relatedFace2.get());
    if (umbrellaActor) umbrellaActor->IceCreamMelt();
}

// Besides the references this checks sizes that other code counts on: four colours for flavours 0
// to 3, and three scoops for the eating loop, which runs over children 2 to 0.
bool SmithJoeVWho20_IceCreamActor::ReferencesSet() const {
    return AllSet(iceCreamBalls, eatingIceCreamBalls, iceCreamMelted, relatedFace1, relatedFace2, levelActor, umbrellaActor,
                  ownerSmithAndJoeActor, getIceCreamSound, relatedInteractableActor) &&
           relatedInteractableActor->getBackPosObject && iceCreamColors.size() >= 4 &&
           iceCreamBalls->childCount() == 3 && eatingIceCreamBalls->childCount() == 3;
}

void SmithJoeVWho20_UmbrellaActor::Start() {
    InteractableObjectsActorAbstract::Start();
    // Becomes the right-hand limit in SlideProcess, so it must be taken before the first slide.
    startPos = transform()->position();
}

void SmithJoeVWho20_UmbrellaActor::SlideProcess(Vector2 slideVector) {
    InteractableObjectsActorAbstract::SlideProcess(slideVector);
    if (!umbrellaRef) return;
    Transform* t = transform();
    Vector3 p = t->position();
    // A positive slideVector.x moves the umbrella left. With limits 100 and 500 and a coefficient
    // of 1, p.x 450 and a slide of 60 give 390, while a slide of 400 gives 50 and is raised to
    // 100. std::clamp needs the lower limit first, so umbrellaRef must not lie to the right of
    // startPos.
    p.x = std::clamp(p.x - slideVector.x * slideCoefficient, umbrellaRef->position().x, startPos.x);
    t->SetPosition(p);
    // Only x changes while sliding, so umbrellaRef must be at nearly the same height, or the
    // distance never drops below the threshold.
    if (Vector3::Distance(t->position(), umbrellaRef->position()) < distanceTreshold) Open();
}

void SmithJoeVWho20_UmbrellaActor::Open() {
    LevelActor::CheckIfSoundOnAndPlay(processSound.get());
    // Switched off because another slide this close to umbrellaRef would call Open again.
    smithjoevwho::SetInteractable(this, false);
    smithjoevwho::SetPictureOn(gameObject(), false);
    for (SmithJoeVWho20_IceCreamActor* cone : {iceCreamActor1.get(), iceCreamActor2.get()})
        if (cone) cone->underShadow = true;
    SetShown(shadow.get(), true);
    if (shadow) smithjoevwho::MoveUnder(shadow->transform(), shadowParent.get());
    smithjoevwho::MoveUnder(top.get(), shadowParent.get());
}

void SmithJoeVWho20_UmbrellaActor::IceCreamIsPrepared() {
    if (gameFinished) return;
    // The melt clock starts once both cones are full.
    if (iceCreamPreparedAmount++ != 1) return;
    // The first cone saw a count of 0 and returned; the second saw 1, so both waits start together
    // here.
    for (SmithJoeVWho20_IceCreamActor* cone : {iceCreamActor1.get(), iceCreamActor2.get()})
        if (cone) StartCoroutine(cone->MeltCheck());
}

void SmithJoeVWho20_UmbrellaActor::IceCreamMelt() {
    gameFinished = true;
    if (levelActor) levelActor->TriggerLose(0.5f);
}

void SmithJoeVWho20_UmbrellaActor::IceCreamIsFinished() {
    if (gameFinished) return;
    // The old count is compared: the first finished ice cream sees 0 and returns, the second sees
    // 1 and wins.
    if (finishedIceCreamAmount++ != 1) return;
    gameFinished = true;
    if (levelActor) levelActor->TriggerWin();
}

bool SmithJoeVWho20_UmbrellaActor::ReferencesSet() const {
    return AllSet(umbrellaRef, shadowParent, top, shadow, iceCreamActor1, iceCreamActor2, levelActor, processSound,
                  relatedInteractableActor);
}

// Lays out all the bites in advance as one sequence. A bite takes eatFrequency plus 0.2 seconds,
// so at 0.3 the scoops vanish after about 0.5, 1.0 and 1.5 seconds.
void SmithJoeVWho20_SmithAndJoeActor::EatIceCream() {
    Sequence s = Tweens::NewSequence();
    for (int scoop = 2; scoop >= 0; --scoop) {
        s.AppendInterval(eatFrequency);
        s.AppendCallback([this] { ExtensionMethods::ReplaceWith(arm.get(), armEat.get()); });
        s.AppendInterval(0.2f);
        s.AppendCallback([this, scoop] {
            LevelActor::CheckIfSoundOnAndPlay(eatSound.get());
            ExtensionMethods::ReplaceWith(armEat.get(), arm.get());
            // The same scoop exists on the cone and on the eating arm, and both copies have to go
            // together.
            for (Transform* scoops : {iceCreamBallsEat.get(), iceCreamBalls.get()})
                if (scoops && scoop < scoops->childCount()) SetShown(scoops->GetChild(scoop), false);
            // Index 0 is the last scoop, so the umbrella actor hears once per ice cream.
            if (scoop == 0 && umbrellaActor) umbrellaActor->IceCreamIsFinished();
        });
    }
    // Kept so that StopEating can kill the sequence before the last scoop reports.
    eatSequence = s;
}

void SmithJoeVWho20_SmithAndJoeActor::StopEating() {
    if (eatSequence) eatSequence.Kill();
}

bool SmithJoeVWho20_SmithAndJoeActor::ReferencesSet() const {
    return AllSet(arm, armEat, iceCreamBallsEat, iceCreamBalls, umbrellaActor, levelActor, eatSound);
}

}  // namespace game
