/*
 * Settles the player's age group, obtains the promotion config for it and keeps a picture ready on
 * disk for the placements. Awake leads to UpdateAgeGroup, which activates the stored reply or
 * calls Fetch; a good reply to Fetch is stored and activated too. Activate sets config and cdnUrl,
 * cleans the picture cache and calls PrepareNextAd for each size. PrepareNextAd chooses an app and
 * a picture and fills nextAdSetup, at once when the file is cached, otherwise from Download's
 * callback. Both HTTP callbacks reach the manager through a handle that they test first.
 */
#include "framework/CrossPromo/CrossPromoManager.h"

#include "engine/core/Application.h"
#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasScaler.h"

#include "framework/Core/Settings.h"
#include "framework/CrossPromo/CrossPromoID.h"
#include "framework/CrossPromo/CrossPromoItem.h"
#include "framework/CrossPromo/CrossPromoService.h"
#include "framework/CrossPromo/CrossPromotion.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace fw {
namespace {

using engine::PlayerPrefs;
namespace fs = std::filesystem;

// Limits the missing-address message in Fetch to one log line; the registration below clears the
// flag again on a process reset.
bool quietLogged = false;
engine::ProcessResetRegistration reset{"CrossPromoManager", [] { quietLogged = false; }};

// All seven sizes are listed, in the order Activate prepares them. A size left out would be
// prepared for the first time only after a show call for it had found nothing.
constexpr CrossPromoMedia::ImageSize kPreparedOrder[] = {CrossPromoMedia::ImageSize::InterstitialLandscape,
                                                         CrossPromoMedia::ImageSize::InterstitialPortrait,
                                                         CrossPromoMedia::ImageSize::Rectangle,
                                                         CrossPromoMedia::ImageSize::LargeBanner,
                                                         CrossPromoMedia::ImageSize::InlineRectangle,
                                                         CrossPromoMedia::ImageSize::Banner,
                                                         CrossPromoMedia::ImageSize::Icon};

std::string SizeText(CrossPromoMedia::ImageSize size) { return CrossPromoMedia::ImageSizeString(size).value_or("?"); }

// The inverse of AgeGroupName, matching case exactly. Any other stored text gives nothing, so
// Awake goes on to the next source of the age.
std::optional<CrossPromoManager::AgeGroup> GroupByName(const std::string& name) {
    if (name == "Unknown") return CrossPromoManager::AgeGroup::Unknown;
    if (name == "Kid") return CrossPromoManager::AgeGroup::Kid;
    if (name == "Adult") return CrossPromoManager::AgeGroup::Adult;
    return std::nullopt;
}

// Changes ASCII letters only and ignores the locale, so the age category in the query is the same
// on every device.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

// The file goes in under a temporary name and is renamed, so no half picture is ever read.
bool WriteFileAtomically(const fs::path& file, const std::string& bytes) {
    const fs::path temporary = file.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The flush brings a write error to light before the rename; the enclosing block then
        // closes the stream, so the file is not renamed while still open.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
    return !ec;
}

} // namespace

CrossPromoManager* CrossPromoManager::Instance() { return instance_.Get(); }

const char* CrossPromoManager::AgeGroupName(AgeGroup group) {
    switch (group) {
    case AgeGroup::Kid: return "Kid";
    case AgeGroup::Adult: return "Adult";
    default: return "Unknown";
    }
}

double CrossPromoManager::UnixNow() {
    // One second is 10,000,000 ticks, hence the division by 1e7; the fraction of a second is kept.
    const auto ticks = engine::DateTime::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks;
    return static_cast<double>(ticks) / 1e7;
}

fs::path CrossPromoManager::CacheFolder() { return engine::Application::persistentDataPath() / kCacheFolder; }

// Deletes the four preference entries only. The pictures on disk and a config already active in
// memory stay as they are.
void CrossPromoManager::ClearCache() {
    for (const char* key : {kConfigDataKey, kConfigTimeStampKey, kConfigAgeGroupKey, kLastImpressionKey})
        PlayerPrefs::DeleteKey(key);
}

