#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ads/AdBlockHelper.h"
#include "game/ads/AdManagerMaxAdmob.h"
#include "game/ads/AdManagerSettings.h"
#include "game/ads/AmazonAdManager.h"
#include "platform/Services.h"
#include "platform/standins/StandInAdBidding.h"
#include "platform/standins/StandInAdMob.h"
#include "platform/standins/StandInMax.h"
#include "tests/game/ads/AdTestRun.h"
#include "testkit/GameHarness.h"

using game::AbstractAdManager;
using game::AdManagerMaxAdmob;
using platform::AmazonBidOutcome;
using platform::CallbackThread;
using platform::MaxFormat;
using platform::Timing;

namespace {

// Zero delay still means a worker thread: the answer is there early, but the manager acts on it
// only when a frame is stepped.
constexpr Timing kAmazonWorker{0.0f, CallbackThread::Worker};

// MAX with Amazon bidding (the AdMob backfill off), the services answering from worker threads.
struct AmazonRig {
    // Declared first, so that it is built before the two services below are installed and
    // destroyed after the other members.
    testkit::GameHarness h;
    platform::StandInMax* max = &platform::Services::Install<platform::StandInMax>();
    platform::StandInAmazonAds* amazon = &platform::Services::Install<platform::StandInAmazonAds>();
    std::shared_ptr<game::AdManagerSettings> settings = std::make_shared<game::AdManagerSettings>();
    AdManagerMaxAdmob* manager = nullptr;

    // The manager stays null here; Start creates it. That gap is where a test changes its settings
    // or its scripts.
    AmazonRig() {
        max->SetInitTiming(kAmazonWorker);
        // A default outcome counts as a successful bid and ends up as "amazon_ad_response"; an
        // outcome built from an AmazonAdError stands for no bid.
        amazon->bidScript().Always(AmazonBidOutcome{}, kAmazonWorker);
        settings->_isUseAdMobAndroid = false;
        settings->_isNeftaActive4Android = false;
        settings->_maxAndroidBannerAdUnitId = "max-banner";
        settings->_maxAndroidInterstitialAdUnitId = "max-inter";
        settings->_maxAndroidRewardedAdUnitId = "max-rewarded";
        settings->_amazonAndroidAppId = "amazon-app";
        settings->_amazonAndroidBannerSlotId = "slot-banner";
        settings->_amazonAndroidVideoInterstitialSlotId = "slot-inter";
        settings->_amazonAndroidRewardedVideoSlotId = "slot-rewarded";
    }
    // The two load switches are handed over as functions, not values. They capture their flags by
    // copy, so they remain valid after Start has returned.
    void Start(bool loadBanner = true, bool loadInterstitial = true) {
        manager = AdManagerMaxAdmob::Instance();
        manager->Init(settings, AbstractAdManager::BannerPosition::BottomCenter, std::nullopt,
                      [loadBanner] { return loadBanner; }, {}, [loadInterstitial] { return loadInterstitial; }, {}, {}, {},
                      false);
    }
    void Run(float seconds) { adtest::RunFor(h, seconds); }
    // The slot of each bid request, in order.
    std::vector<std::string> BidSlots() const {
        // Both request calls record width, height and slot in that order, so index 2 is the slot
        // for banners and videos alike.
        std::vector<std::string> slots;
        for (const auto& call : amazon->journal().calls())
            if (call.method == "CreateBannerRequest" || call.method == "CreateVideoRequest") slots.push_back(call.args[2]);
        return slots;
    }
    // An extra that was never set comes back as an empty value, which is how the tests see that an
    // answer is absent.
    bool HasExtra(MaxFormat format, const char* unit, const char* key) const {
        return max->unitLocalExtraParameter(format, unit, key).has_value();
    }
};

}  // namespace

