// A country station. A train runs through again and again on the line at the top, past Smith and
// Joe on the platform; a dog dozes by a bin, a cat hides behind it. The bone put in the opened bin
// sends the dog after it, the cat bolts onto the line and the train brakes for it at the platform.
#include "content/LevelSceneKit.h"
#include "content/Solutions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/kit/ButtonExtended.h"
#include "game/kit/TriggerEmitter.h"
#include "stories/SmithJoe2/SmithJoe27.h"

namespace stories {

namespace {

using namespace engine;
using namespace content::scene;

// Places the pictures and markers first, then adds the level component and hands it references to
// them. Object names matter here: the trigger zone is recognised by its name, and the solution
// script refers to objects by theirs.
void BuildSmithJoe27() {
    LevelScreen s = BeginLevel("smithjoe27_station");
    Transform* root = s.level->transform();
    Picture(root, "Track", {0, 700}, {kWidth, 60}, false);
    // An empty group used as a marker: the level reads its position as the place where the train
    // halts.
    GameObject* stop = Group(root, "TrainStop", {-200, 724});
    // This position becomes tPos. MoveTrain runs to x 920 at the same y of 724, so each pass is a
    // level run of 1840 units.
    GameObject* train = Picture(root, "Train", {-920, 724}, {640, 220}, false);
    std::vector<Ref<GameObject>> sad, glad;
    for (const char* hero : {"Smith", "Joe"}) {
        // The first letter picks the place: Smith stands at x -330, Joe at -130.
        GameObject* body = Picture(root, hero, {hero[0] == 'S' ? -330.0f : -130.0f, 400.0f}, {150, 300}, false);
        sad.push_back(Picture(body->transform(), std::string(hero) + "Worried", {0, 100}, {90, 80}, false));
        glad.push_back(Picture(body->transform(), std::string(hero) + "Glad", {0, 100}, {90, 80}, false));
        // The glad faces start hidden, ready for the swap with the worried ones before the win.
        glad.back()->SetActive(false);
    }

    Picture(root, "Bin", {300, -320}, {220, 260}, false);
    // OnBoneEnter compares against exactly this name, so renaming the zone would leave the bone
    // without effect.
    Zone(root, "boneTrig", {300, -300}, {160, 120});
    GameObject* boneIn = Picture(root, "BoneInBin", {300, -260}, {150, 60}, false);
    boneIn->SetActive(false);
    GameObject* lid = Picture(root, "BinLid", {300, -175}, {240, 40});
    GameObject* dogSpot = Group(root, "DogTarget", {120, -330});
    GameObject* dog = Picture(root, "Dog", {-320, -380}, {260, 170}, false);
    GameObject* cat = Picture(root, "Cat", {420, -240}, {130, 110}, false);
    // Must start inactive: MoveTrain repeats only while the cat is inactive, so a visible cat
    // would end the loop after one pass.
    cat->SetActive(false);
    GameObject* catSpot = Group(root, "CatOnTheLine", {200, 760});
    GameObject* bone = Picture(root, "Bone", {-350, -720}, {150, 60});
    // Comes before level->bone is fetched below, which looks for the TriggerEmitter on this
    // object.
    Emitter(bone);
    Draggable(bone);

    auto* level = s.level->AddComponent<game::SmithJoe27>();
    level->train = train->rectTransform();
    // Runs from 0 to 1 with flat tangents at both ends, so the train starts and ends each pass
    // gently.
    level->curve = KeyframeCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    level->trainStopPos = stop->rectTransform();
    auto* loop = s.level->AddComponent<AudioSource>();
    loop->clip = Sound("smithjoe27_train", 2.0f);
    loop->loop = true;
    // The train's sound starts by itself and repeats until the level stops it when the brakes are
    // heard.
    loop->playOnAwake = true;
    level->trenLoop = loop;
    level->lid = lid->AddComponent<game::ButtonExtended>();
    level->bone = bone->GetComponent<game::TriggerEmitter>();
    level->boneSnapped = boneIn;
    level->dog = dog->GetComponent<Image>();
    // Its size differs from the 260 by 170 of the dozing dog, so the level sets the native size
    // after changing the sprite.
    level->dog2 = Sprite::Named("DogRunning", 280, 160);
    level->dogTarget = dogSpot->rectTransform();
    level->cat = cat->GetComponent<Image>();
    level->cat2 = Sprite::Named("CatOnTheLine", 140, 100);
    level->catTarget = catSpot->rectTransform();
    level->face1 = sad;
    level->face2 = glad;
    level->kapakAcmaAudio = Sound("smithjoe27_lid", 0.5f);
    level->havAudio = Sound("smithjoe27_bark", 0.6f);
    level->catRunAudio = Sound("smithjoe27_cat_runs", 0.8f);
    level->catFlyAudio = Sound("smithjoe27_cat_jumps", 0.6f);
    level->trenStopAudio = Sound("smithjoe27_brakes", 1.5f);
}

}  // namespace

void RegisterSmithJoe27(SceneRegistry& registry) {
    registry.Register("SmithJoe27", BuildSmithJoe27);
    // The tap has to come first, since the bone does nothing while the lid is shut.
    content::RegisterSolution("SmithJoe27", "tap BinLid\ndrag Bone boneTrig\n");
}

}  // namespace stories
