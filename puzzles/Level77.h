#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

class ButtonExtended;

// A pairs game of nine cards; the wallet in the middle has no pair, and once every pair is found
// it is torn in two with one stroke.
class Level77 : public Behaviour {
public:
    static constexpr int kWallet = 4;

    Ref<AudioSource> audioSource;
    AudioClip flipOn, flipOff, paired;
    Ref<GameObject> itemsRoot, splitted;
    std::vector<Ref<Button>> items;
    Sprite itemBack;
    std::vector<Sprite> sprites;
    Ref<ButtonExtended> splitStartBtn, splitEndBtn;

    bool over = false;

    bool splitStarted() const { return _splitStarted; }
    void SetSplitStarted(bool value);
    void LockItems();
    void ReleaseItems();

protected:
    void Start() override;

private:
    void Pick(int i);
    void Compare(int a, int b);
    void Show(int i, const Sprite& sprite);
    void Sound(const AudioClip& clip);

    bool _splitStarted = false;
    int firstSelection = -1;
    int pairsLeft = 4;
};

}  // namespace game
