// Util: web requests as timed routines.
#pragma once

#include <string>

#include "engine/component.h"
#include "platform/web.h"

namespace quillory::Util {

// Gets the finished request, or null when none was made. It may be unset.
using WebCallback = Action<const WebTransfer*>;

// A switch, on at first. While it is off, ExecuteGetCommand calls back at once with no request.
bool& IsInternetReachable();
// 1, 2, 3, ...
int GetRequestNumber();

Routine ExecuteGetCommand(std::string url, WebCallback callback);
// `data` is JSON text.
Routine ExecutePostCommand(std::string url, std::string data, WebCallback callback);
Routine ExecutePostCommandWithBasicAuth(std::string url, std::string username, std::string password, std::string data,
                                        WebCallback callback);
// Calls back with the seconds, in tenths, until the host answered or `timeOut` was reached.
Routine ExecutePingCommand(std::string address, float timeOut, Action<float> callback);

}  // namespace quillory::Util
