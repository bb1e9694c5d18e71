/*
 * Stands in for an ad service without showing anything. FakeAds logs the calls that configure it
 * and hands out FakeRewardedAd objects that it also keeps, so a test can reach the same object the
 * tested code holds. Nothing completes by itself: the test sets the flags and calls the Fire
 * methods to raise the events.
 */
#pragma once
// The ad service for tests: records every call in order; the test decides when the service
// initialises and what each ad unit does (FakeRewardedAd).
#include "engine/platform/IAds.h"

#include <string>
#include <vector>

namespace engine::platform {

class FakeRewardedAd : public IRewardedAd {
public:
    explicit FakeRewardedAd(std::string id) : id_(std::move(id)) {}
    const std::string& adUnitId() const override { return id_; }
    // Loading only counts; the test sets `ready` itself when the ad should become available.
    void Load() override { ++loadCount; }
    bool IsReady() override { return ready; }
    void Show(const std::string& placement = {}) override {
        // Recorded even when the ad is not ready, so a test can catch a show that came too early.
        shownPlacements.push_back(placement);
        if (readyConsumedByShow) ready = false;
    }

    bool ready = false;
    // Set to false to keep the ad ready after Show, so it can be shown again without the test
    // setting `ready`.
    bool readyConsumedByShow = true;
    int loadCount = 0;
    std::vector<std::string> shownPlacements;

    // The test plays the service.
    void FireRewarded() { rewarded.Invoke(); }
    // Raises only this event; a test of a full viewing also calls FireRewarded, in the order it
    // wants to try.
    void FireClosed() { closed.Invoke(); }
    void FireDisplayFailed(const std::string& message) { displayFailed.Invoke(message); }
    void FireImpression(const ImpressionData& data) { impressionDataReady.Invoke(data); }

private:
    std::string id_;
};

class FakeAds : public IAds {
public:
    // Every call in order, e.g. "meta:is_child_directed=false", "consent:true", "init".
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, std::string>> metaData;
    std::string appKey;
    bool initialized = false;
    bool pauseGame = false;
    std::vector<std::shared_ptr<FakeRewardedAd>> ads;

    void SetMetaData(const std::string& key, const std::string& value) override {
        metaData.emplace_back(key, value);
        calls.push_back("meta:" + key + "=" + value);
    }
    void SetConsent(bool consent) override { calls.push_back(std::string("consent:") + (consent ? "true" : "false")); }
    void SetChildDirected(bool cd) override {
        calls.push_back(std::string("childDirected:") + (cd ? "true" : "false"));
    }
    void SetPauseGame(bool pause) override {
        pauseGame = pause;
        calls.push_back(std::string("pauseGame:") + (pause ? "true" : "false"));
    }
    void Init(const std::string& key) override {
        appKey = key;
        // Leaves `initialized` as it is, so a test can examine the time between the request and
        // FireInitSuccess.
        calls.push_back("init");
    }
    bool IsInitialized() override { return initialized; }
    void ValidateIntegration() override { calls.push_back("validateIntegration"); }
    std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        calls.push_back("createRewardedAd:" + adUnitId);
        ads.push_back(std::make_shared<FakeRewardedAd>(adUnitId));
        return ads.back();
    }

    void FireInitSuccess() {
        // Set before the event, so handlers that ask IsInitialized already get true.
        initialized = true;
        initSuccess.Invoke();
    }
    // The last ad created, or null.
    std::shared_ptr<FakeRewardedAd> lastAd() const { return ads.empty() ? nullptr : ads.back(); }
};

} // namespace engine::platform
