/*
 * Wins when a collider named exactly "lighter" touches the level's own object. The drawer press
 * uncovers the lighter, while the television lights up once and has no bearing on the outcome.
 */
#include "stories/Fitness/Fitness6.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Fitness6::Start() {
    if (drawer1)
        drawer1->onPress.AddListener([this] {
            ExtensionMethods::ReplaceWith(drawer1->gameObject(), drawer2.get());
            ExtensionMethods::Play(openDrawerAudio, false);
        });
    if (tv)
        ExtensionMethods::AddListenerOnce(tv->onPress, [this] {
            if (auto* screen = tv->gameObject()->GetComponent<Image>()) screen->SetColor({1, 1, 1, 1});
            ExtensionMethods::Play(openTVAudio, false);
        });
    if (auto* wick = GetComponent<TriggerEmitter>()) wick->OnTriggerEnter2d.AddListener(this, &Fitness6::OnWick);
}

void Fitness6::OnWick(Collider2D& other) {
    // A lighter dragged back onto the lit wick enters again; the over flag keeps that from
    // starting a second win.
    if (over || other.name() != "lighter") return;
    over = true;
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
    Win(nullptr, 1.5f);
    ExtensionMethods::ReplaceWith(face1.get(), face2.get());
}

}  // namespace game
