// The network-time client, against a local SNTP peer.
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"

#include "framework/TimeManager/CastleTime.h"

#include "peers/TestSntpServer.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using fw::CastleTime;

class CastleTimeNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both entries are the loopback peer, so whichever one Init picks, the request stays on
        // this machine.
        CastleTime::servers = {"127.0.0.1", "127.0.0.1"};
        CastleTime::port = peer.port();
        // With a local offset of one hour, UTC midnight must come out as 01:00. A result left in
        // UTC would fail the Init test.
        DateTime::SetLocalOffsetSource([] { return engine::TimeSpan(1, 0, 0); });
    }
    peers::TestSntpServer peer;
};

TEST_F(CastleTimeNetworkTest, ReadsTheTransmitTimestampAsMillisecondsSince1900) {
    // 2024-01-01 00:00:00 UTC is 3913056000 s after 1900; a fraction of a quarter second.
    peer.seconds = 3913056000u;
    // The fraction counts units of 1/2^32 s: 0x40000000 is 2^30, so 2^30 / 2^32 s = 0.25 s, the
    // 250 ms expected below.
    peer.fraction = 0x40000000u;
    engine::LogCapture logs;
    EXPECT_EQ(CastleTime::NetTime("127.0.0.1"), 3913056000LL * 1000 + 250);
    // 27 is binary 00 011 011: no leap warning, SNTP version 3, client mode. The one-element
    // vector also proves that a single request was sent.
    EXPECT_EQ(peer.firstBytes(), std::vector<std::uint8_t>{27});
    EXPECT_TRUE(logs.Contains("Time pulled from 127.0.0.1"));
}

TEST_F(CastleTimeNetworkTest, InitCachesTheNetworkTimeAsLocalTime) {
    peer.seconds = 3913056000u;
    CastleTime::Init();
    ASSERT_TRUE(CastleTime::isInitialized);
    EXPECT_EQ(CastleTime::CurrentTime(), DateTime(2024, 1, 1, 1, 0, 0));
    EXPECT_EQ(CastleTime::Now(), DateTime(2024, 1, 1, 1, 0, 0));
}

TEST_F(CastleTimeNetworkTest, SilentServerFailsAfterTheReceiveTimeOut) {
    peer.silent = true;
    engine::LogCapture logs;
    EXPECT_EQ(CastleTime::NetTime("127.0.0.1"), -1);
    EXPECT_EQ(CastleTime::failNum, 1);
    EXPECT_TRUE(logs.Contains("Could not get 127.0.0.1 time"));
    CastleTime::Init(); // odd failNum: the first server, still silent
    EXPECT_FALSE(CastleTime::isInitialized);
    // One failed Init adds exactly one to the count, from 1 to 2.
    EXPECT_EQ(CastleTime::failNum, 2);
}

} // namespace