// The rewarded bid always; the banner and interstitial bids follow the load switches.
TEST(AmazonAdManager, BidsFollowTheLoadSwitches) {
    struct Case {
        bool banner, interstitial;
        std::vector<std::string> slots;
    };
    // The order inside `slots` counts too: rewarded goes first, then the banner, then the
    // interstitial, with a switched-off format simply left out.
    const Case cases[] = {
        {false, false, {"slot-rewarded"}},
        {true, false, {"slot-rewarded", "slot-banner"}},
        {false, true, {"slot-rewarded", "slot-inter"}},
        {true, true, {"slot-rewarded", "slot-banner", "slot-inter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.banner) + std::to_string(c.interstitial));
        AmazonRig rig;
        rig.Start(c.banner, c.interstitial);
        rig.Run(3.0f);
        EXPECT_EQ(rig.BidSlots(), c.slots);
        const auto placements = rig.max->journal().CallsTo("SetBannerPlacement");
        EXPECT_EQ(placements.size(), c.banner ? 1u : 0u) << "the MAX banner is made only after a banner bid";
        if (c.banner && !placements.empty()) {
            EXPECT_EQ(placements[0].args, (std::vector<std::string>{"max-banner", "MY_BANNER_PLACEMENT"}));
        }
        // Sizes are checked on each request, whichever slots the row allows: 320 by 50 for a
        // banner, 320 by 480 for a video.
        for (const auto& call : rig.amazon->journal().calls()) {
            if (call.method == "CreateBannerRequest") {
                EXPECT_EQ(call.args, (std::vector<std::string>{"320", "50", "slot-banner"}));
            }
            if (call.method == "CreateVideoRequest") {
                // Only the first two arguments are compared, because the slot differs between the
                // rewarded and the interstitial request.
                EXPECT_EQ(std::vector<std::string>(call.args.begin(), call.args.begin() + 2),
                          (std::vector<std::string>{"320", "480"}));
            }
        }
        EXPECT_EQ(rig.amazon->journal().CallsTo("Initialize")[0].args, std::vector<std::string>{"amazon-app"});
        EXPECT_EQ(rig.amazon->journal().CallsTo("SetMRAIDSupportedVersions")[0].args,
                  (std::vector<std::string>{"1.0", "2.0", "3.0"}));
    }
}

// A bid, or the error when there is none, goes to the MAX unit; the MAX ad is loaded either way.
TEST(AmazonAdManager, EachAnswerBecomesALocalExtraOfItsMaxUnit) {
    for (bool bidFails : {false, true}) {
        SCOPED_TRACE(bidFails);
        AmazonRig rig;
        // Replaces the rig's default answer, and does so before Start, so the very first request
        // already gets the error.
        if (bidFails) rig.amazon->bidScript().Always(AmazonBidOutcome{platform::AmazonAdError{204, "no bid"}}, kAmazonWorker);
        rig.Start();
        rig.Run(3.0f);
        // An answer sets one of the two keys. The rewarded unit is also checked for the absence of
        // the other key, so a unit carrying both would fail.
        const char* key = bidFails ? "amazon_ad_error" : "amazon_ad_response";
        const char* other = bidFails ? "amazon_ad_response" : "amazon_ad_error";
        EXPECT_TRUE(rig.HasExtra(MaxFormat::Rewarded, "max-rewarded", key));
        EXPECT_TRUE(rig.HasExtra(MaxFormat::Interstitial, "max-inter", key));
        EXPECT_TRUE(rig.HasExtra(MaxFormat::Banner, "max-banner", key));
        EXPECT_FALSE(rig.HasExtra(MaxFormat::Rewarded, "max-rewarded", other));
        if (bidFails) {
            // any_cast throws when the stored type differs, so this line also requires the extra
            // to hold an AmazonAdError itself and not, say, its text.
            auto error = std::any_cast<platform::AmazonAdError>(
                rig.max->unitLocalExtraParameter(MaxFormat::Rewarded, "max-rewarded", key));
            EXPECT_EQ(error.message, "no bid");
        }
        const auto banners = rig.max->journal().CallsTo("CreateBanner");
        ASSERT_EQ(banners.size(), 2u) << "MAX's own banner, then the one carrying the bid";
        EXPECT_EQ(banners[1].args, (std::vector<std::string>{"max-banner", "BottomCenter"}));
        // At least one load is required, not an exact number, since MAX may also load these units
        // apart from the bid.
        EXPECT_GE(rig.max->journal().Count("LoadRewardedAd"), 1u);
        EXPECT_GE(rig.max->journal().Count("LoadInterstitial"), 1u);
    }
}

// Amazon is asked once a second whether it has started; the bids go out at the first yes.
TEST(AmazonAdManager, BidsWaitForTheFirstCheckThatFindsAmazonStarted) {
    // `bidsAfter` is counted in seconds from the call to Initialize; an empty value means that no
    // bid may go out within the ten seconds watched.
    struct Case {
        float startDelay;  // negative: never
        std::optional<float> bidsAfter;
    };
    // The checks fall on whole seconds, so a start is noticed at the next one: ready after 1.5 s,
    // it is missed at 1 s and found at 2 s, and 2.5 s becomes 3 s.
    const Case cases[] = {{0.5f, 1.0f}, {1.5f, 2.0f}, {2.5f, 3.0f}, {-1.0f, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startDelay);
        AmazonRig rig;
        rig.amazon->SetStartDelay(c.startDelay);
        rig.Start();
        std::optional<float> started, bid;
        const float limit = engine::Time::realtimeSinceStartup() + 10.0f;
        while (engine::Time::realtimeSinceStartup() < limit && !bid) {
            rig.Run(0.05f);
            // Both moments are noted after the same short run, so each is late by about a frame
            // and their difference stays fair. The tolerance of 0.15 s is three frames.
            if (!started && rig.amazon->journal().Count("Initialize") > 0) started = engine::Time::realtimeSinceStartup();
            if (!rig.BidSlots().empty()) bid = engine::Time::realtimeSinceStartup();
        }
        ASSERT_TRUE(started);
        EXPECT_EQ(bid.has_value(), c.bidsAfter.has_value());
        if (bid && c.bidsAfter) {
            EXPECT_NEAR(*bid - *started, *c.bidsAfter, 0.15f);
        }
    }
}

TEST(AmazonAdManager, TestModeIsSwitchedOnAfterTheBids) {
    AmazonRig rig;
    rig.settings->_isAmazonTestModeActive = true;
    rig.Start();
    rig.Run(3.0f);
    std::vector<std::string> order;
    // Keeps just the bid requests and the two test-mode calls, so other entries in the journal do
    // not disturb the comparison. The first video request is the rewarded one, the second the
    // interstitial.
    for (const auto& call : rig.amazon->journal().calls())
        if (call.method == "CreateVideoRequest" || call.method == "CreateBannerRequest" || call.method == "EnableTesting" ||
            call.method == "EnableLogging")
            order.push_back(call.method);
    EXPECT_EQ(order, (std::vector<std::string>{"CreateVideoRequest", "CreateBannerRequest", "CreateVideoRequest",
                                               "EnableTesting", "EnableLogging"}));
    EXPECT_TRUE(rig.amazon->testing() && rig.amazon->logging());
}

TEST(AmazonAdManager, WithoutAnAppIdAmazonStaysOff) {
    AmazonRig rig;
    rig.settings->_amazonAndroidAppId = "";
    // This test bypasses the rig's Start and drives the Amazon component directly, so the settings
    // must be put in the shared slot by hand.
    AbstractAdManager::ADManagerSettings() = rig.settings;
    auto* amazon = engine::GameObject::Create("Amazon")->AddComponent<game::AmazonAdManager>();
    auto started = amazon->Init(true, true);
    // No frame is stepped: without an app id, Init has to be finished on return, with false as its
    // result and no call made to Amazon.
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_FALSE(started.Result());
    EXPECT_EQ(rig.amazon->journal().Count("Initialize"), 0u);
}

// Amazon answers on its own thread; MAX hears of the bid only in a main-thread step.
TEST(AmazonAdManager, ABidReachesMaxOnlyFromTheMainThread) {
    AmazonRig rig;
    // Both switches are off, so the rewarded bid is the only one and its effect can be followed
    // alone.
    rig.Start(false, false);
    // Stops right after the frame that sends the request, before another frame can handle the
    // answer. A hundred frames of 0.02 s make 2 s, enough to pass the first one-second check.
    for (int i = 0; i < 100 && rig.BidSlots().empty(); ++i) {
        platform::WaitForWorkerCallbacks();
        rig.h.Step(0.02f);
    }
    platform::WaitForWorkerCallbacks();  // the bid has been answered, not yet handled
    ASSERT_EQ(rig.BidSlots().size(), 1u);
    EXPECT_FALSE(rig.HasExtra(MaxFormat::Rewarded, "max-rewarded", "amazon_ad_response"));
    // MAX may have loaded units already, so the counts are taken just before the deciding frame
    // and compared with those after it.
    const std::size_t rewardedLoads = rig.max->journal().Count("LoadRewardedAd");
    const std::size_t interLoads = rig.max->journal().Count("LoadInterstitial");
    // This single step hands the waiting answer to MAX: the extra appears and the rewarded unit
    // loads once more, while the interstitial count must not move.
    rig.h.Step(0.02f);
    EXPECT_TRUE(rig.HasExtra(MaxFormat::Rewarded, "max-rewarded", "amazon_ad_response"));
    EXPECT_EQ(rig.max->journal().Count("LoadRewardedAd"), rewardedLoads + 1) << "the rewarded unit loads with its bid";
    EXPECT_EQ(rig.max->journal().Count("LoadInterstitial"), interLoads);
}

// The device block list of "amazonaps" keeps Amazon off, or only the blocked format's bid.
TEST(AmazonAdManager, TheBlockListHoldsBackAmazonOrOneFormat) {
    struct Case {
        const char* list;
        bool started;
        std::vector<std::string> slots;
    };
    // The first row blocks Amazon as a whole, so it is never initialised. The second removes only
    // the rewarded slot, and the third blocks a different network and changes nothing for Amazon.
    const Case cases[] = {
        {R"({"AmazonAps": {"all": ["0-1000000"]}})", false, {}},
        {R"({"AmazonAps": {"rewarded": {"all": ["0-1000000"]}}})", true, {"slot-banner", "slot-inter"}},
        {R"({"Admob": {"all": ["0-1000000"]}})", true, {"slot-rewarded", "slot-banner", "slot-inter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        AmazonRig rig;
        // Copied into a string that the lambda below captures by value, so the list outlives this
        // pass of the loop if it is read later.
        const std::string list = c.list;
        game::AdBlockHelper::Init([] { return std::string{}; }, [list] { return list; }, {});
        rig.Start();
        rig.Run(3.0f);
        EXPECT_EQ(rig.amazon->journal().Count("Initialize"), c.started ? 1u : 0u);
        EXPECT_EQ(rig.BidSlots(), c.slots);
    }
}

// Amazon may report itself started at the first check: the bids then go out without a wait.
TEST(AmazonAdManager, AnAlreadyStartedAmazonBidsAtOnce) {
    AmazonRig rig;
    rig.amazon->SetStartDelay(0.0f);
    // Amazon is started by hand before the manager exists, and the ASSERT below confirms it;
    // otherwise the test would measure an ordinary wait.
    rig.amazon->Initialize("amazon-app");
    rig.Run(0.1f);
    ASSERT_TRUE(rig.amazon->IsInitialized());
    rig.Start();
    // 0.3 s is less than the one second between checks, so bids found here cannot have waited for
    // a second check.
    rig.Run(0.3f);
    EXPECT_EQ(rig.BidSlots(), (std::vector<std::string>{"slot-rewarded", "slot-banner", "slot-inter"}));
}