// The query is itself a JSON string, so its inner quotes must reach the service with a backslash
// before them. For AgeGroup::Kid the text contains ageCategory: \"kid\".
std::string CrossPromoManager::QueryBody(const std::string& googleId, AgeGroup group) {
    return std::string("{\"query\": \"query { application(googleId: \\\"") + googleId + "\\\", ageCategory: \\\"" +
           Lower(AgeGroupName(group)) +
           "\\\") { id name googleId spacingLength crossSale { id name googleId media { filename imageSize enabled } "
           "weight clickUrl impressionUrl} }, cdnUrl } \"}";
}

// Trailing slashes are dropped so that the joined address has exactly one before "graphql". An
// empty result means cross-promotion is off, and both Fetch and Show test for it.
std::string CrossPromoManager::ServiceUrl() const {
    std::string base = Settings::GetString(Settings::kCrossPromoServiceUrl);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base.empty() ? std::string() : base + "/graphql";
}

void CrossPromoManager::Awake() {
    // A second manager destroys itself and leaves before touching instance_, so the first one
    // stays registered.
    if (instance_ && instance_.Get() != this) {
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
    CrossPromotion::Set(std::make_shared<CrossPromoService>());
    if (!canvasScaler) canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
    // The match value is 0 on a portrait screen and 1 on a landscape or square one. It is set once
    // here and does not follow a later rotation.
    if (auto* scaler = canvasScaler.Get())
        scaler->matchWidthOrHeight = engine::Screen::width() < engine::Screen::height() ? 0.f : 1.f;

    auto id = CrossPromoID::Load();
    if (!id) return;
    AgeGroup group;
    // The sources are tried in order: a general-audience app is always Adult, then comes the group
    // stored by an earlier UpdateAgeGroup, then the PlayerAge preference. A stored "Unknown"
    // counts as an answer and ends the search.
    if (id->audience == CrossPromoID::Audience::GeneralAudience) {
        group = AgeGroup::Adult;
    } else if (auto stored = GroupByName(PlayerPrefs::GetString(kConfigAgeGroupKey, ""));
               PlayerPrefs::HasKey(kConfigAgeGroupKey) && stored) {
        group = *stored;
    } else if (PlayerPrefs::HasKey("PlayerAge")) {
        // The limit is 16: an age of 15 gives Kid, 16 gives Adult.
        group = PlayerPrefs::GetInt("PlayerAge", 0) < 16 ? AgeGroup::Kid : AgeGroup::Adult;
    } else {
        // Nothing is fetched or prepared on this path until the game calls UpdateAgeGroup itself.
        engine::Log::Info("[CrossPromo] waiting for UpdateAgeGroup() method call (on age gate covered)");
        return;
    }
    UpdateAgeGroup(group);
}

void CrossPromoManager::OnDestroy() {
    // The test matters for a duplicate that Awake destroyed: its end must not unregister the
    // manager still in use.
    if (instance_.Get() == this) instance_ = nullptr;
}

// Stores the group, then activates the stored config if it is fresh enough or requests a new one.
// The group comparison has to come before the freshness test, because the config was requested for
// one age group and must not be reused for another.
void CrossPromoManager::UpdateAgeGroup(AgeGroup group) {
    ageGroup = group;
    engine::Log::Info(std::string("[CrossPromo] defined age group: ") + AgeGroupName(group));
    if (PlayerPrefs::HasKey(kConfigAgeGroupKey)) {
        const std::string old = PlayerPrefs::GetString(kConfigAgeGroupKey, "");
        if (old != AgeGroupName(group)) {
            engine::Log::Info("[CrossPromo] Age group has changed from '" + old + "' to '" + AgeGroupName(group) +
                              "', resetting config cache");
            PlayerPrefs::DeleteKey(kConfigDataKey);
            PlayerPrefs::DeleteKey(kConfigTimeStampKey);
            PlayerPrefs::Save();
        }
    }
    PlayerPrefs::SetString(kConfigAgeGroupKey, AgeGroupName(group));
    PlayerPrefs::Save();

    if (PlayerPrefs::HasKey(kConfigDataKey) && PlayerPrefs::HasKey(kConfigTimeStampKey)) {
        double stamp = 0.0;
        engine::Culture::TryParseDouble(PlayerPrefs::GetString(kConfigTimeStampKey, "0"), stamp);
        const double age = UnixNow() - stamp;
        // With the default of 3600 seconds, a config 3599 seconds old is used and one of 3600 is
        // requested again. The old entry stays in the preferences until a good reply overwrites
        // it.
        if (age >= configCacheTime) {
            engine::Log::Info("Config is: " + engine::Culture::ToString(age) + " seconds old, requesting new");
            Fetch();
            return;
        }
        auto stored = CrossPromoData::Parse(PlayerPrefs::GetString(kConfigDataKey, ""));
        if (!stored) {
            // A damaged copy is dropped and fetched again.
            engine::Log::Warning("[CrossPromo] the stored config does not read; requesting new");
            PlayerPrefs::DeleteKey(kConfigDataKey);
            PlayerPrefs::DeleteKey(kConfigTimeStampKey);
            Fetch();
            return;
        }
        engine::Log::Info("[CrossPromo] Using existent config file from " +
                          PlayerPrefs::GetString(kConfigTimeStampKey, "") + " as its only " +
                          engine::Culture::ToString(age) + " seconds old");
        Activate(*stored);
        return;
    }
    engine::Log::Info("[CrossPromo] Config is empty, requesting new");
    Fetch();
}

// Sends the config request for the current ageGroup, so the group must be set first. Each missing
// precondition ends the call with a return, leaving config as it was.
void CrossPromoManager::Fetch() {
    auto id = CrossPromoID::Load();
    if (!id) {
        engine::Log::Error("CrossPromoID not found in Resources/CrossPromo. Please create one using the "
                           "Quenlox/CrossPromo/Create Cross Promo ID menu");
        return;
    }
    if (id->googleId.empty()) {
        engine::Log::Error("[CrossPromo] Store id isn't set. Cross Promo will not work.");
        return;
    }
    const std::string url = ServiceUrl();
    if (url.empty()) {
        if (!quietLogged)
            engine::Log::Info("[CrossPromo] no service address is set (crossPromoServiceUrl); cross-promotion is off");
        quietLogged = true;
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.body = QueryBody(id->googleId, ageGroup);
    request.contentType = "application/json; charset=UTF-8";
    // The reply may arrive after the manager is gone, so the callback holds a handle instead of a
    // bare pointer and gives up when it reads null.
    engine::Handle<CrossPromoManager> self = this;
    engine::HttpClient::Send(
        std::move(request),
        [self](const engine::HttpResponse& response) {
            auto* manager = self.Get();
            if (!manager) return;
            if (response.error == engine::HttpError::Connection || response.error == engine::HttpError::Protocol ||
                response.error == engine::HttpError::Data) {
                engine::Log::Error("[CrossPromo] API Error: " + response.errorText);
                return;
            }
            if (!response.ok()) {
                engine::Log::Warning("[CrossPromo] wrong result argument");
                return;
            }
            // The log line is cut to 2000 characters; parsing and storing use the whole body.
            engine::Log::Info("[CrossPromo] Config json from API: " + response.body.substr(0, 2000));
            // The reply is parsed before anything is stored, so a bad one cannot replace a stored
            // config that still reads.
            auto reply = CrossPromoData::Parse(response.body);
            if (!reply) {
                // Nothing is kept from a reply without an application.
                engine::Log::Warning("[CrossPromo] wrong result argument");
                return;
            }
            // The raw body is kept, so a later start reads it with the same Parse. The stamp is
            // taken when the reply arrives, and the config's age counts from there.
            PlayerPrefs::SetString(kConfigDataKey, response.body);
            PlayerPrefs::SetString(kConfigTimeStampKey, engine::Culture::ToString(UnixNow()));
            PlayerPrefs::Save();
            manager->Activate(*reply);
        },
        alive_);
}

// The order matters: CleanCache and PrepareNextAd both read config, and the downloads started by
// PrepareNextAd also need cdnUrl.
void CrossPromoManager::Activate(const CrossPromoData& reply) {
    config = reply.data.application;
    cdnUrl = reply.data.cdnUrl;
    engine::Log::Info("[CrossPromo] Activating config with " + std::to_string(config ? config->crossSale.size() : 0) +
                      " cross apps");
    CleanCache();
    for (auto size : kPreparedOrder) PrepareNextAd(size);
}

// Makes the cache match config: a folder is named after an app id, a file after a media filename.
// Whatever config does not list is deleted, including a leftover ".part" file. Disabled pictures
// still count as listed. Without a config, every folder counts as unlisted.
void CrossPromoManager::CleanCache() {
    std::error_code ec;
    const fs::path root = CacheFolder();
    if (!fs::is_directory(root, ec)) return;
    // Paths are collected before anything is deleted, because changing a directory while iterating
    // over it gives unspecified results.
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    for (const auto& folder : folders) {
        const CrossPromoPromotedApplication* app = nullptr;
        if (config)
            for (const auto& promoted : config->crossSale)
                if (promoted.id == folder.filename().string()) app = &promoted;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file(ec)) files.push_back(entry.path());
        for (const auto& file : files) {
            bool used = false;
            if (app)
                for (const auto& media : app->media) used = used || media.filename == file.filename().string();
            if (used) continue;
            engine::Log::Info("[CrossPromo] removing unused media: " + file.string());
            fs::remove(file, ec);
        }
        // This removes an empty folder only, so the files have to go first.
        if (!app) fs::remove(folder, ec);
    }
}

// When the platform offers no app service or the check throws, the answer is false and the game
// may still be advertised.
bool CrossPromoManager::CheckGooglePackageForInstall(const std::string& package) {
    try {
        auto apps = engine::platform::Platform::apps();
        return apps && apps->IsInstalled(package);
    } catch (const std::exception& e) {
        engine::Log::Warning("[CrossPromo] can't test if " + package + " app installed. Reason: " + e.what());
        return false;
    }
}

// Draws one promoted app by weight among those not installed that have a picture of the size. It
// returns a copy, which stays valid when config is replaced while a download is running.
std::optional<CrossPromoPromotedApplication> CrossPromoManager::ChooseAppForAd(ImageSize size) {
    if (!config) {
        engine::Log::Info("[CrossPromo] can't find any application to promote, app config isn't set");
        return std::nullopt;
    }
    if (config->crossSale.empty()) {
        engine::Log::Info("[CrossPromo] can't find any application to promote, crossSale list is empty");
        return std::nullopt;
    }
    const std::string text = SizeText(size);
    std::vector<const CrossPromoPromotedApplication*> entries;
    for (const auto& app : config->crossSale) {
        if (CheckGooglePackageForInstall(app.googleId)) {
            engine::Log::Info("[CrossPromo] app " + app.id + " won't be advertised as already installed");
            continue;
        }
        bool hasSize = false;
        for (const auto& media : app.media) hasSize = hasSize || media.imageSize == text;
        if (!hasSize) continue;
        // An app enters the list once per unit of weight: weights 1 and 3 give four entries, so
        // the second app is drawn three times in four. A weight of 0 or less adds none, and the
        // app is not drawn.
        for (int w = 0; w < app.weight; ++w) entries.push_back(&app);
    }
    if (entries.empty()) return std::nullopt;
    return *entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
}

std::optional<CrossPromoMedia> CrossPromoManager::ChooseMediaBySize(const CrossPromoPromotedApplication& app,
                                                                    ImageSize size) {
    const std::string text = SizeText(size);
    std::vector<const CrossPromoMedia*> fitting;
    for (const auto& media : app.media)
        if (media.enabled && media.imageSize == text) fitting.push_back(&media);
    if (fitting.empty()) return std::nullopt;
    // The upper bound of Range is taken as exclusive, so the index stays inside the list; the
    // empty list has returned already.
    return *fitting[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(fitting.size())))];
}

