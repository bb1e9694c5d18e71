/*
 * Checks text loading from an assets folder on disk and the registry of typed objects kept in
 * memory. Each test builds its own folder tree and points the static Resources at it, and TearDown
 * undoes both.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using engine::Resources;

namespace {
// Stand-alone types for the registry: only Resources is taken from the engine namespace, so this
// is not the engine's Sprite.
struct Sprite {
    int width = 0;
};
struct Sound {};

class ResourcesTest : public ::testing::Test {
protected:
    // One folder per test and process: ctest runs tests in parallel.
    std::filesystem::path base;
    std::filesystem::path dir;
    void SetUp() override {
        base =
            std::filesystem::temp_directory_path() / ("mirelot_resources_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        dir = base / "assets";
        std::filesystem::create_directories(dir / "Data");
        std::ofstream(dir / "Data" / "table.csv") << "a,b\n";
        std::ofstream(dir / "Data" / "both.txt") << "text";
        std::ofstream(dir / "Data" / "both.json") << "{}";
        // Really exists next to the assets folder, so an empty result for "../outside" cannot come
        // from a missing file.
        std::ofstream(base / "outside.txt") << "secret";
        Resources::SetAssetsRoot(dir.string());
    }
    void TearDown() override {
        // The root and the registry are static and would otherwise carry over to the next test in
        // the process.
        Resources::SetAssetsRoot("");
        Resources::Clear();
        std::filesystem::remove_all(base);
    }
};
} // namespace

TEST_F(ResourcesTest, LoadTextTriesExtensionsInOrder) {
    EXPECT_EQ(Resources::LoadText("Data/table"), "a,b\n");
    // Both both.json and both.txt exist, and the json one is tried first.
    EXPECT_EQ(Resources::LoadText("Data/both"), "{}");
    EXPECT_FALSE(Resources::LoadText("Data/missing"));
}

TEST_F(ResourcesTest, LoadTextRefusesPathsLeavingTheAssets) {
    // The third path begins inside the assets but climbs out to the same existing file.
    for (const char* path : {"../outside", "/etc/passwd", "Data/../../outside", "", "Data\\both"})
        EXPECT_FALSE(Resources::LoadText(path)) << path;
}

TEST_F(ResourcesTest, TypedRegistry) {
    Resources::Register("Sprites/Egg", std::make_shared<Sprite>(Sprite{32}));
    ASSERT_TRUE(Resources::Load<Sprite>("Sprites/Egg"));
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/Egg")->width, 32);
    EXPECT_EQ(Resources::Load<Sound>("Sprites/Egg"), nullptr); // wrong type
    EXPECT_EQ(Resources::Load<Sprite>("Sprites/None"), nullptr);
}
