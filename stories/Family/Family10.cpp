/*
 * Lets the sofa drop back on release, and on the modem's first press swaps the bored kids for the
 * happy ones and wins.
 */
#include "stories/Family/Family10.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Level.h"
#include "game/kit/ButtonExtended.h"

namespace game {

void Family10::Start() {
    if (btnSofa)
        btnSofa->onRelease.AddListener([this] { btnSofa->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); });
    if (btnModem)
        ExtensionMethods::AddListenerOnce(btnModem->onPress, [this] {
            ExtensionMethods::Play(clickAudio, false);
            // The moaning loops, so it has to be stopped before the happy kids appear.
            if (auto* moaning = GetComponent<AudioSource>()) moaning->Stop();
            ExtensionMethods::ReplaceWith(items1.get(), items2.get());
            level::Win(transform(), 1.0f);
        });
}

}  // namespace game
