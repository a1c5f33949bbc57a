// The tours of classic Ludo, Pipquest and an online match.
#include "ludo/node_controller.h"
#include "menus/main_menu_script.h"
#include "online/leaving.h"
#include "online/leaving_notice.h"
#include "sim/menu_walk.h"
#include "sim/online_match.h"
#include "sim/party.h"
#include "sim/screens.h"

namespace quillory::sim {
namespace {

// Plays on until a person has a choice of tokens and at least so many are out of their yards.
void PlayIntoTheGame(Device& device, int tokens_out) {
  const auto game = device.FindComponent<BoardGame>();
  PlayUntil(device, [&] {
    const Ref<Seat> seat = SeatAwaitingPerson(*game);
    if (!seat || seat->phase() != Seat::Phase::Choosing) return false;
    int out = 0;
    for (const Ref<Seat>& each : game->Players)
      out += std::ranges::count_if(each->arrGotu, [](const auto& token) { return token->isOnWay; });
    return out >= tokens_out;
  });
}

void TourLocalLudo(Gallery& gallery) {
  const auto device = OpenGame({.seats = 4}, gallery.language());
  gallery.Take(*device, "ludo_start");
  PlayIntoTheGame(*device, 10);
  gallery.Take(*device, "ludo_four_seats");
  device->Tap("PauseButton");
  gallery.Take(*device, "pause_four_players");
  device->Tap("ResumeButton");
  PlayUntil(*device, [&, game = device->FindComponent<BoardGame>()] {
    return std::ranges::any_of(game->Players, [](const auto& seat) { return seat->bIsFullFinish; });
  });
  gallery.Take(*device, "ludo_crown");
  PlayToResult(*device);
  gallery.Take(*device, "result");
  device->WaitFor("RateUsPrompt");
  gallery.Take(*device, "rate_us");
}

void TourComputerLudo(Gallery& gallery) {
  const auto device = OpenGame({.computers = 1}, gallery.language());
  const auto game = device->FindComponent<LudoInGameScript>();
  PlayIntoTheGame(*device, 5);
  PlayUntil(*device, [&] { return game->arrAiPlayers[0]->m_Arrow->IsShown(); });
  gallery.Take(*device, "ludo_against_computer");
  device->Tap("PauseButton");
  gallery.Take(*device, "pause");
  device->Tap("ResumeButton");
  game->outOfLiveScreen->Show();  // Nothing in the game leads to this notice.
  gallery.Take(*device, "out_of_lives_notice");
}

void LinkSomeDots(Device& device) {
  const auto grid = device.FindComponent<NodeController>();
  const auto is_linkable = [](const Ref<NodeScript>& position) { return position && position->Dot()->IsLinkable(); };
  Ref<NodeScript> at = *std::ranges::find_if(grid->nodes, [&](const auto& position) {
    return is_linkable(position) && (is_linkable(position->nodeRight) || is_linkable(position->nodeBottom));
  });
  device.app().input().PointerDown(at->node()->WorldPosition());
  for (int length = 1; length < kLongestChain - 1; ++length) {
    at = is_linkable(at->nodeRight) ? at->nodeRight : at->nodeBottom;
    if (!is_linkable(at)) break;
    device.app().input().PointerMove(at->node()->WorldPosition());
  }
}

void TourPipquest(Gallery& gallery) {
  auto device = OpenGame({.game = "pipquest", .computers = 1, .style = "fastforward"}, gallery.language());
  gallery.Take(*device, "pipquest_banner", 1.5);
  auto game = device->FindComponent<LudoInGameScript>();
  PlayUntil(*device,
            [&, later = GameTime() + 30] { return GameTime() > later && game->arrAiPlayers[0]->m_Arrow->IsShown(); });
  device->Run(1);
  LinkSomeDots(*device);
  gallery.Take(*device, "pipquest_against_computer");

  device = OpenGame({.game = "pipquest", .style = "superfast"}, gallery.language());
  game = device->FindComponent<LudoInGameScript>();
  PlayUntil(*device, [&, later = GameTime() + 60] {
    return GameTime() > later && game->panelPosState == LudoInGameScript::PanelPosState::up &&
           !game->m_Dots_Board->takesTaps() && SeatAwaitingPerson(*game);
  });
  gallery.Take(*device, "pipquest_two_people", 2.5);
}

}  // namespace

void TourLudo(Gallery& gallery) {
  TourLocalLudo(gallery);
  TourComputerLudo(gallery);
  TourPipquest(gallery);
}

void TourOnline(Gallery& gallery) {
  OnlineMatch match({.game = "online", .seats = 4, .room = "friend"}, nullptr, gallery.language());
  OnlinePlayer& guest = match.player(1);
  const auto take = [&](OnlinePlayer& player, const std::string& name, double after) {
    match.Run(after);
    gallery.Take(player.device(), name, 0);
  };
  const auto touch = [](OnlinePlayer& player, const Node& target) { player.device().Touch(target->WorldPosition()); };

  take(match.player(0), "lobby_friends", 1.5);
  const Ref<OnLineContainerScript> lobby = match.player(0).game()->onLineContainerScript;
  lobby->m_QuitRoomScreen->Show();
  take(match.player(0), "lobby_quit", 0.3);
  touch(match.player(0), lobby->m_NoQuitButton);
  match.RunUntil([&] { return lobby->m_PotContainer->IsShown(); }, "the pot");
  take(guest, "lobby_pot", 3);
  match.RunToStart();
  take(guest, "online_loading", 0.5);

  match.Run(200);
  match.player(3).isAtDevice = false;
  match.RunUntil([&] { return match.player(3).OwnSeat()->iLife < 3; }, "a time-out");
  take(guest, "online_time_out", 0.8);
  match.RunUntil([&] { return match.player(3).OwnSeat()->iLife == 0; }, "the last life");
  take(match.player(3), "online_out_of_lives", 2.2);
  match.RunUntil([&] { return match.player(3).HasLeft() && SeatAwaitingPerson(*guest.game()); }, "a turn");
  guest.isAtDevice = false;
  touch(guest, guest.OwnSeat()->m_EmojiButton);
  take(guest, "online_emoji_picker", 0.4);
  touch(guest, guest.OwnSeat()->emojiScreenScript->listEmojis.at(4));
  take(guest, "online_match", 1.2);
  touch(guest, guest.game()->m_InfoButton);
  take(guest, "online_info", 0.6);
  guest.isAtDevice = true;

  match.RunToEnd();
  for (int index = 0; index < 3; ++index) {
    if (match.player(index).OwnSeat()->winnerPlace == 1) take(match.player(index), "online_result", 1.1);
  }
  match.player(0).game()->node()->GetInChildren<DisconnectedScript>()->Show();  // Nothing in the game leads to it.
  take(match.player(0), "disconnected_notice", 0.3);

  OnlineMatch alone({.game = "online", .seats = 1}, nullptr, gallery.language());
  alone.Run(3);
  gallery.Take(alone.player(0).device(), "lobby_random");
  alone.RunUntil([&] { return alone.player(0).game()->onLineContainerScript->m_TimeOutScreen->IsShown(); },
                 "the time-out");
  gallery.Take(alone.player(0).device(), "lobby_time_out");

  // What the room server tells a lobby that it keeps waiting, given to the lobby's own handlers.
  Party party(1);
  party.rooms().Stop();
  Device& waiting = party.Add({.seed = 2});
  ReachMainMenu(waiting, "Maya", gallery.language());
  waiting.Tap(waiting.FindComponent<MainMenuScript>()->m_OnLineButton);
  party.Run(1);
  const Ref<OnLineContainerScript> waiting_lobby = waiting.FindComponent<OnLineContainerScript>();
  net::RoomObserver& lobby_told = *waiting_lobby;
  lobby_told.OnJoinDelayed(net::PutOff::ThisAddress);
  gallery.Take(waiting, "lobby_put_off");
  lobby_told.OnJoinDelayed(net::PutOff::ThisConnection);
  gallery.Take(waiting, "lobby_put_off_device");
  // Last the one that is asked again soonest, whose answer comes at once while there is no server.
  using enum net::DisconnectCause;
  for (const auto& [cause, name] : {std::pair{ServerFull, "lobby_server_full"},
                                    {OtherProtocol, "lobby_other_version"},
                                    {TooManyConnections, "lobby_too_many_connections"},
                                    {Unreachable, "lobby_unreachable"}}) {
    lobby_told.OnConnectFailed(cause);
    gallery.Take(waiting, name);
  }
  AlertDisconnection(*waiting_lobby);
  gallery.Take(waiting, "alert_disconnected");
  lobby_told.OnCreateFailed(net::Refusal::RoomExists);
  gallery.Take(waiting, "alert_create_failed");
}

}  // namespace quillory::sim