std::optional<std::string> CrossPromoManager::CheckIfMediaFileDownloaded(const std::string& appId,
                                                                         const std::string& fileName) {
    if (!IsSafeFileName(appId) || !IsSafeFileName(fileName)) return std::nullopt;
    std::error_code ec;
    const fs::path folder = CacheFolder() / appId;
    // Creating the app's folder is a side effect of the check, so it exists before a download is
    // requested.
    fs::create_directories(folder, ec);
    if (fs::is_regular_file(folder / fileName, ec)) return std::nullopt;
    return appId + "/" + fileName;
}

// Fills the slot of one size. A slot is set once its file is on disk; when no app or picture is
// found, it keeps what it held.
void CrossPromoManager::PrepareNextAd(ImageSize size) {
    auto app = ChooseAppForAd(size);
    if (!app) {
        engine::Log::Info("[CrossPromo] Can't prepare next ad for placement: " + SizeText(size) +
                          ". There are no apps with media of such dimension");
        return;
    }
    auto media = ChooseMediaBySize(*app, size);
    // An app that passed ChooseAppForAd can still end here, since that choice accepts a disabled
    // picture of the size and ChooseMediaBySize does not.
    if (!media) {
        engine::Log::Info("[CrossPromo]  Can't prepare next ad for placement: " + SizeText(size) +
                          ". There are no media of such a size for app " + app->name);
        return;
    }
    auto path = CheckIfMediaFileDownloaded(app->id, media->filename);
    // The text is built before app and media are moved from below.
    const std::string line = "[CrossPromo] Next ad for placement: " + SizeText(size) +
                             " would be for app: " + app->name + " and media: " + media->filename;
    if (!path) {
        engine::Log::Info(line + " (already downloaded)");
        nextAdSetup.SetAdInfoForPlacements(size, std::move(*app), std::move(*media));
        return;
    }
    engine::Log::Info(line + " (requesting file)");
    Download(size, std::move(*app), std::move(*media), *path);
}

