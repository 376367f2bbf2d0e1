#pragma once
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "game/Prelude.h"
#include "game/core/LevelBase.h"

namespace engine {
class AudioSource;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class TriggerEmitter;

// One vampire guard of the sewer level: a vampire that turns into a bat and back, and dies as a bat.
class SmithJoe18Vamp : public Behaviour {
public:
    Ref<GameObject> vamp, bat;
    engine::Prefab expPrefab;
    Ref<GameObject> face1, face2;
    AudioClip dieAudio;
    Ref<RectTransform> rt;
    bool dieded = false;

    void ToBat();
    void ToVamp();
    void Die();

protected:
    void Start() override;

private:
    void Puff();
};

// Bats and the sewer: with the sewer open, a guard that runs over it after Joe turns into a bat
// for two seconds and flees; Joe catching the four bats wins, a guard catching Joe loses.
class SmithJoe18 : public LevelBase {
public:
    Ref<TriggerEmitter> joe;
    Ref<RectTransform> joeRT;
    std::vector<Ref<SmithJoe18Vamp>> guards;
    float guardSpeed = 150.0f;
    Ref<TriggerEmitter> sewer;
    bool isSewerOpen = false;
    std::vector<Ref<RectTransform>> items;
    int count = 0;
    Ref<Image> joeFace;
    Sprite joeHappySprite;
    Ref<AudioSource> AS;
    AudioClip turnAudio;

protected:
    void Start() override;
    void Update() override;

private:
    SmithJoe18Vamp* GuardOf(const Collider2D& other) const;
    void OnSewerEnter(Collider2D& other);
    void OnSewerExit(Collider2D& other);
    void OnJoeEnter(Collider2D& other);
    void SortByDepth();
};

}  // namespace game
