/*
 * Turns trigger hits between dragged things and named targets into three servings, each of which
 * ends in Serve; the third wins the level. The bottle needs one drop. The egg is a chain:
 * OpenFridge reveals it, EggInPan cooks it and unlocks the pan, and EggServed takes the pan to the
 * plate. Cereal and milk both go through Pour, in either order, and count as one serving once both
 * are in the bowl.
 */
#include "stories/Family/Family4.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Family/FamilyKit.h"

namespace game {

void Family4::Start() {
    auto AnchoredOf = [](const Ref<TriggerEmitter>& e) {
        return e ? e->gameObject()->rectTransform()->anchoredPosition() : Vector2{};
    };
    // Read before anything can be dragged, since EggServed and Pour send things back to these
    // places. The order is fixed: 0 pan, 1 cereal, 2 milk.
    pos = {AnchoredOf(tava), AnchoredOf(cerealBox), AnchoredOf(milkBox)};
    if (fridgeBtn) ExtensionMethods::AddListenerOnce(fridgeBtn->onPress, [this] { OpenFridge(); });
    if (babyBottle) babyBottle->OnTriggerEnter2d.AddListener(this, &Family4::Fed);
    if (eggClosed) eggClosed->OnTriggerEnter2d.AddListener(this, &Family4::EggInPan);
    if (tava) tava->OnTriggerEnter2d.AddListener(this, &Family4::EggServed);
    if (cerealBox)
        cerealBox->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() == "cerealBowl") Pour(cerealBox.get(), pos[1], cerealAnim.get(), cerealAudio, true);
        });
    if (milkBox)
        milkBox->OnTriggerEnter2d.AddListener([this](Collider2D& other) {
            if (other.gameObject()->name() == "cerealBowl") Pour(milkBox.get(), pos[2], milkAnim.get(), milkAudio, false);
        });
}

void Family4::OpenFridge() {
    ExtensionMethods::Play(fridgeOpenAudio, false);
    ExtensionMethods::ReplaceWith(fridgeClosed.get(), fridgeOpen.get());
    if (milkBox) milkBox->gameObject()->SetActive(true);
    if (eggClosed) eggClosed->gameObject()->SetActive(true);
}

void Family4::Fed(Collider2D& other) {
    if (other.gameObject()->name() != "babySad") return;
    babyBottle->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    ExtensionMethods::ReplaceWith(babySad.get(), babyHappy.get());
    Serve();
}

void Family4::EggInPan(Collider2D& other) {
    if (other.gameObject()->name() != "tava") return;
    eggClosed->gameObject()->SetActive(false);
    ExtensionMethods::Play(eggBreakAudio, false);
    level::Show(eggShell, true);
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] {
        level::Show(eggShell, false);
        level::Show(eggCooked, true);
        // The pan becomes draggable only now, so an empty pan or a raw egg cannot be carried to
        // the plate.
        if (DraggableItem* drag = family::DragOf(tava)) drag->Enable();
    });
}

void Family4::EggServed(Collider2D& other) {
    if (other.gameObject()->name() != "eggTrig") return;
    level::Show(eggOnPlate, true);
    AudioManager::PlaySnap();
    // With its trigger off, the pan cannot serve the egg again when it is moved back to the stove.
    tava->SetEnabled(false);
    if (DraggableItem* drag = family::DragOf(tava)) drag->Disable();
    tava->gameObject()->rectTransform()->SetAnchoredPosition(pos[0]);
    level::Show(eggCooked, false);
    ExtensionMethods::ReplaceWith(nancySad.get(), nancyHappy.get());
    ExtensionMethods::Play(girlSmileAudio, false);
    Serve();
}

// The trigger and the dragging are switched off at once, so each box pours a single time. The box
// stays hidden during the pour and takes the animation's place a second later.
void Family4::Pour(TriggerEmitter* box, Vector2 home, GameObject* anim, const AudioClip& sound, bool cereal) {
    GameObject* go = box->gameObject();
    go->SetActive(false);
    box->SetEnabled(false);
    if (auto* drag = go->GetComponent<DraggableItem>()) drag->Disable();
    go->rectTransform()->SetAnchoredPosition(home);
    if (anim) anim->SetActive(true);
    ExtensionMethods::Play(sound, false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this, go, anim, cereal] {
        ExtensionMethods::ReplaceWith(anim, go);
        if (!cerealImg) return;
        // This is the look the bowl has if the other box was poured first. Cereal first: the image
        // is off, so it comes on with cerealSprite. Milk next: other is cerealSprite, the names
        // match, and the bowl gets the mixed look and is served.
        const Sprite& other = cereal ? milkSprite : cerealSprite;
        if (!cerealImg->enabled()) {
            cerealImg->SetEnabled(true);
            cerealImg->SetSprite(cereal ? cerealSprite : milkSprite);
        } else if (cerealImg->sprite().name() == other.name()) {
            cerealImg->SetSprite(cerealAndMilkSprite);
            ExtensionMethods::ReplaceWith(jackSad.get(), jackHappy.get());
            // Only the cereal coming second makes him laugh out loud.
            if (cereal) ExtensionMethods::Play(buySmileAudio, false);
            Serve();
        }
    });
}

void Family4::Serve() {
    ++count;
    // The bottle, the egg and the full bowl add one each, in whatever order the player finishes
    // them.
    if (count != 3) return;
    ExtensionMethods::ReplaceWith(momSad.get(), momHappy.get());
    level::Win(transform(), 1.0f);
}

}  // namespace game
