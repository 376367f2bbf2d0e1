/*
 * Runs three holes whose mouse, valve and lid share an index from 0 to 2. A pressed mouse hides,
 * and half a second later the first hole without a shut lid gets one; if there is none, the level
 * is won. A valve does nothing while its mouse is out, so the last hole has to be shut within that
 * half second.
 */
#include "puzzles/Level120.h"

#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/kit/ButtonExtended.h"
#include "puzzles/PuzzleKit.h"

namespace game {

void Level120::Start() {
    std::array<Ref<ButtonExtended>*, 3> valves{&vana1, &vana2, &vana3};
    for (int hole = 0; hole < 3; ++hole) {
        if (*valves[hole]) (*valves[hole])->onPress.AddListener([this, hole] { Valve(hole); });
        if (*mice()[hole]) (*mice()[hole])->onPress.AddListener([this, hole] { Mouse(hole); });
    }
}

void Level120::Valve(int hole) {
    const Ref<ButtonExtended>& mouse = *mice()[hole];
    const Ref<GameObject>& lid = *lids()[hole];
    if (!lid || (mouse && mouse->gameObject()->activeSelf())) return;
    lid->SetActive(!lid->activeSelf());
    puzzles::PlayClip(valveAudio);
}

void Level120::Mouse(int hole) {
    const Ref<ButtonExtended>& mouse = *mice()[hole];
    if (!mouse) return;
    mouse->gameObject()->SetActive(false);
    puzzles::PlayClip(fareIn);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this, hole] {
        // Underground the tunnel runs on from the hole the mouse went in.
        for (int step = 1; step <= 3; ++step) {
            // The third step comes back to the starting hole: from index 1 the order is 2, 0, 1.
            const int out = (hole + step) % 3;
            const Ref<GameObject>& lid = *lids()[out];
            if (lid && lid->activeSelf()) continue;
            if (*mice()[out]) (*mice()[out])->gameObject()->SetActive(true);
            puzzles::PlayClip(fareOut);
            return;
        }
        puzzles::WinByEffect(*this, puzzles::Under(*this), 1.0f);
    });
}

}  // namespace game
