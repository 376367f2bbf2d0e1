/*
 * Runs a perfume puzzle in two steps: a bottle dropped on the boy cat sets the colour he wears,
 * and dragging him to the girl cat judges it. The first handler writes three colour flags; the
 * second reads them and picks one of three branches. The good and bad meetings run as chains of
 * tween callbacks, and the perfume trigger stays off during them so that the colour cannot change
 * midway.
 */
#include "stories/PromDates/PromDates16.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/PromDates/PromDatesKit.h"
#include "stories/PromDates/PromDatesMoves.h"

namespace game {

using promdates::MoveTo;

void PromDates16::Start() {
    // Each bottle is paired with the address of its position field, so a missing bottle is skipped
    // and its field stays as it was.
    for (auto [bottle, pos] : {std::pair{perfumeBottleGreen.get(), &perfumeBottleGreenInitialPos},
                               std::pair{perfumeBottleBlue.get(), &perfumeBottleBlueInitialPos},
                               std::pair{perfumeBottlePink.get(), &perfumeBottlePinkInitialPos}})
        if (bottle) *pos = bottle->transform()->position();
    if (perfumeEmitter) perfumeEmitter->OnTriggerEnter2d.AddListener(this, &PromDates16::OnItemAddedPerfume);
    if (girlCatEmitter) girlCatEmitter->OnTriggerEnter2d.AddListener(this, &PromDates16::BoyEntered);
    if (boyCatEmitter) catInitiailPos = boyCatEmitter->transform()->position();
}

void PromDates16::OnItemAddedPerfume(Collider2D& other) {
    if (over) return;
    const std::string& name = other.gameObject()->name();
    CanvasGroup* spray = nullptr;
    GameObject* cloud = nullptr;
    Vector3 home;
    if (name == "DraggablePerfumeGreen") {
        spray = perfumeGreenCat.get(), cloud = smellCloudGreen.get(), home = perfumeBottleGreenInitialPos;
    } else if (name == "DraggablePerfumeBlue") {
        spray = perfumeBlueCat.get(), cloud = smellCloudBlue.get(), home = perfumeBottleBlueInitialPos;
    } else if (name == "DraggablePerfumePink") {
        spray = perfumePinkCat.get(), cloud = smellCloudPink.get(), home = perfumeBottlePinkInitialPos;
    } else {
        return;
    }
    // All three flags are rewritten on each accepted spray, so the last colour counts: green and
    // then blue leaves greenUsed false and blueUsed true.
    greenUsed = name == "DraggablePerfumeGreen";
    blueUsed = name == "DraggablePerfumeBlue";
    pinkUsed = name == "DraggablePerfumePink";
    GameObject* bottle = other.gameObject();
    if (DraggableItem* drag = bottle->GetComponent<DraggableItem>()) drag->Disable();
    // The bottle gives way to the spraying picture during the 1 s fade. The callback moves it home
    // before showing it again, ready for another try.
    ExtensionMethods::ReplaceWith(bottle, perfumeTargetCat.get());
    Ref<GameObject> b = bottle, chosen = cloud;
    promdates::FadeFromFull(spray, 1.0f).OnComplete([this, b, chosen, home] {
        if (!b) return;
        b->transform()->SetPosition(home);
        if (DraggableItem* drag = b->GetComponent<DraggableItem>()) drag->SetEnabled(true);
        ExtensionMethods::ReplaceWith(perfumeTargetCat.get(), b.get());
        // Showing the chosen cloud and hiding the others in one pass clears the cloud of an
        // earlier spray.
        for (GameObject* c : {smellCloudBlue.get(), smellCloudGreen.get(), smellCloudPink.get()})
            if (c) c->SetActive(c == chosen.get());
    });
}

void PromDates16::Meet(GameObject* boyFace) {
    // boyCatEmitter is used without a test here, so the caller must have checked it, as BoyEntered
    // does.
    Transform* boy = boyCatEmitter->transform();
    if (DraggableItem* drag = boyCatEmitter->GetComponent<DraggableItem>()) drag->Disable();
    boy->SetLocalScale({-1.0f, 1.0f, 1.0f});
    if (boyCatTarget) boy->SetPosition(boyCatTarget->transform()->position());
    ExtensionMethods::ReplaceWith(boyCatNormalFace.get(), boyFace);
}

void PromDates16::BoyEntered(Collider2D& other) {
    if (!promdates::Named(other, "BoyCat") || !boyCatEmitter) return;
    // Off before the branches: the wrong colour turns it on again at the end of the walk home, no
    // colour at once, and the right colour leaves it off.
    if (perfumeEmitter) perfumeEmitter->SetEnabled(false);
    if (greenUsed || pinkUsed) {
        Meet(boyCatSadFace.get());
        ExtensionMethods::ReplaceWith(girlCat.get(), girlCatAttack.get());
        Transform* boy = boyCatEmitter->transform();
        // The jump ends where it starts, a 0.8 s hop on the spot. With the 1.5 s walk after it, he
        // can be dragged again 2.3 s after the meeting.
        Tweens::Jump(boy, boy->position(), 30.0f, 1, 0.8f).OnComplete([this] {
            ExtensionMethods::ReplaceWith(girlCatAttack.get(), girlCat.get());
            if (!boyCatEmitter) return;
            boyCatEmitter->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            Tweens::Move(boyCatEmitter->transform(), catInitiailPos, 1.5f).SetEase(Ease::Linear).OnComplete([this] {
                if (perfumeEmitter) perfumeEmitter->SetEnabled(true);
                ExtensionMethods::ReplaceWith(boyCatSadFace.get(), boyCatNormalFace.get());
                if (DraggableItem* drag = boyCatEmitter->GetComponent<DraggableItem>()) drag->Enable();
            });
        });
    } else if (blueUsed) {
        Meet(boyCatHappyFace.get());
        ExtensionMethods::ReplaceWith(girlCat.get(), girlCatHappy.get());
        if (!girlCatHappy || !girlCatHappyTarget) return;
        // The win takes 1 s for her walk, 1 s for the bottle's flight, 1 s for the smell to fade
        // and the 1.5 s given to Win, 4.5 s in all.
        MoveTo(girlCatHappy->transform(), girlCatHappyTarget->transform(), 1.0f).OnComplete([this] {
            if (hearts) Tweens::Fade(hearts.get(), 1.0f, 1.0f);
            ExtensionMethods::ReplaceWith(jackSad.get(), jackHappy.get());
            // Otherwise the player could drag the bottle away while it flies to Jack.
            if (draggablePerfumeBottleBlue) draggablePerfumeBottleBlue->Disable();
            if (!perfumeBottleBlue || !jackBottlePosition) return;
            MoveTo(perfumeBottleBlue->transform(), jackBottlePosition->transform(), 1.0f).OnComplete([this] {
                ExtensionMethods::ReplaceWith(jackArm1.get(), jackArm1Win.get());
                ExtensionMethods::ReplaceWith(jackArm2.get(), jackArm2Win.get());
                if (jackArm22Win) jackArm22Win->SetActive(true);
                promdates::FadeFromFull(jackBlueSmell.get(), 1.0f).OnComplete([this] {
                    over = true;
                    Win(nullptr, 1.5f);
                });
            });
        });
    } else if (perfumeEmitter) {
        // Reached when nothing has been sprayed yet: he stays where he was dropped, still
        // draggable, and can be sprayed there.
        perfumeEmitter->SetEnabled(true);
    }
}

}  // namespace game
