/*
 * Runs a whack game in which aliens and cats pop up at random moments. Start records the resting
 * places and Init sets the round going; each item then repeats its own pop. Alien hits raise the
 * counter to the win, while a cat hit goes back through Init.
 */
#include "puzzles/Level144.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/kit/ButtonTrigger.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level144::Start() {
    for (const Ref<ButtonTrigger>& a : aliens) {
        // An empty slot still gets an entry, so both lists keep the same indexes.
        startPosesAlien.push_back(a ? a->transform()->position() : Vector3{});
        if (a) a->onPress.AddListener([this, a] { HitAlien(a); });
    }
    for (const Ref<ButtonTrigger>& c : cats) {
        startPosesCat.push_back(c ? c->transform()->position() : Vector3{});
        if (c) c->onPress.AddListener([this, c] { HitCat(c); });
    }
    Init();
}

void Level144::Init() {
    counter = 0;
    // Must come before the items are put back: a pop left running would go on moving them, and two
    // pops would overlap.
    Tweens::Kill("asd");
    auto restart = [this](const std::vector<Ref<ButtonTrigger>>& items, const std::vector<Vector3>& starts, bool isCat) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i]) continue;
            items[i]->gameObject()->SetActive(true);
            items[i]->transform()->SetPosition(starts[i]);
            MoveUpAndDown(items[i], isCat);
        }
    };
    restart(aliens, startPosesAlien, false);
    restart(cats, startPosesCat, true);
}

void Level144::MoveUpAndDown(const Ref<ButtonTrigger>& item, bool isCat) {
    if (!item) return;
    RectTransform* rt = item->gameObject()->rectTransform();
    const float h = isCat ? catMaxHeight : alienMaxHeight;
    Sequence pop = Tweens::NewSequence();
    pop.AppendInterval(Random::Range(0.5f, 2.5f));
    // Relative moves up by h and down by h cancel out, so each pop ends where it began.
    pop.Append(Tweens::AnchorPosY(rt, h, 0.25f).SetRelative(true));
    pop.AppendInterval(1.0f);
    pop.Append(Tweens::AnchorPosY(rt, -h, 0.25f).SetRelative(true));
    pop.SetId("asd");
    // Starts the next pop with a newly drawn wait, so the items drift out of step.
    pop.OnComplete([this, item, isCat] { MoveUpAndDown(item, isCat); });
}

void Level144::HitAlien(const Ref<ButtonTrigger>& alien) {
    if (weapon) weapon->SetPosition({alien->transform()->position().x, weapon->position().y, 0.0f});
    // A hidden alien can't be hit again, so each counts once per round.
    alien->gameObject()->SetActive(false);
    puzzles::PlayClip(alienHitSound);
    ++counter;
    if (counter == static_cast<int>(aliens.size())) puzzles::WinByEffect(*this, puzzles::Under(*this));
}

void Level144::HitCat(const Ref<ButtonTrigger>& cat) {
    // After the win a cat must not reset the round.
    if (counter >= static_cast<int>(aliens.size())) return;
    if (weapon) weapon->SetPosition({cat->transform()->position().x, weapon->position().y, weapon->position().z});
    puzzles::WrongMark(puzzles::At(*this, cat->transform()));
    Init();
}

}  // namespace game
