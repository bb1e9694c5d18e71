/*
 * Keeps the process-wide registry of platform services. Each service lives in a Slot held by a
 * function-local static, and the Platform getters and setters forward to it. A getter builds the
 * default on first use, so a service nobody asks for is not built here; a setter replaces it, and
 * null brings a default back at the next Get. The slots lock independently, so UseFakes and
 * UseDefaults swap services one by one and another thread can see a mix meanwhile. Code that keeps
 * a pointer from a getter goes on using the old service after a swap.
 */
#include "engine/platform/Platform.h"

#include "engine/core/ProcessReset.h"
#include "engine/platform/ConfiguredInstalledApps.h"
#include "engine/platform/DesktopAds.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/DesktopAttribution.h"
#include "engine/platform/DesktopConsent.h"
#include "engine/platform/DesktopDeviceClock.h"
#include "engine/platform/DesktopDeviceInfo.h"
#include "engine/platform/DesktopDialogs.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/DesktopPurchases.h"
#include "engine/platform/DesktopShare.h"
#include "engine/platform/DesktopTrustedClock.h"
#include "engine/platform/DesktopUrlOpener.h"
#include "engine/platform/HeadlessOverlayPresenter.h"
#include "engine/platform/MemoryClipboard.h"
#include "engine/platform/NoScreenCapture.h"
#include "engine/platform/RecordingShare.h"

#include <mutex>

