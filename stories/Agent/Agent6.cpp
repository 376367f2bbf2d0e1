/*
 * Counts the bomb's time down and judges each cable cut by the seconds left. Update() lowers the
 * timer and Cut() reads it when the scissors touch a cable; the flag over stops both once the
 * level is won or the bomb has gone off.
 */
#include "stories/Agent/Agent6.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

std::string Agent6::Shown(float seconds) {
    // Half a second rounds away from zero, as the clock's format does.
    const long whole = std::lround(seconds);
    char digits[24];
    // The minus is written apart so that the padding still gives two digits: -5 shows as -05,
    // where %02ld alone would give -5.
    std::snprintf(digits, sizeof digits, whole < 0 ? "-%02ld" : "%02ld", whole < 0 ? -whole : whole);
    return std::string("00:") + digits;
}

void Agent6::Start() {
    if (makas) makas->OnTriggerEnter2d.AddListener(this, &Agent6::Cut);
}

void Agent6::Update() {
    if (over) return;
    timer -= Time::deltaTime();
    const std::string text = Shown(timer);
    if (sayac && sayac->text() != text) {
        sayac->SetText(text);
        ExtensionMethods::Play(timerAudio, false);
    }
    if (timer <= 0.0f) {
        if (sayac) sayac->SetText("00:00");
        GoOff();
    }
}

void Agent6::Cut(Collider2D& other) {
    if (over) return;
    const std::string& name = other.name();
    if (name != "cableBlue" && name != "cableRed") return;
    ExtensionMethods::Play(cutAudio, false);
    other.gameObject()->SetActive(false);
    if (name == "cableBlue") {
        if (timer >= kBlueMin && timer <= kBlueMax) ++count;
        else GoOff();
        return;
    }
    if (timer >= 0.0f && timer <= kRedMax) {
        ++count;
        // Tested on the red cut alone: red first at 20.5 s, then blue in its window, also makes 2
        // but wins nothing, and the clock runs on.
        if (count == 2) {
            over = true;
            Win(nullptr, 1.5f);
        }
    } else if (timer > kRedMax) {
        GoOff();
    }
}

void Agent6::GoOff() {
    for (const Ref<GameObject>& item : items) level::Show(item, false);
    over = true;
    level::Show(exp, true);
    ExtensionMethods::Play(explodeAudio, false);
    Res(2.0f);
}

}  // namespace game
