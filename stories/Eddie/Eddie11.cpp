/*
 * Races a ten-second rise, whose end loses the level, against two triggers in turn. The white
 * cloud's trigger brings in the black one, whose own trigger stops the rise and wins.
 */
#include "stories/Eddie/Eddie11.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Eddie11::Start() {
    ExtensionMethods::Play(appearUzun, 0.8f);
    ExtensionMethods::Play(sadBetty, 0.5f);
    Tweens::MoveY(umbrella->transform()->parent(), 1500.0f, 10.0f)
        .SetRelative()
        .SetEase(Ease::Linear)
        .OnComplete([this] { Res(0.0f); });
    cloud->OnTriggerEnter2d.AddListener(this, &Eddie11::OnCloud);
    cloudBlack->OnTriggerEnter2d.AddListener(this, &Eddie11::OnBlackCloud);
}

void Eddie11::OnCloud(Collider2D& other) {
    // Part of a name is enough: "cloud2" passes, while the "betty" zone floats through.
    if (other.name().find("cloud") == std::string::npos) return;
    ExtensionMethods::Play(yildirim, false);
    other.gameObject()->SetActive(false);
    ExtensionMethods::ReplaceWith(cloud->gameObject(), cloudBlack->gameObject());
}

void Eddie11::OnBlackCloud(Collider2D& other) {
    if (other.name().find("betty") == std::string::npos) return;
    ExtensionMethods::Play(yereInme, false);
    umbrella->SetActive(false);
    Transform* betty = umbrella->transform()->parent();
    // Her rise ends in the fail; killed, it never ends.
    Tweens::Kill(betty);
    // Must start after the kill, which would end this tween too. Being relative, it sinks her from
    // wherever she was met: from y 200 to -1300.
    Tweens::MoveY(betty, -1500.0f, 3.0f).SetRelative().SetEase(Ease::InSine);
    Win(transform(), 1.5f);
}

}  // namespace game
