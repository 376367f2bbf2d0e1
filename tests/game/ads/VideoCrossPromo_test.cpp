/*
 * Runs the cross-promotion controller and its video panel against a real HTTP server on loopback.
 * ContentServer answers from a map of paths and records the requests, Promo joins it to a game
 * harness and creates the controller, and Player builds the panel that shows the downloaded games.
 * Answers arrive in wall time while the game moves only when the test steps it, so waits go
 * through Promo::Until, which does both. The server address is a static override that must be set
 * before the controller starts. Tests then compare the recorded requests, the files in the data
 * folder and the logged events.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <filesystem>
#include <map>
#include <mutex>

#include "base/Files.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/VideoPlayer.h"
#include "game/crosspromo/CrossPromoController.h"
#include "game/crosspromo/CrossPromoScript.h"
#include "testkit/GameHarness.h"
#include "testkit/net/HttpServer.h"

using engine::SystemLanguage;
using game::CrossPromoController;
using game::CrossPromoScript;

namespace {

// The content server on loopback: list files and clips by path, every request recorded.
struct ContentServer {
    testkit::HttpServer server;
    // The handler runs on a server thread while the test thread reads the record, so both the
    // handler and Requests() take this lock.
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::vector<std::string> requests;
    // Atomic because the test thread sets it while a server thread reads it.
    std::atomic<bool> breakClips{false};

    ContentServer() {
        server.server().Get(R"(/cross/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Recorded before the lookup, so requests that end in 404 count as well. The retry
            // tests depend on that.
            requests.push_back(req.path);
            auto found = files.find(req.path);
            if (found == files.end()) {
                res.status = 404;
                return;
            }
            // A match of rfind at position 0 means the path starts with the clip folder, so lists
            // still arrive whole while clips break.
            if (breakClips && req.path.rfind("/cross/video/", 0) == 0) {
                // Promises the whole clip, sends half of it and breaks off.
                const std::string body = found->second;
                // The provider runs after this handler has returned and released the lock, so it
                // holds its own copy of the body. For "clip-zq" the response announces 14 bytes, 7
                // are written, and returning false ends the transfer.
                res.set_content_provider(body.size() * 2, "video/mp4", [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                    sink.write(body.data(), body.size());
                    return false;
                });
                return;
            }
            res.set_content(found->second, "text/plain");
        });
        // One request a connection, so the server stops at once when the test ends.
        server.server().set_keep_alive_max_count(1);
        server.Start();
        CrossPromoController::SetContentServerOverride(server.Base());
    }
    // The override is static and would outlast this server, so it is replaced when the server
    // goes.
    ~ContentServer() { CrossPromoController::SetContentServerOverride(std::string{}); }
    // Returns a copy made under the lock, so callers can compare or iterate while further requests
    // come in.
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
};

// A count, then three lines per game: name, package id and clip file. Line ends are mixed on
// purpose: CRLF, LF, a blank line, and bare CRs after pe.mp4. All three games must still be read
// from it, so blank lines may not shift the fields.
const std::string kThreeGames = "3\r\nZorbel Quest\ncom.drovik.zorbelquest\r\nzq.mp4\n\nPrison Escape\ncom.drovik.prison\npe.mp4\r\r"
                                "Agent Bubba\ncom.drovik.agentbubba\nab.mp4\n";

// The harness is declared before the server, so it is built first and destroyed last. The address
// override is therefore gone before the engine is torn down.
struct Promo {
    testkit::GameHarness h;
    ContentServer content;
    CrossPromoController* controller = nullptr;
    int ready = 0;

    // The files are in place before Start, because the controller may ask for its list as soon as
    // frames run. Passing false for start lets a test change the server first and call Start
    // itself.
    explicit Promo(SystemLanguage language = SystemLanguage::English, std::map<std::string, std::string> files = {},
                   bool start = true)
        : h(Options(language)) {
        content.files = std::move(files);
        if (start) Start();
    }
    // Static because it is called while the harness member is being initialised. The language has
    // to be in the options the harness is built with.
    static testkit::HarnessOptions Options(SystemLanguage language) {
        testkit::HarnessOptions o;
        o.device.systemLanguage = language;
        return o;
    }
    // Can be called again after a harness restart to create a new controller. The listener is
    // added before another frame is stepped, so the ready event cannot slip past it. The ready
    // count is not reset here, so a second run must clear it first.
    void Start() {
        controller = engine::GameObject::Create("CrossPromoController")->AddComponent<CrossPromoController>();
        controller->remoteGameFilename = "games";
        controller->ScriptIsReady().AddListener([this] { ++ready; });
    }
    // Real network answers arrive on their own time: frames go on, a millisecond of wall time
    // apart, until the predicate holds or the wall-clock limit has passed.
    bool Until(const std::function<bool()>& done, float wallSeconds = 10.0f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(wallSeconds);
        while (std::chrono::steady_clock::now() < deadline) {
            if (done()) return true;
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look after the deadline, for a condition that became true during the final
        // frame or sleep.
        return done();
    }
    // Steps a fixed number of frames with a little wall time between them. Tests use it to give an
    // unwanted request the chance to show up before they check that none came.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            h.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::filesystem::path Data(const std::string& name) const { return h.dataPath() / name; }
};

// Holds only the list without a language suffix, so a language with its own code first gets a 404
// and has to fall back. Each clip has a different body, which lets a test tell from a saved file
// which clip it came from.
std::map<std::string, std::string> ThreeGames() {
    return {{"/cross/android/games.txt", kThreeGames},
            {"/cross/video/zq.mp4", "clip-zq"},
            {"/cross/video/pe.mp4", "clip-pe"},
            {"/cross/video/ab.mp4", "clip-ab"}};
}

TEST(VideoCrossPromoTest, TheFirstRequestAsksForTheDeviceLanguagesList) {
    struct Row {
        SystemLanguage language;
        const char* path;
    };
    // A language with a code gets a suffix, so English asks for games_EN.txt. Dutch and
    // ChineseSimplified have no code and go straight to games.txt, although plain Chinese maps to
    // CN.
    for (Row row : {Row{SystemLanguage::English, "/cross/android/games_EN.txt"}, Row{SystemLanguage::Dutch, "/cross/android/games.txt"},
                    Row{SystemLanguage::Chinese, "/cross/android/games_CN.txt"},
                    Row{SystemLanguage::ChineseSimplified, "/cross/android/games.txt"},
                    Row{SystemLanguage::Indonesian, "/cross/android/games_ID.txt"}}) {
        SCOPED_TRACE(row.path);
        // The server knows only the expected path, so a wrong first request would be answered with
        // 404 and would also show in the exact comparison of requests below.
        Promo p(row.language, {{row.path, "0"}});
        ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
        EXPECT_EQ(p.content.Requests(), std::vector<std::string>{row.path});
        EXPECT_TRUE(p.controller->HasLists());
        EXPECT_TRUE(p.controller->Names().empty()) << "a list of 0 games is ready at once";
    }
    EXPECT_EQ(CrossPromoScript::PlayLabel(SystemLanguage::Dutch), "SPELEN");
    EXPECT_EQ(CrossPromoScript::PlayLabel(SystemLanguage::ChineseTraditional), "開始");
    EXPECT_EQ(CrossPromoScript::PlayLabel(SystemLanguage::Swedish), "PLAY");
}

TEST(VideoCrossPromoTest, EveryListCodeAndPlayLabel) {
    const std::pair<SystemLanguage, const char*> codes[] = {
        {SystemLanguage::English, "EN"},    {SystemLanguage::Arabic, "AR"},     {SystemLanguage::German, "DE"},
        {SystemLanguage::Spanish, "ES"},    {SystemLanguage::French, "FR"},     {SystemLanguage::Indonesian, "ID"},
        {SystemLanguage::Italian, "IT"},    {SystemLanguage::Japanese, "JP"},   {SystemLanguage::Korean, "KR"},
        {SystemLanguage::Polish, "PL"},     {SystemLanguage::Portuguese, "PT"}, {SystemLanguage::Russian, "RU"},
        {SystemLanguage::Thai, "TH"},       {SystemLanguage::Turkish, "TR"},    {SystemLanguage::Vietnamese, "VN"},
        {SystemLanguage::Chinese, "CN"},    {SystemLanguage::Czech, "CZ"},      {SystemLanguage::Hungarian, "HU"},
        {SystemLanguage::Romanian, "RO"},
    };
    for (const auto& [language, code] : codes) EXPECT_EQ(CrossPromoController::LanguageCode(language), std::optional<std::string>(code)) << code;
    // No code is reported as an empty optional and not as a default such as EN. That is what makes
    // the controller ask for the list without a suffix.
    for (SystemLanguage none : {SystemLanguage::Dutch, SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
                                SystemLanguage::Swedish})
        EXPECT_FALSE(CrossPromoController::LanguageCode(none).has_value());

    // Labels and list codes are separate tables that do not cover the same languages. Polish has a
    // list code but falls back to PLAY, while Dutch has its own label and no list code.
    const std::pair<SystemLanguage, const char*> labels[] = {
        {SystemLanguage::Arabic, "لعب"},          {SystemLanguage::Dutch, "SPELEN"},    {SystemLanguage::French, "JOUER"},
        {SystemLanguage::German, "SPIELEN"},     {SystemLanguage::Italian, "GIOCA"},   {SystemLanguage::Japanese, "プレイ"},
        {SystemLanguage::Korean, "플레이"},       {SystemLanguage::Portuguese, "JOGAR"}, {SystemLanguage::Russian, "ИГРАТЬ"},
        {SystemLanguage::Spanish, "JUGAR"},      {SystemLanguage::Thai, "เล่น"},        {SystemLanguage::Turkish, "OYNA"},
        {SystemLanguage::ChineseSimplified, "开始"}, {SystemLanguage::ChineseTraditional, "開始"},
        {SystemLanguage::English, "PLAY"},       {SystemLanguage::Chinese, "PLAY"},    {SystemLanguage::Polish, "PLAY"},
    };
    for (const auto& [language, label] : labels) EXPECT_EQ(CrossPromoScript::PlayLabel(language), label) << label;
}

TEST(VideoCrossPromoTest, AFailedListIsAskedAgainAfterThreeTenthsOfASecondOfGameTime) {
    Promo p(SystemLanguage::French, ThreeGames());
    // Waits for the logged failure and not just for the request, so the game has already handled
    // the 404 when its time is stopped.
    ASSERT_TRUE(p.Until([&] { return p.h.log().Contains("/cross/android/games_FR.txt : "); }));
    engine::Time::SetTimeScale(0.0f);
    // At least 60 ms of wall time pass here while game time stands still, so a retry that ran on
    // wall time or on a frame count could show up as a second request.
    p.Frames(60);
    EXPECT_EQ(p.content.Requests().size(), 1u) << "the wait stands still with game time";
    // Game time is stopped at each bound while the loopback request has all the wall time it
    // needs to arrive, so a slow machine cannot stretch the measured wait.
    const float resumed = engine::Time::time();
    // Bounds are counted from the moment time resumed, not from the previous call. Running to 0.25
    // and then to 0.55 therefore covers 0.55 s of game time in all, plus at most a frame of
    // overshoot at each stop.
    const auto runUntil = [&](float gameSeconds) {
        engine::Time::SetTimeScale(1.0f);
        while (engine::Time::time() - resumed < gameSeconds) p.Frames(1);
        engine::Time::SetTimeScale(0.0f);
    };
    runUntil(0.25f);
    // The predicate never holds, so this is a plain wait of 0.3 s of wall time. A request sent too
    // early gets time to reach the server and be counted.
    p.Until([] { return false; }, 0.3f);
    EXPECT_EQ(p.content.Requests().size(), 1u) << "asked again before 0.25 s of game time";
    runUntil(0.55f);
    ASSERT_TRUE(p.Until([&] { return p.content.Requests().size() >= 2; })) << "not asked again by 0.55 s of game time";
    // The retry does not repeat the French path but moves on to the list without a suffix.
    EXPECT_EQ(p.content.Requests()[1], "/cross/android/games.txt");
    // The time scale is static, so it is set back to normal before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST(VideoCrossPromoTest, AListWhoseFirstLineIsNoCountGivesNothing) {
    // The four bodies cover a word, a number with trailing text, nothing but line ends, and a
    // negative count. Parsing must reject "1x" as a whole and not read it as 1.
    for (const char* body : {"three\nZorbel Quest\ncom.drovik.zorbelquest\nzq.mp4\n", "1x\nA\ncom.a.b\nzq.mp4\n", "\r\n\r\n",
                             "-1\nZorbel Quest\ncom.drovik.zorbelquest\nzq.mp4\n"}) {
        SCOPED_TRACE(body);
        auto files = ThreeGames();
        files["/cross/android/games.txt"] = body;
        Promo p(SystemLanguage::Dutch, files);
        ASSERT_TRUE(p.Until([&] { return !p.content.Requests().empty(); }));
        p.Frames(150);
        EXPECT_EQ(p.content.Requests().size(), 1u) << "not retried, no clip";
        // Unlike a list of "0", which is valid and raises ready at once, a list without a readable
        // count leaves the controller with no lists and no ready event.
        EXPECT_FALSE(p.controller->HasLists());
        EXPECT_EQ(p.ready, 0);
    }
}

TEST(VideoCrossPromoTest, AMissingLanguageListFallsBackAndTheClipsAreCached) {
    Promo p(SystemLanguage::French, ThreeGames());
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    const auto requests = p.content.Requests();
    // Clip requests follow the two list requests, so only a minimum is required here and only the
    // order of the first two is checked.
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests[0], "/cross/android/games_FR.txt");
    EXPECT_EQ(requests[1], "/cross/android/games.txt");
    EXPECT_TRUE(p.h.log().Contains("/cross/android/games_FR.txt : HTTP/1.1 404 Not Found"));
    EXPECT_EQ(p.controller->Names(), (std::vector<std::string>{"Zorbel Quest", "Prison Escape", "Agent Bubba"}));
    // Names, package ids and clip addresses are parallel lists in which one index means the same
    // game. Index 1 is Prison Escape and index 2 is Agent Bubba.
    EXPECT_EQ(p.controller->AndroidAppBundleID()[1], "com.drovik.prison");
    EXPECT_EQ(p.controller->VideoClipRemoteURL()[2], p.content.server.Base() + "/cross/video/ab.mp4");
    EXPECT_EQ(std::filesystem::path(p.controller->VideoClipLocalURL()[0]), p.Data("zq.mp4"));
    EXPECT_EQ(base::Files::ReadAllText(p.Data("pe.mp4")), "clip-pe");

    // The next run finds the clips in the data folder and asks only for the list.
    p.content.files["/cross/video/zq.mp4"] = "changed on the server";
    p.h.engine().Quit();
    p.h.Restart();
    // Given again after Restart and before Start, so the new controller asks this server.
    CrossPromoController::SetContentServerOverride(p.content.server.Base());
    // The old controller is gone and the new one has not started, so the record can be emptied
    // here and the count below covers the second run alone.
    p.content.requests.clear();
    p.ready = 0;
    p.Start();
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    // The two are games_FR.txt, which fails again, and games.txt. Downloading the clips anew would
    // have made it five.
    EXPECT_EQ(p.content.Requests().size(), 2u) << "two list requests, no clip";
    // A cached clip is recognised by its file name alone. New content under an old name is not
    // picked up, so the first run's bytes remain.
    EXPECT_EQ(base::Files::ReadAllText(p.Data("zq.mp4")), "clip-zq");
}

TEST(VideoCrossPromoTest, TenRetriesThenNothingMoreAndNoReadyEvent) {
    // No files are passed, so the German list and the fallback both end in 404.
    Promo p(SystemLanguage::German);
    // Eleven is the first request plus ten retries. The frames after it give a twelfth request
    // time to appear.
    ASSERT_TRUE(p.Until([&] { return p.content.Requests().size() == 11; }, 30.0f));
    p.Frames(120);
    EXPECT_EQ(p.content.Requests().size(), 11u);
    EXPECT_EQ(p.ready, 0);
    EXPECT_FALSE(p.controller->HasLists());
}

TEST(VideoCrossPromoTest, OnlyBareClipNamesAreAcceptedFromTheList) {
    // Hyphens, underscores and inner dots are allowed, and ZQ4 shows that an extension is not
    // required.
    for (const char* name : {"intro.mp4", "a-b_c.1.mp4", "ZQ4"}) EXPECT_TRUE(CrossPromoController::IsSafeFileName(name)) << name;
    // The name becomes part of a local path, so separators of either kind, a colon, and names that
    // are only dots are refused. Spaces and non-ASCII letters are refused too.
    for (const char* name : {"", ".", "..", "../evil.mp4", "a/b.mp4", "a\\b.mp4", "/etc/passwd", "x y.mp4", "c:evil", "é.mp4"})
        EXPECT_FALSE(CrossPromoController::IsSafeFileName(name)) << name;

    auto files = ThreeGames();
    // The first two games have refused clip names and are dropped entirely, name and package id
    // included. Their lines still have to be consumed, or the fields of Agent Bubba would be read
    // from the wrong place.
    files["/cross/android/games.txt"] = "3\nEvil\ncom.evil\n../../escape.mp4\nDots\ncom.dots\n..\nAgent Bubba\ncom.drovik.agentbubba\nab.mp4\n";
    Promo p(SystemLanguage::Dutch, files);
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    EXPECT_EQ(p.controller->Names(), std::vector<std::string>{"Agent Bubba"});
    for (const auto& request : p.content.Requests()) EXPECT_EQ(request.find(".."), std::string::npos) << request;
    // Two levels above the data folder is where ../../escape.mp4 would have landed if it had been
    // joined to the folder path.
    EXPECT_FALSE(std::filesystem::exists(p.h.dataPath().parent_path().parent_path() / "escape.mp4"));
}

TEST(VideoCrossPromoTest, AClipThatBreaksOffLeavesNoFile) {
    // Not started yet, so the server is already set to break clips when the first one is
    // requested.
    Promo p(SystemLanguage::Dutch, ThreeGames(), false);
    p.content.breakClips = true;
    p.Start();
    // Failed clips do not hold back the ready event, so ready alone does not mean that the files
    // exist locally.
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    for (const char* clip : {"zq.mp4", "pe.mp4", "ab.mp4"}) EXPECT_FALSE(std::filesystem::exists(p.Data(clip))) << clip;
    std::size_t leftovers = 0;
    // Looks for mp4 anywhere in the file name and not just at its end, so a partial download kept
    // as zq.mp4 plus a suffix would be counted as well.
    for (const auto& entry : std::filesystem::directory_iterator(p.h.dataPath()))
        if (entry.path().filename().string().find("mp4") != std::string::npos) ++leftovers;
    EXPECT_EQ(leftovers, 0u) << "no half-written clip under any name";
}

// A minimal promo panel built in code, with the references and event names the script needs filled
// in by hand. The pointers are handles to engine objects, and nothing here deletes them.
struct Player {
    engine::GameObject* object = nullptr;
    CrossPromoScript* script = nullptr;
    engine::Text* name = nullptr;
    engine::GameObject* container = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::RawImage* image = nullptr;
    engine::Button* button = nullptr;

    explicit Player(testkit::GameHarness& h) {
        engine::BuildScope build(h.engine().world());
        object = engine::GameObject::Create("CrossPromoPanel");
        // The panel stays inactive while it is put together, so the script first becomes active in
        // Show, when its fields are already set.
        object->SetActive(false);
        container = engine::GameObject::Create("Video");
        container->transform()->SetParent(object->transform());
        video = container->AddComponent<engine::VideoPlayer>();
        image = container->AddComponent<engine::RawImage>();
        name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        button = engine::GameObject::Create("Play")->AddComponent<engine::Button>();
        script = object->AddComponent<CrossPromoScript>();
        script->videoContainer = container;
        script->videoPlayer = video;
        script->rawImage = image;
        script->nameText = name;
        // The game name and the play label share one text object, so whichever the script writes
        // last is what a test reads from it.
        script->buttonPlayText = name;
        script->playButton = button;
        script->isLogFirebaseEvent = true;
        script->firebaseShowEventName = "c_crosspromo_show";
        script->firebaseClickEventName = "c_crosspromo_click";
    }
    // Switches the panel off for a frame and on again, because each activation is what makes the
    // script move on to another game. The twelve frames afterwards let the script set up its texts
    // and start the clip.
    void Show(testkit::GameHarness& h) {
        object->SetActive(false);
        h.Step();
        object->SetActive(true);
        h.Steps(12);
    }
};

TEST(VideoCrossPromoTest, ThePlayerRotatesThroughTheGamesAndPlaysTheCachedClip) {
    Promo p(SystemLanguage::Dutch, ThreeGames());
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    Player player(p.h);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        player.Show(p.h);
        shown.push_back(player.script->showIndex());
    }
    // The index moves on before a game is shown, so the first one is game 1 and not game 0. With
    // three games it goes 1, 2, then (2 + 1) % 3 = 0, then 1 again, which is why the clip playing
    // at the end is pe.mp4.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_TRUE(player.container->activeSelf());
    EXPECT_EQ(player.name->text(), "SPELEN") << "the play label was set last";
    EXPECT_TRUE(player.video->isPlaying());
    EXPECT_EQ(player.video->url(), p.Data("pe.mp4").string());
    const auto events = p.h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_crosspromo_show"), 4);
}

TEST(VideoCrossPromoTest, AStoreLinkOpensOnlyForAWellFormedPackageId) {
    // An id needs at least two parts separated by dots, and the parts may contain digits and
    // underscores.
    for (const char* id : {"com.drovik.prison", "a.b", "com.example_app.v2"}) EXPECT_TRUE(CrossPromoScript::IsValidPackageName(id)) << id;
    // Empty parts, a part starting with a digit, hyphens and characters with a meaning in a link
    // are refused. The id is placed directly in the store address, where an ampersand would add
    // another parameter.
    for (const char* id : {"", "prison", ".com.x", "com..x", "com.x.", "com.1x", "com.x&referrer=evil", "com.x y",
                           "javascript:alert(1)", "com.x/../y", "com.my-app"})
        EXPECT_FALSE(CrossPromoScript::IsValidPackageName(id)) << id;

    auto files = ThreeGames();
    // The malformed id does not remove its game from the list. The game still takes its turn in
    // the rotation, and the id is judged only when the panel is clicked.
    files["/cross/android/games.txt"] = "2\nGood\ncom.drovik.good\nzq.mp4\nBad\ncom.bad&id=other\npe.mp4\n";
    Promo p(SystemLanguage::Dutch, files);
    ASSERT_TRUE(p.Until([&] { return p.ready == 1; }));
    Player player(p.h);
    player.Show(p.h);  // the second game: a malformed id
    ASSERT_EQ(player.script->showIndex(), 1);
    player.script->OnClicked();
    EXPECT_TRUE(engine::Application::openedUrls().empty());
    // With two games the index goes from 1 to (1 + 1) % 2 = 0, the game with the well-formed id.
    player.Show(p.h);
    player.script->OnClicked();
    // The whole list of opened addresses is compared, so this also confirms that the first click
    // added nothing.
    EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"market://details?id=com.drovik.good"});
    const auto events = p.h.AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "c_crosspromo_click"), 2) << "the tap is counted either way";
}

}  // namespace
