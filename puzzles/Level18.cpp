/*
 * A tap on an ordinary monkey shows the wrong mark, while a tap on monkeySick wins. Update waits
 * for a shake to put monkeySick in place of the fifth monkey.
 */
#include "puzzles/Level18.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/AutoDestroySelf.h"

namespace game {

void Level18::Start() {
    for (const Ref<Button>& m : monkeys) {
        if (!m) continue;
        Ref<Button> monkey = m;
        m->onClick.AddListener([this, monkey] {
            if (monkey) puzzles::WrongMark(wrong, puzzles::At(*this, monkey->transform()));
        });
    }
    if (monkeySick) monkeySick->onClick.AddListener([this] {
        // Turned off first, so that further taps don't start another win.
        monkeySick->SetInteractable(false);
        puzzles::WinByOwnEffect(*this, corr, puzzles::At(*this, monkeySick->transform()));
    });
    shake.Start();
}

void Level18::Update() {
    if (!shake.Detect()) return;
    // Only the first shake swaps the monkeys; later ones are just logged.
    if (!shaked) {
        shaked = true;
        if (monkeys.size() > 4 && monkeys[4]) monkeys[4]->gameObject()->SetActive(false);
        if (monkeySick) monkeySick->gameObject()->SetActive(true);
    }
    base::Log::Info(fmt::format("Shake event detected at time {}", Time::time()));
}

}  // namespace game
