// The `play` command: whole games, from the splash screen to the result screen.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "sim/device.h"

namespace quillory::sim {

struct PlayOptions {
  std::string game = "ludo";  // Or pipquest, snakes, indian, online.
  int seats = 2;
  int computers = 0;              // 0, or one less than the seats.
  std::string style = "classic";  // Or fastforward, superfast.
  std::uint64_t seed = 1;
  bool trace = false;
  // Online.
  std::string room = "random";  // Or friend.
  int delayMs = 0;
  bool chaos = false;
  // Online, in real time over ENet, to a real server on loopback through a relay that makes each device's line bad.
  bool enet = false;
  int oneWayMs = 0;  // Each way.
  int jitterMs = 0;  // Give or take, for each datagram.
  double lossPercent = 0;
  double duplicationPercent = 0;
  // A dropout loses every datagram of a line, both ways, for this long, beginning this long after its device's match
  // has begun; and again this long after it began, if that is set.
  double dropoutSeconds = 0;
  double dropoutAfterSeconds = 60;
  double dropoutEverySeconds = 0;
  // Then it waits for the device's next call and begins just before it, so that the call is one that the line loses.
  bool dropoutAtCall = false;
  std::string dropoutSeat = "1";  // From 1, in the order of joining; or "all", which drop out together.
};

// Throws std::invalid_argument for a set-up that the game does not offer.
void CheckOptions(const PlayOptions& options);
// A fresh install, taken through the menus until the scene of an offline game has just opened.
std::unique_ptr<Device> OpenGame(const PlayOptions& options, const std::string& language = "");
// Plays one game and prints its lines. Throws Failure when it goes wrong.
void PlayGame(const PlayOptions& options, std::ostream& out);

// Lets a person play the device's open game until `condition` holds. Throws Failure if the result comes first.
void PlayUntil(Device& device, const std::function<bool()>& condition, std::uint64_t seed = 1);
void PlayToResult(Device& device, std::uint64_t seed = 1);

}  // namespace quillory::sim
