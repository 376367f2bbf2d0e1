// A baby crying a stream of tears down into a puddle.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/assets/Texture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "puzzles/Level19.h"
#include "puzzles/PuzzleScenes.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

void BuildLevel19() {
    LevelScreen s = BeginLevel("level19_nursery");
    auto* level = s.level->AddComponent<game::Level19>();
    auto* cry = s.level->AddComponent<AudioSource>();
    cry->clip = Sound("level19_crying", 3.0f);
    // The crying loops until the tears are gone. Level19 finds this source on its own object and
    // reuses it for the giggle, turning the loop off first.
    cry->loop = true;
    level->baby = Picture(s.root, "Baby", {0, 300}, {600, 700}, false)->GetComponent<Image>();
    level->babySmiling = Sprite::Named("BabySmiling", 600, 700);
    // The stream hangs from the eyes.
    GameObject* tears = Group(s.root, "Tears", {0, 250}, {120, 800});
    // With the pivot on the top edge, lowering the height pulls the bottom end up towards the
    // eyes; a centred pivot would shrink the stream from both ends.
    tears->rectTransform()->SetPivot({0.5f, 1.0f});
    auto* raw = tears->AddComponent<RawImage>();
    raw->SetTexture(Texture::Create("level19_tears", 64, 256));
    raw->raycastTarget = false;
    // Must sit on the object that holds the raw image, since its Start looks there and its Update
    // does nothing without one.
    tears->AddComponent<game::Level19_gozyasi>();
    level->gozyasi = tears->rectTransform();
    Picture(s.root, "Puddle", {0, -650}, {500, 120}, false);
    level->smileSound = Sound("level19_giggle", 1.5f);
    level->corr = puzzles::scene::EffectPrefab("BabyCorrect", 1.5f);
}

}  // namespace

void RegisterLevel19(SceneRegistry& registry) {
    registry.Register("Level19", BuildLevel19);
    // The awaited name is that of the effect prefab above plus the clone suffix, so rename both
    // together.
    content::RegisterSolution("Level19", "orientation PortraitUpsideDown\nwaitfor BabyCorrect(Clone)\norientation Portrait\n");
}

}  // namespace stories
