// The name of every analytics event that the game sends.
#pragma once

namespace quillory::AnalyticsEvent {

// The splash screen and the main menu.
inline constexpr const char* kMainMenu = "main_menu";
inline constexpr const char* kPipquestScreen = "pipquest_screen";
inline constexpr const char* kPlayWithAi = "play_with_ai";
inline constexpr const char* kPlayWithPlayer = "play_with_player";
inline constexpr const char* kPlayPvpWorld = "play_pvp_world";
inline constexpr const char* kPlayPvpFriend = "play_pvp_friend";

// The Pipquest set-up screen.
inline constexpr const char* kTapTypeComp = "tap_type_comp";
inline constexpr const char* kTapType1v1 = "tap_type_1v1";
inline constexpr const char* kTapStyleClassic = "tap_style_classic";
inline constexpr const char* kTapStyleFastforward = "tap_style_fastforward";
inline constexpr const char* kTapStyleSuperfast = "tap_style_superfast";
inline constexpr const char* kTabPipquestRules = "tab_pipquest_rules";
inline constexpr const char* kPlayPipquest = "play_pipquest";

// A game starts.
inline constexpr const char* kLudoAiIngame = "ludo_ai_ingame";
inline constexpr const char* kLudoPvpIngame = "ludo_pvp_ingame";
inline constexpr const char* kLudoPlayerIngame = "ludo_player_ingame";
inline constexpr const char* kPipquestClassicIngame = "pipquest_classic_ingame";
inline constexpr const char* kPipquestFastforwardIngame = "pipquest_fastforward_ingame";
inline constexpr const char* kPipquestSuperfastIngame = "pipquest_superfast_ingame";
inline constexpr const char* kSandlAiIngame = "sandl_ai_ingame";
inline constexpr const char* kSandlPlayerIngame = "sandl_player_ingame";

// The free-coins button, a friend room's Share button, and an invite link that reaches the running app.
inline constexpr const char* kRvAd = "rv_ad";
inline constexpr const char* kShareRoomId = "share_room_id";
inline constexpr const char* kViaDeeplink = "via_deeplink";

}  // namespace quillory::AnalyticsEvent
