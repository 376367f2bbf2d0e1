/*
 * Frees coins in two ways that meet in one counter. The hammer's trigger swaps in the strike
 * animation, whose break event opens the piggy bank and sends its coins out; the magnet's trigger
 * uncovers a coin in the sand and makes it tappable. Start wires the coins' buttons to Collect,
 * which counts both groups together and wins on the eighth.
 */
#include "stories/Family/Family11.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/AnimationEventEmitter.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Family11::Start() {
    if (hammer) {
        // Read before a drag can move the hammer, since the strike's end puts it back here.
        hammerPos = hammer->GetComponent<RectTransform>()->anchoredPosition();
        hammer->OnTriggerEnter2d.AddListener(this, &Family11::OnHammer);
    }
    if (hammerAnim) hammerAnim->OnAnimationEvent.AddListener([this](std::string name) { OnHammerEvent(name); });
    if (magnet) magnet->OnTriggerEnter2d.AddListener(this, &Family11::OnMagnet);
    auto wire = [this](const std::vector<Ref<Image>>& coins, bool fromPiggy) {
        for (const auto& coin : coins) {
            if (!coin) continue;
            Tweens::Scale(coin->transform(), 1.25f, 0.25f).SetLoops(-1, LoopType::Yoyo);
            Ref<Image> c = coin;
            if (auto* button = coin->GetComponent<ButtonExtended>())
                button->onPress.AddListener([this, c, fromPiggy] { Collect(c.get(), fromPiggy); });
        }
    };
    wire(coinsInPiggy, true);
    wire(coinsInSand, false);
}

void Family11::OnHammer(Collider2D& other) {
    if (other.name() != "piggy" || !hammerAnim) return;
    hammer->SetEnabled(false);
    // The drag is ended by hand because the hammer is about to be hidden while a finger may still
    // hold it.
    if (auto* drag = hammer->GetComponent<DraggableItem>()) drag->OnPointerUp(nullptr);
    ExtensionMethods::AddListenerOnce(hammerAnim->OnAnimationEnd, [this] {
        if (!hammer || !hammerAnim) return;
        ExtensionMethods::ReplaceWith(hammerAnim->gameObject(), hammer->gameObject());
        hammer->GetComponent<RectTransform>()->SetAnchoredPosition(hammerPos);
    });
    ExtensionMethods::ReplaceWith(hammer->gameObject(), hammerAnim->gameObject());
}

void Family11::OnHammerEvent(const std::string& name) {
    if (name != "break") return;
    ExtensionMethods::Play(breakAudio, false);
    if (piggy && piggyBroken) ExtensionMethods::ReplaceWith(piggy.get(), piggyBroken.get());
    const Vector3 from = piggy ? piggy->transform()->position() : Vector3{};
    for (const auto& coin : coinsInPiggy) {
        if (!coin) continue;
        coin->gameObject()->SetActive(true);
        // The coin's own place is where the flight ends; From makes it start at the piggy bank.
        Tweens::Move(coin->transform(), coin->transform()->position(), 1.0f).From(from);
    }
}

void Family11::OnMagnet(Collider2D& other) {
    // The match is case-sensitive: "coin1" passes, "PiggyCoin1" doesn't.
    if (other.name().find("coin") == std::string::npos) return;
    ExtensionMethods::Play(coinFindAudio, false);
    // Keeps a found coin from being found again and using up a second spot.
    other.SetEnabled(false);
    auto* image = other.GetComponent<Image>();
    if (image) {
        image->raycastTarget = true;
        Tweens::ColorTo(image, Color::white(), 1.0f).SetEase(Ease::OutQuint);
    }
    if (magnetPoses.empty()) return;
    Ref<Transform> spot = magnetPoses.front();
    magnetPoses.erase(magnetPoses.begin());
    if (!spot) return;
    // The coin sticks to the magnet and follows it wherever it is dragged.
    Transform* coin = other.transform();
    // The update callback is built before the tween is assigned, so it reaches it through a shared
    // pointer to re-aim its end.
    auto move = std::make_shared<Tween>();
    *move = Tweens::Move(coin, spot->position(), 1.0f).OnUpdate([move, spot] {
        if (spot) move->ChangeEndValue(spot->position(), true);
    });
}

void Family11::Collect(Image* coin, bool fromPiggy) {
    if (!coin) return;
    ExtensionMethods::Play(collectAudio, false);
    ++count;
    coin->gameObject()->SetActive(false);
    // The scene holds nine coins, four and five; testing for exactly 8 means a ninth tap doesn't
    // win a second time.
    if (count != 8) return;
    if (sad && happy) ExtensionMethods::ReplaceWith(sad.get(), happy.get());
    level::Win(transform(), fromPiggy ? 0.5f : 1.0f);
}

}  // namespace game
