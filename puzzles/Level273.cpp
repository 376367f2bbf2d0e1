/*
 * Counts torn calendar pages and wins at the second, while a held clock hand ticks and follows the
 * pointer without touching that count. Awake wires the hand's press and release, Start wires each
 * page to Torn, and Update turns the hand as long as pressing is set.
 */
#include "puzzles/Level273.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/SwipeableItem.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level273::Awake() {
    cam = Camera::main();
    auto* hand = yelkovan ? yelkovan->GetComponent<ButtonExtended>() : nullptr;
    if (!hand) return;
    hand->onPress.AddListener([this] {
        pressing = true;
        if (ses) ses->Play();
    });
    hand->onRelease.AddListener([this] {
        pressing = false;
        if (ses) ses->Stop();
    });
}

void Level273::Start() {
    for (const Ref<SwipeableItem>& page : pages) {
        if (!page) continue;
        SwipeableItem* p = page.get();
        // The page pointer is captured by value, so each listener keeps its own page after the
        // loop has moved on.
        page->onSwiped.AddListener([this, p] { Torn(*p); });
    }
}

void Level273::Update() {
    if (!pressing || !yelkovan) return;
    Vector3 pointer = puzzles::PointerWorld(*yelkovan);
    const Vector3 d = pointer - yelkovan->position();
    // Zero degrees points right, so a pointer straight above the pivot, d = (0, 100), gives 90.
    yelkovan->SetEulerAngles({0, 0, Mathf::Atan2Deg(d.y, d.x)});
}

void Level273::Torn(SwipeableItem& page) {
    ++count;
    page.gameObject()->SetActive(false);
    if (pageRipped) {
        // The torn page flies off from the one just torn to where it rests.
        Tweens::ColorTo(pageRipped.get(), pageRipped->color(), 1.0f).From(Color(1, 1, 1, 1));
        // The resting place is the sheet's own position, read before From puts it at the torn
        // page.
        Tweens::Move(pageRipped->transform(), pageRipped->transform()->position(), 1.0f).From(page.transform()->position());
    }
    puzzles::PlayClip(ses2);
    // Testing for exactly 2 lets the win start once, even if more pages were added to the list.
    if (count != 2) return;
    ExtensionMethods::ReplaceWith(guySad.get(), guyHappy.get());
    puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
}

}  // namespace game
