/*
 * Polls the hay's horizontal scale each frame until it reaches 1; over then latches, so the new
 * sprites, the sound and the win come only once.
 */
#include "stories/Emily/Emily4.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"

namespace game {

void Emily4::Update() {
    if (over || !hay || hay->localScale().x < 1.0f) return;
    over = true;
    if (emilyFace) emilyFace->SetSprite(emilyHappy);
    for (std::size_t i = 0; i < cows.size() && i < cowSprites.size(); ++i)
        if (cows[i]) cows[i]->SetSprite(cowSprites[i]);
    ExtensionMethods::Play(winAudio, false);
    level::Win(transform(), 1.5f);
}

}  // namespace game
