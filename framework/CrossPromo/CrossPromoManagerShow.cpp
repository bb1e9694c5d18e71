// The show operations of the cross-promotion manager: one placement item each, made once from
// its template, showing the prepared ad no sooner than the spacing after the last impression.
#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "framework/Core/Settings.h"
#include "framework/CrossPromo/CrossPromoItem.h"
#include "framework/CrossPromo/CrossPromoManager.h"

#include <filesystem>
#include <stdexcept>

namespace fw {

using engine::PlayerPrefs;

// The banner placement uses the LargeBanner size, not ImageSize::Banner.
bool CrossPromoManager::ShowBanner(AdDirection direction) {
    return Show(ImageSize::LargeBanner, largeBannerItem, largeBannerTemplate, bannerPositionTransform.Get(), direction,
                nullptr);
}
// The popup shows InlineRectangle pictures and has no position transform, so its item stays where
// the template puts it.
bool CrossPromoManager::ShowPopup(AdDirection direction) {
    return Show(ImageSize::InlineRectangle, popupItem, popupTemplate, nullptr, direction, nullptr);
}
bool CrossPromoManager::ShowRectangle(AdDirection direction) {
    return Show(ImageSize::Rectangle, rectangleItem, rectangleTemplate, nullptr, direction, nullptr);
}
bool CrossPromoManager::ShowIcon(AdDirection direction) {
    return Show(ImageSize::Icon, iconItem, iconTemplate, iconPositionTransform.Get(), direction, nullptr);
}

// A square screen counts as portrait. Both orientations share fullscreenItem, so the template
// counts only when that item is made; later calls choose just the picture size.
bool CrossPromoManager::ShowFullscreen(engine::Transform* parent) {
    const bool landscape = engine::Screen::width() > engine::Screen::height();
    return Show(landscape ? ImageSize::InterstitialLandscape : ImageSize::InterstitialPortrait, fullscreenItem,
                landscape ? fullscreenLandscapeTemplate : fullscreenPortraitTemplate, nullptr, AdDirection::None,
                parent);
}

// Returns true only when an ad was handed to the item for display. Otherwise the placement is
// hidden or left empty, and exceptions are caught here and do not reach the caller.
bool CrossPromoManager::Show(ImageSize size, engine::Handle<CrossPromoItem>& item, const engine::Template& original,
                             engine::Transform* position, AdDirection direction, engine::Transform* parent) {
    // Without a service the placements stay empty, quietly.
    if (ServiceUrl().empty()) return false;
    try {
        if (!config) throw std::runtime_error("no configuration is active");
        // The item is made on first use and kept in the caller's handle. Position and rotation are
        // applied at that moment only, so moving the position transform later has no effect on it.
        if (!item) {
            engine::GameObject* made = original ? engine::Instantiate(original, transform()) : nullptr;
            item = made ? made->GetComponent<CrossPromoItem>() : nullptr;
            if (!item) throw std::runtime_error("the placement template has no CrossPromoItem");
            if (position) {
                item->transform()->SetPosition(position->position());
                item->transform()->SetEulerAngles({0.f, 0.f, 0.f});
            }
            item->gameObject()->SetActive(false);
        }
        // The last impression is one stored time shared by all placements, so a banner also delays
        // a popup. With a spacing of 60, 59.9 elapsed seconds are refused and 60 are enough. A
        // spacing of 0 turns the wait off.
        if (config->spacingLength != 0 && PlayerPrefs::HasKey(kLastImpressionKey)) {
            double last = 0.0;
            engine::Culture::TryParseDouble(PlayerPrefs::GetString(kLastImpressionKey, "0"), last);
            const double elapsed = UnixNow() - last;
            if (elapsed < config->spacingLength) {
                engine::Log::Warning("[CrossPromo] too early to show new ad, seconds since last impression: " +
                                     engine::Culture::ToString(elapsed) +
                                     " (waiting: " + std::to_string(config->spacingLength) + ")");
                item->HideItem();
                return false;
            }
        }
        // This is a copy, which is why ad can still be used after its slot is emptied below.
        const auto ad = nextAdSetup.GetNextAdInfo(size);
        std::error_code ec;
        const auto file = ad ? CacheFolder() / ad->first.id / ad->second.filename : std::filesystem::path();
        // The file is tested again because it can disappear after preparation, for instance when a
        // later Activate runs CleanCache.
        if (ad && std::filesystem::is_regular_file(file, ec)) {
            item->SetData(ad->first, ad->second);
            // The slot is emptied before PrepareNextAd runs; the other way round would erase the
            // ad just prepared.
            nextAdSetup.SetEmptyAdInfoForPlacements(size);
            if (!item->isLoaded) {
                // A picture that does not decode is not shown, not counted, and not kept.
                std::filesystem::remove(file, ec);
                item->HideItem();
                PrepareNextAd(size);
                return false;
            }
            // The stamp is written after the picture has decoded, so a broken one does not start
            // the waiting time.
            PlayerPrefs::SetString(kLastImpressionKey, engine::Culture::ToString(UnixNow()));
            engine::Log::Info("[CrossPromo] showing ad of size " +
                              CrossPromoMedia::ImageSizeString(size).value_or("?") + " for " + ad->first.id);
            item->ShowItem(direction, parent);
            // The next ad is prepared while this one is on screen, which leaves time for a
            // download.
            PrepareNextAd(size);
            return true;
        }
        if (ad)
            engine::Log::Info("[CrossPromo] " + ad->second.filename +
                              "file isn't present on filesystem (removed manually?), can't show");
        else
            engine::Log::Info("[CrossPromo] not ready to show ad for placement: " +
                              CrossPromoMedia::ImageSizeString(size).value_or("?"));
        item->HideItem();
        // This call shows nothing, but the preparation gives a later call a chance to succeed.
        PrepareNextAd(size);
        return false;
    } catch (const std::exception& e) {
        // After an exception the item is switched off directly, without going through HideItem.
        if (item) item->gameObject()->SetActive(false);
        engine::Log::Error(std::string("[CrossPromo] Exception: ") + e.what());
        return false;
    }
}

} // namespace fw
