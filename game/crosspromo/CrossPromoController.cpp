/*
 * Fetches a list of promoted games over the web, turns it into four parallel lists and then
 * downloads the clips that the data folder lacks. One instance holds the place in g_instance:
 * Awake claims it, Start begins the work and OnDestroy gives it back. The work runs as a chain of
 * coroutines, from ReadGameFile through ReadLists to DownloadVideoClips. Readers must therefore
 * test HasLists() first, and the lists can be there well before the clips are.
 */
#include "game/crosspromo/CrossPromoController.h"

#include <charconv>
#include <filesystem>
#include <map>

#include "base/Files.h"
#include "base/Log.h"
#include "base/StringUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticState.h"
#include "engine/web/WebRequest.h"

namespace game {

namespace {
Ref<CrossPromoController> g_instance;
engine::StaticState resetCrossPromoController{[] { g_instance = nullptr; }};
// Process-wide, like the backend's address: tests set it before their engine starts.
std::optional<std::string> g_serverOverride;

std::string Server() { return g_serverOverride.value_or(CrossPromoController::CONTENT_SERVER); }

// A line of spaces is not empty and stays, so it would shift the three-line groups after it.
std::vector<std::string> NonEmptyLines(std::string_view body) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : body) {
        if (c == '\r' || c == '\n') {
            if (!line.empty()) lines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::optional<int> ParseCount(const std::string& text) {
    const std::string trimmed = base::StringUtil::Trim(text);
    int value = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole trimmed text must be the number: "12" gives 12, while "12 games" stops early and a
    // value beyond int sets the error. A negative number passes here and is turned down by
    // GamesOf.
    if (error != std::errc{} || end != trimmed.data() + trimmed.size() || trimmed.empty()) return std::nullopt;
    return value;
}
}  // namespace

CrossPromoController* CrossPromoController::Instance() { return g_instance.get(); }

std::string CrossPromoController::SERVER_URL() { return Server() + "/cross/android/"; }
std::string CrossPromoController::SERVER_VIDEO_URL() { return Server() + "/cross/video/"; }
void CrossPromoController::SetContentServerOverride(std::optional<std::string> address) { g_serverOverride = std::move(address); }

std::optional<std::string> CrossPromoController::LanguageCode(SystemLanguage language) {
    static const std::map<SystemLanguage, std::string> codes{
        {SystemLanguage::English, "EN"},    {SystemLanguage::Arabic, "AR"},    {SystemLanguage::German, "DE"},
        {SystemLanguage::Spanish, "ES"},    {SystemLanguage::French, "FR"},    {SystemLanguage::Indonesian, "ID"},
        {SystemLanguage::Italian, "IT"},    {SystemLanguage::Japanese, "JP"},  {SystemLanguage::Korean, "KR"},
        {SystemLanguage::Polish, "PL"},     {SystemLanguage::Portuguese, "PT"}, {SystemLanguage::Russian, "RU"},
        {SystemLanguage::Thai, "TH"},       {SystemLanguage::Turkish, "TR"},   {SystemLanguage::Vietnamese, "VN"},
        {SystemLanguage::Chinese, "CN"},    {SystemLanguage::Czech, "CZ"},     {SystemLanguage::Hungarian, "HU"},
        {SystemLanguage::Romanian, "RO"},
    };
    auto found = codes.find(language);
    if (found == codes.end()) return std::nullopt;
    return found->second;
}

bool CrossPromoController::IsSafeFileName(std::string_view name) {
    // Both dot names would pass the character test below, so they are refused by name; "a/b.mp4"
    // falls at the slash.
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

void CrossPromoController::Awake() {
    if (g_instance && g_instance.get() != this) {
        // Removes this component only; the first instance keeps the place. Start and OnDestroy
        // compare with g_instance too, so a duplicate neither downloads nor clears the other's
        // place.
        Object::Destroy(this);
        return;
    }
    g_instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void CrossPromoController::OnDestroy() {
    if (g_instance.get() == this) g_instance = nullptr;
}

void CrossPromoController::Start() {
    if (g_instance.get() != this) return;
    if (g_serverOverride && g_serverOverride->empty()) return;
    StartCoroutine(ReadGameFile({}));
}

// The path is taken by value because the coroutine still uses it after its waits. An empty one
// marks the first attempt, which on a German device asks for crosspromo_DE.txt under the default
// name.
Routine CrossPromoController::ReadGameFile(std::string fullPath) {
    if (fullPath.empty()) {
        const auto code = LanguageCode(Application::systemLanguage());
        fullPath = SERVER_URL() + remoteGameFilename + (code ? "_" + *code : std::string{}) + ".txt";
    }
    auto request = WebRequest::Get(fullPath);
    co_await request.SendWebRequest();
    if (request.result() == WebRequestResult::Success) {
        _lines = NonEmptyLines(request.downloadHandler().text());
        // A reply that arrives but is no valid list ends the work: no further attempt follows and
        // the ready event is not raised.
        if (!ReadLists(_lines)) co_return;
        StartCoroutine(DownloadVideoClips());
        co_return;
    }
    base::Log::Info(fullPath + " : " + request.error());
    // The first request is not counted. Failures one to ten raise the count from 0 to 10 and each
    // start another request; the eleventh finds 10 > 9 and stops.
    if (_recursionCount > MaxDownloadAttempts - 1) co_return;
    ++_recursionCount;
    co_await WaitForSeconds{0.3f};
    StartCoroutine(ReadGameFile(SERVER_URL() + remoteGameFilename + ".txt"));
}

namespace {
std::optional<std::vector<CrossPromoController::ListedGame>> GamesOf(const std::vector<std::string>& lines) {
    const auto count = lines.empty() ? std::nullopt : ParseCount(lines[0]);
    if (!count || *count < 0) return std::nullopt;
    std::vector<CrossPromoController::ListedGame> games;
    for (std::size_t i = 0; i < static_cast<std::size_t>(*count) && 3 * i + 3 < lines.size(); ++i) {
        std::string file = base::StringUtil::Trim(lines[3 * i + 3]);
        if (!CrossPromoController::IsSafeFileName(file)) {
            base::Log::Error("Cross promotion: clip file name refused: " + file);
            continue;
        }
        games.push_back({lines[3 * i + 1], base::StringUtil::Trim(lines[3 * i + 2]), std::move(file)});
    }
    return games;
}
}  // namespace

std::optional<std::vector<CrossPromoController::ListedGame>> CrossPromoController::ParseGameList(std::string_view text) {
    return GamesOf(NonEmptyLines(text));
}

bool CrossPromoController::ReadLists(const std::vector<std::string>& lines) {
    const auto games = GamesOf(lines);
    // Nothing is cleared until the new list has parsed. An index means the same game in all four
    // lists, so they must be filled together; a count of 0 still sets hasLists_.
    if (!games) return false;
    names_.clear();
    bundleIds_.clear();
    remoteUrls_.clear();
    localUrls_.clear();
    const std::filesystem::path folder(Application::persistentDataPath());
    for (const ListedGame& game : *games) {
        names_.push_back(game.name);
        bundleIds_.push_back(game.bundleId);
        remoteUrls_.push_back(SERVER_VIDEO_URL() + game.clipFile);
        localUrls_.push_back((folder / game.clipFile).string());
    }
    hasLists_ = true;
    return true;
}

Routine CrossPromoController::DownloadVideoClips() {
    for (std::size_t i = 0; i < localUrls_.size(); ++i) {
        // Goes by name alone: a clip changed on the server under the same name is not fetched
        // again.
        if (base::Files::Exists(localUrls_[i])) continue;
        auto request = WebRequest::Get(remoteUrls_[i]);
        // The body goes to a temporary file that is renamed once complete.
        request.SetDownloadHandler(
            std::make_unique<DownloadHandlerFile>(std::filesystem::path(localUrls_[i]).filename().string()));
        co_await request.SendWebRequest();
        if (request.result() == WebRequestResult::Success) {
            co_await WaitForSeconds{0.3f};
        } else {
            base::Log::Error(request.error());
        }
    }
    // Raised after failed downloads too, so a listener cannot assume that each clip is on disk.
    RaiseScriptIsReady();
}

int CrossPromoController::GetShowIndex() {
    if (!hasLists_) return 0;
    // Steps before returning: with three games the calls give 1, 2, 0, 1. An empty list gives 0,
    // which is no valid index, so callers must compare it with the size.
    _showIndex = _showIndex + 1 < static_cast<int>(names_.size()) ? _showIndex + 1 : 0;
    return _showIndex;
}

}  // namespace game
