/*
 * Sends a prisoner to the exit when his cell door is pressed, while two guards loop through the
 * hall. Update compares guards with running prisoners, and Seen either loses the level or, for guy
 * 2, takes that guard off patrol into the cell. isRunning marks who can be seen, copInJail which
 * guard no longer looks, and the runs share `this` as tween id so one Kill stops them. The level
 * is won when guys 0 and 1 have both left.
 */
#include "stories/Prison/Prison15.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/AudioManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"

namespace game {

namespace {

void Flip(RectTransform* rt) {
    const Vector3 s = rt->localScale();
    rt->SetLocalScale({-s.x, s.y, 0.0f});
}

}  // namespace

void Prison15::Start() {
    guyPos = guys[2]->anchoredPosition();
    // In the scene both guards start at x 0 and poses 0 to 3 lie at x -450, 0, 450 and 0, so the
    // first sets off left and the second right.
    static constexpr int kRoute1[4] = {0, 1, 2, 3};
    static constexpr int kRoute2[4] = {2, 3, 0, 1};
    s1 = Patrol(0, kRoute1);
    s2 = Patrol(1, kRoute2);
    isRunning.assign(guys.size(), false);
    for (size_t k = 0; k < jailDoors.size(); ++k)
        jailDoors[k]->onPress.AddListener([this, k] { OpenCell(static_cast<int>(k)); });
}

// The moves keep to copSpeed: each one lasts its own length over the speed.
Sequence Prison15::Patrol(int cop, const int (&route)[4]) {
    RectTransform* rt = cops[static_cast<size_t>(cop)].get();
    Sequence s = Tweens::NewSequence();
    Vector2 from = rt->anchoredPosition();
    for (int leg = 0; leg < 4; ++leg) {
        const Vector2 to = poses[static_cast<size_t>(route[leg])]->anchoredPosition();
        s.Append(Tweens::AnchorPos(rt, to, (to - from).magnitude() / copSpeed).SetEase(Ease::Linear));
        // Legs 0 and 2 end at the far ends of the hall, where the guard turns round.
        if (leg == 0 || leg == 2) s.AppendCallback([rt] { Flip(rt); });
        from = to;
    }
    // A restart goes back to the starting position, so the last pose must be where the guard began
    // or he would jump.
    s.SetLoops(-1, LoopType::Restart);
    return s;
}

Image* Prison15::DoorImage(int k) const { return jailDoors[static_cast<size_t>(k)]->GetComponent<Image>(); }

void Prison15::OpenCell(int k) {
    if (over) return;
    // Only one prisoner runs at a time; the doors stay locked until ReopenDoors.
    for (const Ref<ButtonExtended>& d : jailDoors) d->interactable = false;
    ExtensionMethods::Play(doorOpenAudio, false);
    DoorImage(k)->SetSprite(jailDoorSprites[1]);
    ExtensionMethods::Play(moveAudio, false);
    RectTransform* guy = guys[static_cast<size_t>(k)].get();
    Tweens::AnchorPos(guy, guyTarget->anchoredPosition(), 1.0f)
        .SetEase(Ease::Linear)
        .SetId(this)
        .OnComplete([this, k] { AtExit(k); });
    isRunning[static_cast<size_t>(k)] = true;
    // Brings him out from behind the cell pictures, which follow him in the hall's drawing order.
    guy->SetSiblingIndex(door->transform()->GetSiblingIndex());
}

void Prison15::AtExit(int k) {
    ExtensionMethods::Play(bigDoorAudio, false);
    door->SetSprite(doorSprites[1]);
    c = ExtensionMethods::WaitAndDo(this, 0.5f, [this, k] {
        c = {};
        // Seen leaves this wait running when guy 0 or 1 is caught, so the check keeps a lost level
        // from going on to a win.
        if (over) return;
        door->SetSprite(doorSprites[0]);
        ExtensionMethods::Play(bigDoorCloseAudio, false);
        guys[static_cast<size_t>(k)]->gameObject()->SetActive(false);
        isRunning[static_cast<size_t>(k)] = false;
        if (k > 1) {
            Res(1.0f);
            return;
        }
        ReopenDoors();
        if (!guys[0]->gameObject()->activeSelf() && !guys[1]->gameObject()->activeSelf()) {
            over = true;
            s1.Kill();
            s2.Kill();
            Tweens::Kill(this);
            Win(nullptr, 1.5f);
        }
    });
}

void Prison15::ReopenDoors() {
    for (size_t k = 0; k < jailDoors.size(); ++k) {
        // Once the guard is inside, door 2 shows the shut sprite again and would pass the test
        // below.
        if (k == 2 && copInJail != -1) continue;
        if (DoorImage(static_cast<int>(k))->sprite() == jailDoorSprites[0]) jailDoors[k]->interactable = true;
    }
}

void Prison15::Update() {
    if (over) return;
    for (int i = 0; i < static_cast<int>(cops.size()); ++i) {
        if (i == copInJail) continue;
        for (int j = 0; j < static_cast<int>(guys.size()); ++j) {
            if (!isRunning[static_cast<size_t>(j)]) continue;
            const Vector2 d = cops[static_cast<size_t>(i)]->anchoredPosition() - guys[static_cast<size_t>(j)]->anchoredPosition();
            if (d.magnitude() < detectDistance) Seen(i, j);
        }
    }
}

void Prison15::Seen(int cop, int guy) {
    if (AudioManager* audio = AudioManager::instance()) audio->Stop(moveAudio);
    Tweens::Kill(this);
    RectTransform* rt = cops[static_cast<size_t>(cop)].get();
    if (guy < 2) {
        s1.Kill();
        s2.Kill();
        over = true;
        Tweens::AnchorPosY(rt, 30.0f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo);
        Tweens::Scale(copDisclaimer[static_cast<size_t>(cop)].get(), 1.0f, 0.75f);
        Res(1.5f);
        return;
    }
    (cop == 0 ? s1 : s2).Kill();
    // If the bait is already at the exit, the pending wait would treat him as escaped and fail the
    // level.
    if (c) StopCoroutine(c);
    c = {};
    door->SetSprite(doorSprites[0]);
    ExtensionMethods::Play(bigDoorCloseAudio, false);
    // Cleared at once, so the other guard cannot catch the same run later in Update's loop.
    isRunning[2] = false;
    ReopenDoors();
    if (rt->localScale().x > 0.0f) Flip(rt);
    RectTransform* bait = guys[2].get();
    Tweens::AnchorPos(bait, guyPos, 1.0f);
    // Set as he sets off, not on arrival, so he overlooks other runners on the way to the cell.
    copInJail = cop;
    Tweens::AnchorPos(rt, copTarget->anchoredPosition(), 1.0f).OnComplete([this, bait, rt] {
        // The guard is moved last and ends up first, with the bait just after him, both behind the
        // cell door.
        bait->SetAsFirstSibling();
        rt->SetAsFirstSibling();
        ExtensionMethods::Play(doorOpenAudio, false);
        DoorImage(2)->SetSprite(jailDoorSprites[0]);
    });
}

}  // namespace game
