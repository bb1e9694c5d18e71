#pragma once
// Where the "more games" page and the start-up promotion put things, on the 540 x 960 reference
// canvas; page boxes are relative to the book's centre.
#include "content/scenes/SceneKit.h"

namespace content::layout::moregames {

// The three promotion banners across the top of the page.
inline constexpr float kBannersY = 262.f;
inline constexpr float kBannerStep = 156.f;
inline constexpr engine::Vector2 kBannerSize{144.f, 144.f};

// The rows of the list: icon, name and install button (boxes by their anchored edge).
inline constexpr int kRows = 5;
inline constexpr float kFirstRowY = 90.f;
inline constexpr float kRowStep = 112.f;
inline constexpr engine::Vector2 kRowSize{448.f, 100.f};
inline constexpr kit::Box kRowIcon{{0.f, 0.5f}, {18.f, 0.f}, {72.f, 72.f}};
inline constexpr kit::Box kRowName{{0.f, 0.5f}, {106.f, 0.f}, {200.f, 80.f}};
inline constexpr kit::Box kRowInstall{{1.f, 0.5f}, {-16.f, 0.f}, {112.f, 64.f}};
inline constexpr float kRowTextSize = 28.f;

inline constexpr kit::Box kEmptyNotice{{0.5f, 0.5f}, {0.f, -40.f}, {400.f, 240.f}};
inline constexpr float kNoticeTextSize = 30.f;

// The start-up promotion: the picture over a dimmed screen, its close button at its corner.
inline constexpr engine::Color kDim{0.02f, 0.06f, 0.12f, 0.72f};
inline constexpr kit::Box kPicture{{0.5f, 0.5f}, {0.f, -10.f}, {480.f, 800.f}};
inline constexpr kit::Box kClose{{1.f, 1.f}, {-8.f, -8.f}, {72.f, 72.f}};
inline constexpr int kSortingOrder = 25;

} // namespace content::layout::moregames
