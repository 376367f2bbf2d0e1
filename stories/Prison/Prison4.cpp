/*
 * Collects a book, a bar and two weights in whatever order they are brought, and wins once both
 * sides are done. The pictures themselves hold the progress: blackM2 shown means the book is
 * placed, whiteM2 that both weights are on the placed bar. Weights may go on the loose bar first,
 * and BarTouched then carries them over. The touch handlers end in WinCheck, so the last piece to
 * arrive triggers the win.
 */
#include "stories/Prison/Prison4.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/Prison/PrisonKit.h"

namespace game {

void Prison4::Start() {
    bar1->onPress.AddListener([this] {
        ExtensionMethods::Play(breakAudio, false);
        ExtensionMethods::ReplaceWith(bar1->gameObject(), bar2.get());
    });
    book->OnTriggerEnter2d.AddListener(this, &Prison4::BookTouched);
    horBar->OnTriggerEnter2d.AddListener(this, &Prison4::BarTouched);
    // Both wheels share one handler, so the lambda copies the pointer to tell it which wheel to
    // hide; a reference to the loop variable would dangle after Start.
    for (TriggerEmitter* wheel : {wheel1.get(), wheel2.get()})
        wheel->OnTriggerEnter2d.AddListener([this, wheel](Collider2D& other) { WheelTouched(*wheel, other); });
}

void Prison4::BookTouched(Collider2D& other) {
    if (other.name() != "bookSnapped") return;
    book->gameObject()->SetActive(false);
    AudioManager::PlaySnap();
    bookSnapped->GetComponent<Image>()->SetEnabled(true);
    ExtensionMethods::ReplaceWith(blackM1.get(), blackM2.get());
    WinCheck();
}

void Prison4::BarTouched(Collider2D& other) {
    if (other.name() != "barTrig") return;
    AudioManager::PlaySnap();
    // Weights already on the loose bar come along onto the placed one.
    if (level::Shown(wheelSnapped1_2.front())) prison::ShowAll(wheelSnapped1, true);
    if (level::Shown(wheelSnapped2_2.front())) prison::ShowAll(wheelSnapped2, true);
    // Has to follow the two carry-overs, because SideCheck looks only at the placed bar's
    // pictures.
    SideCheck();
    ExtensionMethods::ReplaceWith(horBar->gameObject(), white2.get());
    WinCheck();
}

void Prison4::WheelTouched(TriggerEmitter& wheel, Collider2D& other) {
    const std::string& name = other.name();
    auto take = [&](bool& taken, const std::vector<Ref<GameObject>>& pictures, bool onPlacedBar) {
        taken = true;
        AudioManager::PlaySnap();
        wheel.gameObject()->SetActive(false);
        prison::ShowAll(pictures, true);
        // A weight on the loose bar cannot complete the side yet, so its check waits for
        // BarTouched.
        if (onPlacedBar) SideCheck();
    };
    // The placed and loose zones of one side share a flag. After a wheel lands on wheelTrig1_2,
    // wheelTrig1 refuses the other, which stays visible and must go to side 2.
    if (name == "wheelTrig1" && !wheel1IsTaken) take(wheel1IsTaken, wheelSnapped1, true);
    else if (name == "wheelTrig2" && !wheel2IsTaken) take(wheel2IsTaken, wheelSnapped2, true);
    else if (name == "wheelTrig1_2" && !wheel1IsTaken) take(wheel1IsTaken, wheelSnapped1_2, false);
    else if (name == "wheelTrig2_2" && !wheel2IsTaken) take(wheel2IsTaken, wheelSnapped2_2, false);
    WinCheck();
}

void Prison4::SideCheck() {
    // The first picture stands for its whole list, as ShowAll is given the list as one; front()
    // needs both lists to be non-empty.
    if (level::Shown(wheelSnapped1.front()) && level::Shown(wheelSnapped2.front()))
        ExtensionMethods::ReplaceWith(whiteM1.get(), whiteM2.get());
}

void Prison4::WinCheck() {
    if (!level::Shown(blackM2) || !level::Shown(whiteM2)) return;
    ExtensionMethods::ReplaceWith(andyM1.get(), andyM2.get());
    Win(nullptr, 1.5f);
}

}  // namespace game
