/*
 * Turns each apple into a one-shot button whose press runs a timed fall onto the cub. A fall ends
 * by raising the shared appleCnt, which picks the cub's next sprite and, at three, sends in the
 * mother and wins.
 */
#include "puzzles/Level220.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level220::Start() {
    for (const Ref<ButtonExtended>& a : {apple1, apple2, apple3}) {
        if (!a) continue;
        Ref<ButtonExtended> apple = a;
        a->onPress.AddListener([this, apple] {
            if (apple) Drop(*apple);
        });
    }
}

void Level220::Drop(ButtonExtended& apple) {
    // Without this a second tap during the fall would count the same apple twice.
    apple.onPress.RemoveAllListeners();
    Ref<GameObject> go = apple.gameObject();
    // The fall lands at 1.0 s and is counted at 1.3 s, so the apple vanishes just after landing,
    // while lionHit still shows.
    ExtensionMethods::WaitAndDo(this, 1.1f, [go] {
        if (go) Object::Destroy(go.get());
    });
    puzzles::PlayClip(appleFallSound);
    Tweens::NewSequence()
        .Append(Tweens::Move(apple.transform(), appleTarget ? appleTarget->position() : apple.transform()->position(), 1.0f)
                    .SetEase(Ease::InCubic))
        .AppendCallback([this] {
            if (lionHit) lionHit->SetActive(true);
        })
        .AppendInterval(0.3f)
        .AppendCallback([this] {
            ++appleCnt;
            if (lionHit) lionHit->SetActive(false);
            // appleCnt is already raised here: the first apple reads lionSprites[0], the third
            // lionSprites[2].
            if (lionImage && appleCnt - 1 < static_cast<int>(lionSprites.size()))
                lionImage->SetSprite(lionSprites[appleCnt - 1]);
            if (appleCnt == 3) {
                puzzles::PlayClip(motherLionSound);
                Tweens::Kill("seq");
                if (motherLion && motherLionTarget)
                    Tweens::Move(motherLion->transform(), motherLionTarget->position(), 1.5f);
                puzzles::WinByEffect(*this, puzzles::Under(*this), 2.3f);
            }
            puzzles::PlayClip(appleCrashSound);
        })
        .SetId("seq");
}

}  // namespace game
