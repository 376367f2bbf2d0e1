/*
 * Lets zombies out of a hole and counts the lines they reach. OnHole activates one zombie per
 * press, OnLine disables a line's trigger and the dragging of the zombie that touched it, and the
 * third line taken starts SpellBroken, which plays the ending and calls Win.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel21.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void SmithJoeBigzorbel21::Start() {
    ExtensionMethods::Play(elektrik, false);
    lid->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(tasiDondurme, false); });
    hole->onPress.AddListener(this, &SmithJoeBigzorbel21::OnHole);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        lines[i]->OnTriggerEnter2d.AddListener([this, i](Collider2D& other) { OnLine(i, other); });
}

void SmithJoeBigzorbel21::OnHole() {
    // cnt is both the number let out and the next index, so zombis needs three entries; later
    // presses do nothing.
    if (cnt > 2) return;
    zombis[cnt]->gameObject()->SetActive(true);
    ++cnt;
    ExtensionMethods::Play(kostebekDisari, false);
}

void SmithJoeBigzorbel21::OnLine(int line, Collider2D& other) {
    if (other.name().find("zombi") == std::string::npos) return;
    TriggerEmitter* place = lines[line].get();
    place->SetEnabled(false);
    // The sprite changes only if the line has an Image and lineSprites reaches this index; the
    // line counts either way.
    if (auto* image = place->GetComponent<Image>(); image && line < static_cast<int>(lineSprites.size()))
        image->SetSprite(lineSprites[line]);
    if (auto* zombie = other.GetComponent<DraggableItem>()) zombie->SetEnabled(false);
    AudioManager::PlaySnap();
    if (++conCnt == 3) base::Forget(SpellBroken(), "SmithJoeBigzorbel21 spell");
}

base::Task<> SmithJoeBigzorbel21::SpellBroken() {
    co_await base::Delay(500, lifeToken());
    magic->SetActive(false);
    co_await base::Delay(500, lifeToken());
    // Pointers avoid copying the vectors; each needs entry 0 for the spellbound look and entry 1
    // for the freed one.
    for (auto* human : {&human1, &human2, &human3}) ExtensionMethods::ReplaceWith((*human)[0].get(), (*human)[1].get());
    ExtensionMethods::Play(cheer, false);
    co_await base::Delay(500, lifeToken());
    Transform* t = bigzorbel->transform();
    t->SetLocalScale({-0.8f, 0.8f, 0.0f});
    Tweens::Move(t, t->position() + Vector3{500.0f, 0.0f, 0.0f}, 1.0f);
    ExtensionMethods::Play(disappear, false);
    Win(transform(), 1.5f);
}

}  // namespace game
