#pragma once
// The cross-promotion of the studio's other games. It learns the player's age group, fetches
// this app's promotion configuration with one GraphQL request (kept an hour in the preference
// store), chooses per placement size a promoted game not installed here (by weight) and one of
// its pictures, downloads the picture ahead of time into the data folder's "crosspromo" cache,
// and shows the prepared ad in a placement item, no sooner than the configured spacing after
// the last impression. The service's address is the setting "crossPromoServiceUrl"; without it
// the manager stays quiet.
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Template.h"

#include "framework/CrossPromo/CrossPromoConfig.h"
#include "framework/CrossPromo/CrossPromoNextAdSetup.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class CanvasScaler;
class Transform;
} // namespace engine

namespace fw {

class CrossPromoItem;

class CrossPromoManager : public engine::MonoBehaviour {
public:
    enum class AgeGroup { Unknown, Kid, Adult };
    enum class AdDirection { None, Top, Pop };
    using ImageSize = CrossPromoMedia::ImageSize;

    static constexpr const char* kConfigDataKey = "CrossPromoManager.configData";
    static constexpr const char* kConfigTimeStampKey = "CrossPromoManager.configTimeStamp";
    static constexpr const char* kConfigAgeGroupKey = "CrossPromoManager.configAgeGroup";
    static constexpr const char* kLastImpressionKey = "CrossPromoManager.lastImpressionTimeStamp";
    static constexpr const char* kCacheFolder = "crosspromo";
    // A picture larger than this is not a placement picture.
    static constexpr std::size_t kMaxPictureBytes = 16u << 20;

    int configCacheTime = 3600;
    AgeGroup ageGroup = AgeGroup::Unknown;
    std::optional<CrossPromoCurrentApplication> config;
    std::string cdnUrl;
    CrossPromoNextAdSetup nextAdSetup;
    engine::Handle<engine::CanvasScaler> canvasScaler;

    // Placements: where the banner and the icon go, the item templates, the items made from them.
    engine::Handle<engine::Transform> bannerPositionTransform;
    engine::Handle<engine::Transform> iconPositionTransform;
    engine::Template largeBannerTemplate, popupTemplate, rectangleTemplate, fullscreenLandscapeTemplate,
        fullscreenPortraitTemplate, iconTemplate;
    engine::Handle<CrossPromoItem> largeBannerItem, popupItem, rectangleItem, fullscreenItem, iconItem;

    static CrossPromoManager* Instance();
    static void ClearCache();
    static const char* AgeGroupName(AgeGroup group);

    void UpdateAgeGroup(AgeGroup group);
    std::optional<CrossPromoPromotedApplication> ChooseAppForAd(ImageSize size);
    std::optional<CrossPromoMedia> ChooseMediaBySize(const CrossPromoPromotedApplication& app, ImageSize size);
    void PrepareNextAd(ImageSize size);
    // Nothing when the picture is cached; else the path to download: "<app id>/<file name>".
    std::optional<std::string> CheckIfMediaFileDownloaded(const std::string& appId, const std::string& fileName);
    bool CheckGooglePackageForInstall(const std::string& package);

    bool ShowBanner(AdDirection direction);
    bool ShowPopup(AdDirection direction);
    bool ShowRectangle(AdDirection direction);
    bool ShowIcon(AdDirection direction);
    bool ShowFullscreen(engine::Transform* parent = nullptr);

    // The GraphQL body for this app's package and an age group, exactly as the service reads it.
    static std::string QueryBody(const std::string& googleId, AgeGroup group);
    static std::filesystem::path CacheFolder();
    static double UnixNow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Fetch();
    void Activate(const CrossPromoData& reply);
    void CleanCache();
    void Download(ImageSize size, CrossPromoPromotedApplication app, CrossPromoMedia media, std::string path);
    bool Show(ImageSize size, engine::Handle<CrossPromoItem>& item, const engine::Template& original,
              engine::Transform* position, AdDirection direction, engine::Transform* parent);
    std::string ServiceUrl() const;

    static inline engine::Handle<CrossPromoManager> instance_;
    // Replies for a destroyed manager are dropped unheard.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace fw
