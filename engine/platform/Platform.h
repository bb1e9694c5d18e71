#pragma once
// The registry of phone services. Each accessor gives the service in use: the desktop one unless
// something was set. Set...(nullptr) and a process reset go back to the desktop defaults, which
// are made on first use. Tests call UseFakes() to put a scriptable fake behind every service.
// The accessors may be called from any thread (they hand out shared ownership, so a service
// swapped meanwhile stays alive for its caller); the setters belong to start-up and tests.
// `overlays()` is not a phone service: it draws the desktop stand-ins' panels, and the window
// layer sets one drawn with the interface toolkit.
#include "engine/platform/ConfiguredInstalledApps.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/FakeAttribution.h"
#include "engine/platform/FakeConsent.h"
#include "engine/platform/FakeDeviceClock.h"
#include "engine/platform/FakeDeviceInfo.h"
#include "engine/platform/FakeDialogs.h"
#include "engine/platform/FakeNotifications.h"
#include "engine/platform/FakePurchases.h"
#include "engine/platform/FakeScreenCapture.h"
#include "engine/platform/FakeTrustedClock.h"
#include "engine/platform/FakeUrlOpener.h"
#include "engine/platform/HeadlessOverlayPresenter.h"
#include "engine/platform/IAds.h"
#include "engine/platform/IAnalytics.h"
#include "engine/platform/IAttribution.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/IConsent.h"
#include "engine/platform/IDeviceClock.h"
#include "engine/platform/IDeviceInfo.h"
#include "engine/platform/IDialogs.h"
#include "engine/platform/IInstalledApps.h"
#include "engine/platform/INotifications.h"
#include "engine/platform/IOverlayPresenter.h"
#include "engine/platform/IPurchases.h"
#include "engine/platform/IScreenCapture.h"
#include "engine/platform/IShare.h"
#include "engine/platform/ITrustedClock.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/platform/RecordingShare.h"

#include <memory>

namespace engine::platform {

class Platform {
public:
    static std::shared_ptr<ITrustedClock> trustedClock();
    static std::shared_ptr<IDeviceClock> deviceClock();
    static std::shared_ptr<IDeviceInfo> deviceInfo();
    static std::shared_ptr<INotifications> notifications();
    static std::shared_ptr<IAds> ads();
    static std::shared_ptr<IConsent> consent();
    static std::shared_ptr<IAttribution> attribution();
    static std::shared_ptr<IPurchases> purchases();
    static std::shared_ptr<IAnalytics> analytics();
    static std::shared_ptr<IDialogs> dialogs();
    static std::shared_ptr<IInstalledApps> apps();
    static std::shared_ptr<IShare> share();
    static std::shared_ptr<IUrlOpener> urlOpener();
    static std::shared_ptr<IClipboard> clipboard();
    static std::shared_ptr<IScreenCapture> screenCapture();
    static std::shared_ptr<IOverlayPresenter> overlays();

    static void SetTrustedClock(std::shared_ptr<ITrustedClock> service);
    static void SetDeviceClock(std::shared_ptr<IDeviceClock> service);
    static void SetDeviceInfo(std::shared_ptr<IDeviceInfo> service);
    static void SetNotifications(std::shared_ptr<INotifications> service);
    static void SetAds(std::shared_ptr<IAds> service);
    static void SetConsent(std::shared_ptr<IConsent> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void SetPurchases(std::shared_ptr<IPurchases> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);
    static void SetDialogs(std::shared_ptr<IDialogs> service);
    static void SetApps(std::shared_ptr<IInstalledApps> service);
    static void SetShare(std::shared_ptr<IShare> service);
    static void SetUrlOpener(std::shared_ptr<IUrlOpener> service);
    static void SetClipboard(std::shared_ptr<IClipboard> service);
    static void SetScreenCapture(std::shared_ptr<IScreenCapture> service);
    static void SetOverlays(std::shared_ptr<IOverlayPresenter> service);

    struct Fakes {
        std::shared_ptr<FakeTrustedClock> trustedClock;
        std::shared_ptr<FakeDeviceClock> deviceClock;
        std::shared_ptr<FakeDeviceInfo> deviceInfo;
        std::shared_ptr<FakeNotifications> notifications;
        std::shared_ptr<FakeAds> ads;
        std::shared_ptr<FakeConsent> consent;
        std::shared_ptr<FakeAttribution> attribution;
        std::shared_ptr<FakePurchases> purchases;
        std::shared_ptr<FakeAnalytics> analytics;
        std::shared_ptr<FakeDialogs> dialogs;
        std::shared_ptr<ConfiguredInstalledApps> apps;
        std::shared_ptr<RecordingShare> share;
        std::shared_ptr<FakeUrlOpener> urlOpener;
        std::shared_ptr<MemoryClipboard> clipboard;
        std::shared_ptr<FakeScreenCapture> screenCapture;
        std::shared_ptr<HeadlessOverlayPresenter> overlays;
    };
    // Installs a new fake behind every service (a headless presenter behind `overlays`) and
    // returns them.
    static Fakes UseFakes();
    // Back to the desktop defaults (what a process reset does).
    static void UseDefaults();
};

} // namespace engine::platform
