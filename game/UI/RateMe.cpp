/*
 * Each answer stores its value under CanvasManager's rateUsLaterKey and closes the prompt.
 * OpenRateMe there shows it again only while that value is 1, so LaterValue keeps the prompt
 * coming and the other two stop it.
 */
#include "game/UI/RateMe.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"

#include "framework/Core/Settings.h"

#include "game/UI/OutOfAppLink.h"
#include "game/UI/Switchboard/CanvasManager.h"

namespace game {

std::string RateMe::storeurl() { return fw::Settings::GetString(kStoreUrlKey); }

void RateMe::Close() {
    if (auto* cm = CanvasManager::instance.Get()) {
        if (cm->hud.mainUI) cm->hud.mainUI->SetActive(true);
        cm->EnableActivitiesUI(true);
        if (cm->book.rateUs) cm->book.rateUs->SetActive(false);
    }
}

void RateMe::Rate() {
    engine::PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, RatedValue);
    // For a minor the link may still be waiting on the confirmation when Close runs.
    OpenOutOfAppLink(storeurl());
    Close();
}

void RateMe::DontRate() {
    engine::PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, NeverValue);
    Close();
}

void RateMe::RemindLater() {
    engine::PlayerPrefs::SetInt(CanvasManager::rateUsLaterKey, LaterValue);
    Close();
}

} // namespace game
