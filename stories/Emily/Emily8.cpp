/*
 * Counts strokes of the saw between two trigger zones and breaks the table on the fifth. Start
 * hooks OnSaw to the saw's trigger event; OnSaw filters the touches through lastTouch and count.
 * Break sets over first, which shuts OnSaw out, then wins the level and sends the bee off.
 */
#include "stories/Emily/Emily8.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/TriggerEmitter.h"

namespace game {

void Emily8::Start() {
    ExtensionMethods::Play(beeAudio, false);
    if (bee)
        Tweens::AnchorPosY(bee.get(), 50.0f, 1.0f)
            .SetRelative()
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo)
            .SetId(bee.get());
    if (saw) saw->OnTriggerEnter2d.AddListener(this, &Emily8::OnSaw);
}

void Emily8::OnSaw(Collider2D& other) {
    if (over) return;
    int side = -1;
    if (other.name() == "tableTrigLeft") side = 0;
    if (other.name() == "tableTrigRight") side = 1;
    if (side < 0) return;
    // The same side twice is no stroke: the count starts again.
    if (side == lastTouch) {
        // lastTouch stays as it is: after left, right, right the count is 0, and the next left
        // makes it 1.
        count = 0;
        return;
    }
    lastTouch = side;
    ++count;
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(sawAudio);
    ExtensionMethods::Play(sawAudio, false);
    if (count == 5) Break();
}

void Emily8::Break() {
    over = true;
    if (emilyFace) emilyFace->SetSprite(emilySadSprite);
    level::Win(transform(), 1.5f);
    ExtensionMethods::ReplaceWith(table.get(), tableBroken.get());
    ExtensionMethods::Play(breakAudio, false);
    if (!bee) return;
    // The endless bob carries the bee as its id and is ended here, before the flight begins.
    Tweens::Kill(bee.get());
    Tweens::AnchorPosX(bee.get(), 5000.0f, 200.0f).SetSpeedBased().SetEase(Ease::Linear);
    ExtensionMethods::Play(beeAudio, false);
    bee->SetLocalScale({-1.0f, 1.0f, 1.0f});
}

}  // namespace game