void CrossPromoManager::Download(ImageSize size, CrossPromoPromotedApplication app, CrossPromoMedia media,
                                 std::string path) {
    // No separator is added between the two parts, so cdnUrl has to end with its own slash.
    const std::string url = cdnUrl + path;
    engine::Handle<CrossPromoManager> self = this;
    engine::HttpClient::Send(
        engine::HttpRequest::Get(url),
        [self, size, app, media, url](const engine::HttpResponse& response) {
            auto* manager = self.Get();
            // A failed or empty reply leaves the slot unset and is not retried here; the next
            // PrepareNextAd for the size chooses again.
            if (!manager || !response.ok() || response.status >= 400 || response.body.empty()) return;
            // The limit is 16,777,216 bytes; a picture of exactly that size is kept.
            if (response.body.size() > kMaxPictureBytes) {
                engine::Log::Warning("[CrossPromo] image url " + url + " is too large; not kept");
                return;
            }
            const fs::path file = CacheFolder() / app.id / media.filename;
            std::error_code ec;
            // CleanCache can delete the folder while the request is running, so it is created
            // again if needed.
            fs::create_directories(file.parent_path(), ec);
            if (!WriteFileAtomically(file, response.body)) {
                engine::Log::Warning("[CrossPromo] cannot write " + file.string());
                return;
            }
            engine::Log::Info("[CrossPromo] image url " + url + " saved to " + file.string());
            // The slot is set after the file is in place, so Show does not find an ad whose
            // picture is still on its way.
            manager->nextAdSetup.SetAdInfoForPlacements(size, app, media);
        },
        alive_);
}

} // namespace fw
