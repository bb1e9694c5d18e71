#pragma once
// The player's privacy state, read from the store on every call: the age from the age gate and
// the two opt-outs. Anything that tracks, advertises or leaves the app asks isMinor first.
#include <string>

namespace fw {

class CCPA {
public:
    static inline const std::string PlayerAgeKey = "PlayerAge";
    static inline const std::string GDPROutKey = "GDPROut";
    static inline const std::string CCPAOutKey = "CCPAOut";
    // The age stored when the age gate never asked.
    static constexpr int AgeNeverAsked = 999;

    // Under 18 (no age counts as 99), or either opt-out: opting out counts as a minor.
    static bool isMinor();
    static bool isCCPA();
    static bool isGDPR();
    static bool isGDPRorCCPAOut();
    static void CCPAOptOut(int value);
    static void GDPROptOut(int value);
    // The engine's analytics, device statistics and performance reporting: on only while
    // neither opt-out is set.
    static void UpdateAnalytics();
    static bool CanReceiveNotifications();
};

} // namespace fw
