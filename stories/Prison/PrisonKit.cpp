/*
 * Supplies shared building blocks: one looping tween sequence carries a guard's whole walk, and a
 * watcher mirrors a condition onto a picture every frame.
 */
#include "stories/Prison/PrisonKit.h"

#include "content/LevelSceneKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Level.h"

namespace game::prison {

void ShowAll(const std::vector<Ref<GameObject>>& pictures, bool on) {
    for (const Ref<GameObject>& go : pictures) level::Show(go, on);
}

SwipeableItem* SwipesBothWays(GameObject* go, float halfAngle, float dragSize) {
    content::scene::Swipes(go, -halfAngle, halfAngle, dragSize);
    // The second arc is centred on 180 degrees: a halfAngle of 30 gives -30 to 30 above and 150 to
    // 210 here.
    return content::scene::Swipes(go, 180.0f - halfAngle, 180.0f + halfAngle, dragSize);
}

void Patrol(RectTransform* guard, Vector2 far, Vector2 home, float moveDur, float waitDur) {
    Tweens::NewSequence()
        .Append(Tweens::AnchorPos(guard, far, moveDur).SetEase(Ease::Linear))
        .AppendInterval(waitDur)
        .AppendCallback([guard] { guard->SetLocalScale({-1.0f, 1.0f, 1.0f}); })
        .Append(Tweens::AnchorPos(guard, home, moveDur).SetEase(Ease::Linear))
        .AppendInterval(waitDur)
        .AppendCallback([guard] { guard->SetLocalScale({1.0f, 1.0f, 1.0f}); })
        .SetLoops(-1, LoopType::Restart)
        .SetId(guard);
}

// An unset `when` leaves the cue as it is, since calling an empty std::function would throw.
void Cue::LateUpdate() {
    if (when) level::Show(cue, when());
}

}  // namespace game::prison
