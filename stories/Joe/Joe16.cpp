/*
 * Runs the whacking level, with taps routed by index into the two lists of figures. Start records
 * where the figures stand and hooks up their taps, then Initialise puts them in place and sets
 * each one looping through PopUp. Hits on aliens, in any order, meet in CountHit, which decides
 * the win; one tapped cat ends the level instead. Both endings set over, which turns later hits on
 * figures away.
 */
#include "stories/Joe/Joe16.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/core/RectTransform.h"
#include "game/core/Level.h"
#include "game/kit/ButtonTrigger.h"
#include "game/core/ExtensionMethods.h"

namespace game {

void Joe16::Start() {
    // Sized like the lists even where an entry is null, so one index fits both a figure and its
    // start position.
    startPosesAlien.assign(aliens.size(), Vector3::zero());
    startPosesCat.assign(cats.size(), Vector3::zero());
    for (size_t i = 0; i < aliens.size(); ++i) {
        if (!aliens[i]) continue;
        startPosesAlien[i] = aliens[i]->transform()->position();
        aliens[i]->onPress.AddListener([this, i] { OnAlien(i); });
    }
    for (size_t i = 0; i < cats.size(); ++i) {
        if (!cats[i]) continue;
        startPosesCat[i] = cats[i]->transform()->position();
        cats[i]->onPress.AddListener([this, i] { OnCat(i); });
    }
    if (alien2) alien2->onPress.AddListener(this, &Joe16::OnAlien2);
    if (box) box->onPress.AddListener(this, &Joe16::OnBox);
    Initialise();
}

void Joe16::Initialise() {
    counter = 0;
    // Old loops must go before the positions are reset. The moves are relative, so a second loop
    // on the same figure would add its offsets to the first.
    Tweens::Kill(kPopUps);
    auto start = [this](std::vector<Ref<ButtonTrigger>>& items, const std::vector<Vector3>& poses, float height) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            GameObject* go = items[i]->gameObject();
            go->SetActive(true);
            go->transform()->SetPosition(poses[i]);
            if (RectTransform* rt = go->rectTransform()) PopUp(rt, height);
        }
    };
    start(aliens, startPosesAlien, alienMaxHeight);
    start(cats, startPosesCat, catMaxHeight);
}

// Up, a second's wait, down, and again after a new random pause; the element is the sequence's
// target, so stopping the element's tweens ends its loop.
void Joe16::PopUp(RectTransform* element, float height) {
    Ref<RectTransform> target = element;
    // The moves of +height and -height cancel out, so each round ends where it began. With the
    // pause of 0.5 to 2.5 s, a round lasts 2 to 4 s.
    Tweens::NewSequence()
        .AppendInterval(Random::Range(0.5f, 2.5f))
        .Append(Tweens::AnchorPosY(element, height, 0.25f).SetRelative())
        .AppendInterval(1.0f)
        .Append(Tweens::AnchorPosY(element, -height, 0.25f).SetRelative())
        .SetId(kPopUps)
        .SetTarget(element)
        .OnComplete([this, target, height] {
            if (target) PopUp(target.get(), height);
        });
}

void Joe16::MoveWeapon(const Transform& to) {
    if (!weapon) return;
    // Only x follows the target; the weapon keeps its own height.
    weapon->SetPosition({to.position().x, weapon->position().y, 0.0f});
}

void Joe16::OnAlien(size_t i) {
    if (over || !aliens[i]) return;
    Transform* alien = aliens[i]->transform();
    MoveWeapon(*alien);
    Tweens::Kill(alien);
    alien->gameObject()->SetActive(false);
    ExtensionMethods::Play(alienHitSound, false);
    CountHit();
}

void Joe16::OnAlien2() {
    if (over) return;
    MoveWeapon(*alien2->transform());
    // Having no place in aliens, this one never gets a pop-up loop, so there is no tween to stop.
    alien2->gameObject()->SetActive(false);
    ExtensionMethods::Play(alienHitSound, false);
    CountHit();
}

void Joe16::CountHit() {
    // Tested before the increment, so the hidden alien counts as one more. With three in the list,
    // the first three hits see 0, 1 and 2, and the fourth sees 3 and wins.
    bool last = counter == static_cast<int>(aliens.size());
    ++counter;
    if (!last) return;
    over = true;
    level::WinNow(transform());
}

void Joe16::OnBox() {
    if (alien2) MoveWeapon(*alien2->transform());
    ExtensionMethods::Play(boxBounceAudio, false);
    ++boxHitCount;
    // Finishing the previous punch first returns the box to its rest size; otherwise quick taps
    // would stack the relative scaling.
    Tweens::Complete(box.get());
    Tween punch = Tweens::Scale(box->transform(), 0.15f, 0.25f).SetRelative().SetLoops(2, LoopType::Yoyo).SetId(box.get());
    // Exactly the third tap breaks the box, so later taps don't play the breaking sound again. It
    // vanishes when the punch ends, 0.5 s later.
    if (boxHitCount != 3) return;
    ExtensionMethods::Play(boxHitAudio, 0.3f);
    Ref<ButtonTrigger> b = box;
    punch.OnComplete([b] {
        if (b) b->gameObject()->SetActive(false);
    });
}

void Joe16::OnCat(size_t i) {
    if (over || counter == static_cast<int>(aliens.size()) + 1 || !cats[i]) return;
    Transform* cat = cats[i]->transform();
    MoveWeapon(*cat);
    over = true;
    Vector3 at = cat->position();
    level::Restart(*this, resetted, Vector3(at.x, at.y, 0.0f));
}

}  // namespace game
