/*
 * Runs a round of moles and stones: pressing a mole sends it down, and two seconds later NextMole
 * either raises another or, with fewer than two holes open, scares the lion off. Stones take holes
 * out of play through OnStone, which shrinks the lists NextMole draws from. The scare is what
 * makes the meat draggable, and bringing it to TomSide wins.
 */
#include "stories/Tom/Tom18.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Tom18::Start() {
    // The first hole starts as the occupied one, so it refuses stones until its mole is pressed.
    if (!holes.empty()) currentHoleGO = holes.front();
    for (const Ref<TriggerEmitter>& stone : stones) {
        if (!stone) continue;
        Ref<TriggerEmitter> self = stone;
        stone->OnTriggerEnter2d.AddListener([this, self](Collider2D& other) {
            if (self) OnStone(self.get(), other);
        });
    }
    for (const Ref<ButtonExtended>& mole : moles) {
        if (!mole) continue;
        Ref<ButtonExtended> self = mole;
        mole->onPress.AddListener([this, self] {
            if (self) OnMole(self.get());
        });
    }
    if (meat) meat->OnTriggerEnter2d.AddListener(this, &Tom18::OnMeat);
}

void Tom18::OnStone(TriggerEmitter* stone, Collider2D& other) {
    GameObject* hole = other.gameObject();
    if (hole->tag() != "Player" || hole == currentHoleGO.get()) return;
    auto it = std::find_if(holes.begin(), holes.end(), [hole](const Ref<GameObject>& h) { return h.get() == hole; });
    if (it == holes.end()) return;
    stone->transform()->SetPosition(hole->transform()->position());
    stone->SetEnabled(false);
    AudioManager::PlaySnap();
    if (auto* drag = stone->GetComponent<DraggableItem>()) drag->Disable();
    if (auto* picture = stone->GetComponent<Image>()) picture->raycastTarget = false;
    const auto index = it - holes.begin();
    holes.erase(it);
    // Moles pair with holes by index, so both lists must lose the same entry: plugging the second
    // of four leaves holes 1, 3, 4 and moles 1, 3, 4.
    if (index < static_cast<std::ptrdiff_t>(moles.size())) moles.erase(moles.begin() + index);
}

void Tom18::OnMole(ButtonExtended* mole) {
    mole->interactable = false;
    // Cleared at the press, not at the end of the shrink, so a stone can plug this hole right
    // away.
    currentHoleGO = nullptr;
    ExtensionMethods::Play(iceriAudio, false);
    Tweens::SizeDeltaY(mole->gameObject()->rectTransform(), 0.0f, 0.5f).SetEase(Ease::InBack);
    // Open holes are counted after the wait, so stones placed during it still matter: three stones
    // leave 4 - 3 = 1 hole, and the lion is scared.
    ExtensionMethods::WaitAndDo(this, 2.0f, [this] { NextMole(); });
}

void Tom18::NextMole() {
    if (holes.size() < 2) {
        ExtensionMethods::Play(scareAudio, false);
        if (specialMole) Tweens::SizeDeltaY(specialMole.get(), kMoleOut, 0.5f);
        ExtensionMethods::ReplaceWith(lion1.get(), lion2.get());
        ExtensionMethods::WaitAndDo(this, 0.75f, [this] {
            ExtensionMethods::Play(kukreAudio, false);
            if (lion3) ExtensionMethods::ReplaceWith(lion2.get(), lion3->gameObject());
            // Speed-based, so 200 is units per second and not a duration: the 5000 units take 25
            // s.
            if (lion3) Tweens::AnchorPosX(lion3.get(), 5000.0f, 200.0f).SetRelative().SetSpeedBased();
            if (meat)
                if (auto* drag = meat->GetComponent<DraggableItem>()) drag->Enable();
        });
        return;
    }
    const int open = static_cast<int>(holes.size());
    // At least two holes are open here, so the redraw can find an index other than currentHole.
    // With holes 1 and 4 left and currentHole 0, it has to settle on 1, the mole of hole 4.
    int index = Random::Range(0, open);
    while (index == currentHole) index = Random::Range(0, open);
    currentHole = index;
    currentHoleGO = holes[index];
    ExtensionMethods::Play(disariAudio, false);
    if (index >= static_cast<int>(moles.size()) || !moles[index]) return;
    // The mole is held by reference because OnStone may shift the indices during the rise. It
    // accepts presses only once fully out.
    Ref<ButtonExtended> mole = moles[index];
    Tweens::SizeDeltaY(mole->gameObject()->rectTransform(), kMoleOut, 0.5f).SetEase(Ease::OutBack).OnComplete([mole] {
        if (mole) mole->interactable = true;
    });
}

void Tom18::OnMeat(Collider2D& other) {
    if (other.name() != "TomSide" || over) return;
    // Set on the first touch, so a repeated trigger cannot win twice.
    over = true;
    meat->SetEnabled(false);
    AudioManager::PlaySnap();
    meat->gameObject()->SetActive(false);
    if (tomFace) tomFace->SetSprite(tomHappySprite);
    level::Win(transform(), 1.5f);
    Debug::Log("yeyy");
}

}  // namespace game