namespace engine::platform {
namespace {

// One service: the one set, else a desktop default made on first use.
template <class I, class Desktop>
class Slot {
public:
    // Returns a shared owner, so the service stays alive for the caller even if Set replaces it in
    // the meantime.
    std::shared_ptr<I> Get() {
        // Held while the default is built too, so two threads asking at once get the same object.
        // The mutex is not recursive: a default's constructor must not ask for its own slot,
        // though it may ask for another, which has its own mutex.
        std::lock_guard lock(mutex_);
        if (!current_) current_ = std::make_shared<Desktop>();
        return current_;
    }
    void Set(std::shared_ptr<I> service) {
        std::shared_ptr<I> old;
        {
            std::lock_guard lock(mutex_);
            // Moving out leaves current_ null before it takes the new service. If that is null as
            // well, the slot stays empty and the next Get makes a fresh default, without the state
            // of the previous object.
            old = std::move(current_);
            current_ = std::move(service);
        }
        // `old` dies here, outside the lock, in case its destructor reads the registry.
    }

private:
    std::mutex mutex_;
    // Null means that the default is to be made at the next Get.
    std::shared_ptr<I> current_;
};

// The static is built on the first call, thread-safely, so a slot is ready even when it is asked
// for during another file's static initialisation. The slot functions below follow the same
// pattern and differ in interface and default.
Slot<ITrustedClock, DesktopTrustedClock>& TrustedClockSlot() {
    static Slot<ITrustedClock, DesktopTrustedClock> slot;
    return slot;
}
Slot<IDeviceClock, DesktopDeviceClock>& DeviceClockSlot() {
    static Slot<IDeviceClock, DesktopDeviceClock> slot;
    return slot;
}
Slot<IDeviceInfo, DesktopDeviceInfo>& DeviceInfoSlot() {
    static Slot<IDeviceInfo, DesktopDeviceInfo> slot;
    return slot;
}
Slot<INotifications, DesktopNotifications>& NotificationsSlot() {
    static Slot<INotifications, DesktopNotifications> slot;
    return slot;
}
Slot<IAds, DesktopAds>& AdsSlot() {
    static Slot<IAds, DesktopAds> slot;
    return slot;
}
Slot<IConsent, DesktopConsent>& ConsentSlot() {
    static Slot<IConsent, DesktopConsent> slot;
    return slot;
}
Slot<IAttribution, DesktopAttribution>& AttributionSlot() {
    static Slot<IAttribution, DesktopAttribution> slot;
    return slot;
}
Slot<IPurchases, DesktopPurchases>& PurchasesSlot() {
    static Slot<IPurchases, DesktopPurchases> slot;
    return slot;
}
Slot<IAnalytics, DesktopAnalytics>& AnalyticsSlot() {
    static Slot<IAnalytics, DesktopAnalytics> slot;
    return slot;
}
Slot<IDialogs, DesktopDialogs>& DialogsSlot() {
    static Slot<IDialogs, DesktopDialogs> slot;
    return slot;
}
Slot<IInstalledApps, ConfiguredInstalledApps>& AppsSlot() {
    static Slot<IInstalledApps, ConfiguredInstalledApps> slot;
    return slot;
}
Slot<IShare, DesktopShare>& ShareSlot() {
    static Slot<IShare, DesktopShare> slot;
    return slot;
}
Slot<IUrlOpener, DesktopUrlOpener>& UrlOpenerSlot() {
    static Slot<IUrlOpener, DesktopUrlOpener> slot;
    return slot;
}
// The default keeps its text inside the process, so nothing reaches other programs until
// SetClipboard installs another clipboard.
Slot<IClipboard, MemoryClipboard>& ClipboardSlot() {
    static Slot<IClipboard, MemoryClipboard> slot;
    return slot;
}
// The default posts its nullopt to the main-thread queue, while FakeScreenCapture answers inside
// the call; callers must cope with both.
Slot<IScreenCapture, NoScreenCapture>& ScreenCaptureSlot() {
    static Slot<IScreenCapture, NoScreenCapture> slot;
    return slot;
}
// The default answers panels by itself, so code waiting for an answer gets one before any window
// layer has called SetOverlays.
Slot<IOverlayPresenter, HeadlessOverlayPresenter>& OverlaysSlot() {
    static Slot<IOverlayPresenter, HeadlessOverlayPresenter> slot;
    return slot;
}

// Constructed during static initialisation; the callback it hands over empties the slots, so
// services set before a reset do not carry over.
ProcessResetRegistration reset{"Platform", [] { Platform::UseDefaults(); }};

} // namespace

// The getters do not return null, because Get fills an empty slot first.
std::shared_ptr<ITrustedClock> Platform::trustedClock() { return TrustedClockSlot().Get(); }
std::shared_ptr<IDeviceClock> Platform::deviceClock() { return DeviceClockSlot().Get(); }
std::shared_ptr<IDeviceInfo> Platform::deviceInfo() { return DeviceInfoSlot().Get(); }
std::shared_ptr<INotifications> Platform::notifications() { return NotificationsSlot().Get(); }
std::shared_ptr<IAds> Platform::ads() { return AdsSlot().Get(); }
std::shared_ptr<IConsent> Platform::consent() { return ConsentSlot().Get(); }
std::shared_ptr<IAttribution> Platform::attribution() { return AttributionSlot().Get(); }
std::shared_ptr<IPurchases> Platform::purchases() { return PurchasesSlot().Get(); }
std::shared_ptr<IAnalytics> Platform::analytics() { return AnalyticsSlot().Get(); }
std::shared_ptr<IDialogs> Platform::dialogs() { return DialogsSlot().Get(); }
std::shared_ptr<IInstalledApps> Platform::apps() { return AppsSlot().Get(); }
std::shared_ptr<IShare> Platform::share() { return ShareSlot().Get(); }
std::shared_ptr<IUrlOpener> Platform::urlOpener() { return UrlOpenerSlot().Get(); }
std::shared_ptr<IClipboard> Platform::clipboard() { return ClipboardSlot().Get(); }
std::shared_ptr<IScreenCapture> Platform::screenCapture() { return ScreenCaptureSlot().Get(); }
std::shared_ptr<IOverlayPresenter> Platform::overlays() { return OverlaysSlot().Get(); }

// The setters take the pointer by value and move it on, so the slot takes over that share of
// ownership. Passing null selects the default again.
void Platform::SetTrustedClock(std::shared_ptr<ITrustedClock> service) { TrustedClockSlot().Set(std::move(service)); }
void Platform::SetDeviceClock(std::shared_ptr<IDeviceClock> service) { DeviceClockSlot().Set(std::move(service)); }
void Platform::SetDeviceInfo(std::shared_ptr<IDeviceInfo> service) { DeviceInfoSlot().Set(std::move(service)); }
void Platform::SetNotifications(std::shared_ptr<INotifications> service) {
    NotificationsSlot().Set(std::move(service));
}
void Platform::SetAds(std::shared_ptr<IAds> service) { AdsSlot().Set(std::move(service)); }
void Platform::SetConsent(std::shared_ptr<IConsent> service) { ConsentSlot().Set(std::move(service)); }
void Platform::SetAttribution(std::shared_ptr<IAttribution> service) { AttributionSlot().Set(std::move(service)); }
void Platform::SetPurchases(std::shared_ptr<IPurchases> service) { PurchasesSlot().Set(std::move(service)); }
void Platform::SetAnalytics(std::shared_ptr<IAnalytics> service) { AnalyticsSlot().Set(std::move(service)); }
void Platform::SetDialogs(std::shared_ptr<IDialogs> service) { DialogsSlot().Set(std::move(service)); }
void Platform::SetApps(std::shared_ptr<IInstalledApps> service) { AppsSlot().Set(std::move(service)); }
void Platform::SetShare(std::shared_ptr<IShare> service) { ShareSlot().Set(std::move(service)); }
void Platform::SetUrlOpener(std::shared_ptr<IUrlOpener> service) { UrlOpenerSlot().Set(std::move(service)); }
void Platform::SetClipboard(std::shared_ptr<IClipboard> service) { ClipboardSlot().Set(std::move(service)); }
void Platform::SetScreenCapture(std::shared_ptr<IScreenCapture> service) {
    ScreenCaptureSlot().Set(std::move(service));
}
void Platform::SetOverlays(std::shared_ptr<IOverlayPresenter> service) { OverlaysSlot().Set(std::move(service)); }

// Installs a new fake in each slot and returns the same objects under their concrete types, so a
// test can call fakes.trustedClock->Advance while the tested code reads Platform::trustedClock().
// A second call installs new objects; an earlier Fakes then still steers the old ones, which the
// registry no longer hands out.
Platform::Fakes Platform::UseFakes() {
    Fakes fakes;
    fakes.trustedClock = std::make_shared<FakeTrustedClock>();
    SetTrustedClock(fakes.trustedClock);
    fakes.deviceClock = std::make_shared<FakeDeviceClock>();
    SetDeviceClock(fakes.deviceClock);
    fakes.deviceInfo = std::make_shared<FakeDeviceInfo>();
    SetDeviceInfo(fakes.deviceInfo);
    fakes.notifications = std::make_shared<FakeNotifications>();
    SetNotifications(fakes.notifications);
    fakes.ads = std::make_shared<FakeAds>();
    SetAds(fakes.ads);
    fakes.consent = std::make_shared<FakeConsent>();
    SetConsent(fakes.consent);
    fakes.attribution = std::make_shared<FakeAttribution>();
    SetAttribution(fakes.attribution);
    fakes.purchases = std::make_shared<FakePurchases>();
    SetPurchases(fakes.purchases);
    fakes.analytics = std::make_shared<FakeAnalytics>();
    SetAnalytics(fakes.analytics);
    fakes.dialogs = std::make_shared<FakeDialogs>();
    SetDialogs(fakes.dialogs);
    // The same class as this slot's default, but a new object whose concrete type the test can
    // reach.
    fakes.apps = std::make_shared<ConfiguredInstalledApps>();
    SetApps(fakes.apps);
    fakes.share = std::make_shared<RecordingShare>();
    SetShare(fakes.share);
    fakes.urlOpener = std::make_shared<FakeUrlOpener>();
    SetUrlOpener(fakes.urlOpener);
    fakes.clipboard = std::make_shared<MemoryClipboard>();
    SetClipboard(fakes.clipboard);
    fakes.screenCapture = std::make_shared<FakeScreenCapture>();
    SetScreenCapture(fakes.screenCapture);
    // Built with the default delay, so a rewarded ad still waits for its countdown in loop time.
    fakes.overlays = std::make_shared<HeadlessOverlayPresenter>();
    SetOverlays(fakes.overlays);
    return fakes;
}

// Only empties the slots; defaults are built when next asked for. A new service needs a line here
// and in UseFakes, or it would survive the reset.
void Platform::UseDefaults() {
    SetTrustedClock(nullptr);
    SetDeviceClock(nullptr);
    SetDeviceInfo(nullptr);
    SetNotifications(nullptr);
    SetAds(nullptr);
    SetConsent(nullptr);
    SetAttribution(nullptr);
    SetPurchases(nullptr);
    SetAnalytics(nullptr);
    SetDialogs(nullptr);
    SetApps(nullptr);
    SetShare(nullptr);
    SetUrlOpener(nullptr);
    SetClipboard(nullptr);
    SetScreenCapture(nullptr);
    SetOverlays(nullptr);
}

} // namespace engine::platform
