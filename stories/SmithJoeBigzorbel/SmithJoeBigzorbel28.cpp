/*
 * Each press of a man starts his own Jump, which picks the hop by his counter: two presses take
 * him along his marks, the next is his last. Update polls both counters to scroll the scenery and
 * sets landMoved, which decides whether that last hop loses or crosses. Each Jump also reads the
 * other man's done flag, so the later one to land wins the level.
 */
#include "stories/SmithJoeBigzorbel/SmithJoeBigzorbel28.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/DraggableItem.h"

namespace game {

Tween SmithJoeBigzorbel28::HopTo(ButtonExtended& who, const Ref<GameObject>& mark) {
    return Tweens::AnchorJump(who.gameObject()->rectTransform(), mark->rectTransform()->anchoredPosition(), 100.0f, 1, 1.0f);
}

void SmithJoeBigzorbel28::Start() {
    smith->onPress.AddListener([this] {
        base::Forget(Jump(*smith, smithCnt, smithPos, smithDone, joeDone), "SmithJoeBigzorbel28 Smith");
    });
    joe->onPress.AddListener([this] { base::Forget(Jump(*joe, joeCnt, joePos, joeDone, smithDone), "SmithJoeBigzorbel28 Joe"); });
    land2->DragStartedEvent.AddListener([this] { ExtensionMethods::Play(isimlerKayma, false); });
}

void SmithJoeBigzorbel28::Update() {
    // The counters rise at the press, so the scroll can start mid-hop; the hop's target is an
    // anchored position, which moves along with the scenery.
    if (!bgMoved && smithCnt == 2 && joeCnt == 2) {
        bgMoved = true;
        Tweens::MoveX(bg->transform(), bgPos->transform()->position().x, 1.0f);
    }
    if (!landMoved && land2->transform()->position().x < wood3->transform()->position().x) landMoved = true;
}

base::Task<> SmithJoeBigzorbel28::Jump(ButtonExtended& who, int& count, const std::vector<Ref<GameObject>>& marks, bool& done,
                                       const bool& otherDone) {
    if (count < 2) {
        HopTo(who, marks[count]).OnComplete([] { AudioManager::PlaySnap(); });
        // Raised after the mark is chosen: 0 gives marks[0], 1 gives marks[1], then it stays at 2.
        ++count;
        ExtensionMethods::Play(ziplama, false);
        co_return;
    }
    who.SetEnabled(false);
    if (!landMoved) {
        HopTo(who, marks[2]).OnComplete([] { AudioManager::PlaySnap(); });
        ExtensionMethods::Play(ziplama, false);
        Res(0.0f);
        co_return;
    }
    HopTo(who, marks[3]);
    ExtensionMethods::Play(ziplama, false);
    // As long as the hop in HopTo, so done is set on landing.
    co_await base::Delay(1000, lifeToken());
    done = true;
    AudioManager::PlaySnap();
    // The one landing second leads both off.
    if (!otherDone) co_return;
    for (ButtonExtended* b : {smith.get(), joe.get()}) {
        Transform* t = b->transform();
        Tweens::Move(t, t->position() + Vector3{500.0f, 0.0f, 0.0f}, 2.0f).SetEase(Ease::Linear);
    }
    Win(transform(), 1.5f);
}

}  // namespace game
