/*
 * Turning a launcher steps its row index and rotates it toward a marker; firing spawns a shot per
 * launcher and decides by the two row indices alone. Rows 1 and 1 send the shots to a shared point
 * and win. Other pairs fly to their own markers, show a cross and hand the fire button back when
 * the cross is destroyed. Start has to fill stuff before a press, since Aim picks its row from
 * there.
 */
#include "puzzles/Level207.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level207::Start() {
    stuff = {paras, mids, bots};
    for (int k = 0; k < 2 && k < static_cast<int>(tops.size()); ++k)
        if (tops[k]) tops[k]->onPress.AddListener([this, k] { Turn(k); });
    if (btn) btn->onClick.AddListener([this] { Fire(); });
}

// The two aims cross: the left launcher aims at a row's right marker, the right at its left one.
Transform* Level207::Aim(int k) const {
    const auto& row = stuff[static_cast<std::size_t>(curAngles[k])];
    const std::size_t side = k == 0 ? 1 : 0;
    return side < row.size() ? row[side].get() : nullptr;
}

void Level207::Turn(int k) {
    // The row wraps after 2: the left launcher goes from 0 to 1 in one press, the right from 2
    // through 0 to 1 in two.
    curAngles[k] = (curAngles[k] + 1) % 3;
    Transform* marker = Aim(k);
    if (!marker || !tops[k]) return;
    const Vector3 d = marker->position() - tops[k]->transform()->position();
    // For a launcher at (-350, -700) and a marker at (400, 300), d is (750, 1000) and the angle
    // about 53.1 degrees.
    realAngles[k] = (d.x == 0.0f && d.y == 0.0f) ? 0.0f : std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    tops[k]->transform()->SetLocalEulerAngles({0.0f, 0.0f, realAngles[k]});
}

void Level207::Fire() {
    if (tops.size() < 2 || !tops[0] || !tops[1]) return;
    btn->SetInteractable(false);
    puzzles::PlayClip(fireSound);
    std::array<Ref<GameObject>, 2> shots;
    for (int k = 0; k < 2; ++k) {
        Transform* launcher = tops[k]->transform();
        Transform* muzzle = launcher->childCount() > 0 ? launcher->GetChild(0) : launcher;
        shots[k] = puzzles::Spawn(topPrefab, puzzles::At(*this, muzzle));
    }
    if (!shots[0] || !shots[1]) return;
    auto removeShots = [shots] {
        for (const Ref<GameObject>& s : shots)
            if (s) Object::Destroy(s.get());
    };
    if (curAngles[0] == 1 && curAngles[1] == 1) {
        const Vector3 meet = midPoint ? midPoint->position() : shots[0]->transform()->position();
        Tweens::Move(shots[0]->transform(), meet, 0.5f);
        Tweens::Move(shots[1]->transform(), meet, 0.5f).OnComplete([this, removeShots] {
            if (fx) fx->SetActive(true);
            puzzles::PlayClip(expSound);
            removeShots();
            puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
        });
        return;
    }
    for (int k = 0; k < 2; ++k) {
        Transform* marker = Aim(k);
        Tween flight = Tweens::Move(shots[k]->transform(), marker ? marker->position() : shots[k]->transform()->position(), 1.0f);
        // Both flights last one second, so the second one's completion stands for the pair and
        // brings a single cross.
        if (k == 1)
            flight.OnComplete([this, removeShots] {
                AutoDestroySelf* cross = puzzles::WrongMark(puzzles::Under(*this));
                Ref<Button> fire = btn;
                auto giveBack = [fire, removeShots] {
                    removeShots();
                    if (fire) fire->SetInteractable(true);
                };
                if (cross) cross->OnDestroyed(giveBack);
                else giveBack();
            });
    }
}

}  // namespace game
