#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "testkit/core/EngineHarness.h"

using namespace engine;

namespace {

class RenderStandInTest : public testing::Test {
protected:
    testkit::EngineHarness h;
};

TEST_F(RenderStandInTest, SpriteBoundsFollowSizePivotAndTransform) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    auto* sr = GameObject::Create("door", parent->transform())->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sr->bounds(), Rect(10, 0, 0, 0));
    sr->sprite = Sprite::Named("door_200x100", 200, 100, 100.0f);
    sr->transform()->SetLocalPosition({1, 1, 0});
    // 2 x 1 units around its centre, doubled by the parent, centred at 10 + 2, 2.
    EXPECT_EQ(sr->bounds(), Rect(10, 1, 4, 2));
    sr->transform()->SetLocalEulerAngles({0, 0, 90});
    Rect turned = sr->bounds();
    EXPECT_NEAR(turned.width, 2.0f, 1e-4f);
    EXPECT_NEAR(turned.height, 4.0f, 1e-4f);
    EXPECT_NEAR(turned.center().x, 12.0f, 1e-4f);
}

TEST_F(RenderStandInTest, ParticlesPlayOnAwakeWithChildrenAndStopWhenHidden) {
    auto* root = GameObject::Create("confetti");
    auto* burst = root->AddComponent<ParticleSystem>();
    auto* sparksObject = GameObject::Create("sparks", root->transform());
    sparksObject->SetActive(false);
    auto* sparks = sparksObject->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    sparksObject->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());

    burst->Stop();
    burst->Play();
    EXPECT_TRUE(sparks->isPlaying()) << "playing reaches the effects below";
    burst->Stop(false);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());
    burst->emission.enabled = false;
    EXPECT_FALSE(burst->emission.enabled);

    root->SetActive(false);
    EXPECT_FALSE(sparks->isPlaying());
    burst->Play();
    EXPECT_FALSE(burst->isPlaying()) << "a hidden effect does not play";
    root->SetActive(true);
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());

    sparks->Play();
    GameObject* copy = Instantiate(*sparks->gameObject());
    EXPECT_FALSE(copy->GetComponent<ParticleSystem>()->isPlaying()) << "a clone starts still";
}

}  // namespace

// Assets are made up by name by the scenes that use them; two scenes (of two stories) may pick the
// same name for pictures or sounds of other sizes, and the one built first must not hand its size
// to the other (a piece set to its native size would grow over its neighbours' places).
TEST(NamedAssetsTest, AssetsThatShareANameKeepTheirOwnSizes) {
    const engine::Sprite small = engine::Sprite::Named("SharedPieceName", 160, 160);
    const engine::Sprite large = engine::Sprite::Named("SharedPieceName", 300, 300);
    EXPECT_EQ(small.width(), 160);
    EXPECT_EQ(large.width(), 300);
    EXPECT_EQ(large.name(), "SharedPieceName");
    EXPECT_EQ(engine::Sprite::Named("SharedPieceName", 160, 160), small) << "the same asset when asked again";
    EXPECT_FLOAT_EQ(engine::AudioClip::Named("shared_clip_name", 0.5f).length(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioClip::Named("shared_clip_name", 2.0f).length(), 2.0f);
}
