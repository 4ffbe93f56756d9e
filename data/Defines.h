// Fixed game constants: drawing layers, notice timings, success titles, animator triggers.
#pragma once

#include <array>
#include <atomic>
#include <string_view>

#include "data/Rgba.h"

namespace Orlek::Tessaly::Defines {

/// Drawing layer of characters that broke a rule (per-level-scene variant).
inline constexpr std::string_view FAIL_PASSENGER_LAYER_NAME = "WorldSpaceUI";
inline constexpr int FAIL_PASSENGER_LAYER_ORDER = 2;
inline constexpr int FAIL_CANVAS_LAYER_ORDER = 3;
/// Normal drawing layer of characters (per-level-scene variant).
inline constexpr std::string_view NORMAL_PASSENGER_LAYER_NAME = "Character";
inline constexpr int NORMAL_PASSENGER_LAYER_ORDER = 1;
inline constexpr int NORMAL_CANVAS_LAYER_ORDER = 0;

/// Flight time of a centred HUD notice, in seconds.
inline constexpr float LONG_MOVE_DURATION_TIME = 3.0f;
/// Flight time of the key-change notice, in seconds.
inline constexpr float SHORT_DURATION_TIME = 1.0f;
/// Vertical travel of the key-change notice, in screen units.
inline constexpr float HINT_NOTICE_DELTA_Y = 100.0f;

/// Tint of a bought hint button and of a claimed daily-reward key.
inline constexpr Rgba MainYellow{1.0f, 201.0f / 255.0f, 0.0f, 1.0f};

/// Titles of the success popup, best first.
inline constexpr std::array<std::string_view, 3> SUCCESS_TITLE = {"AWESOME !!!", "GREAT !!!",
                                                                  "VICTORY !!!"};
/// Extra moves over the optimum allowed for each title.
inline constexpr std::array<int, 3> SUCCESS_MOVE_COMPARE = {0, 4, 10};

/// Animator triggers of the HUD buttons.
inline constexpr std::string_view ANIM_BUT_GO_ZOOM = "Zoom";
inline constexpr std::string_view ANIM_BUT_IDLE = "Idle";
inline constexpr std::string_view ANIM_BUT_HINT_SUGGEST = "Suggest";

/// Id of the level whose win asks for the in-app review.
inline constexpr int LEVEL_SHOW_APP_REVIEW = 2;

/// Set once by the analytics start-up, which may run on another thread; read on the main thread.
inline std::atomic<bool> AnalyticsAppIsReady{false};

}  // namespace Orlek::Tessaly::Defines
