/*
 * Answers the game's questions about the machine through GLib, SDL and POSIX calls. Missing
 * information mostly leads to a plain answer, such as false or the host name, instead of an
 * exception.
 */
#include "platform/desktop/desktop_system.h"

#include <glib.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/drawing/handles.h"
#include "engine/files.h"
#include "engine/log.h"

namespace quillory {

std::filesystem::path DefaultDataFolder() { return std::filesystem::path(g_get_user_data_dir()) / "quillory"; }

bool DesktopSystem::IsInternetReachable() const {
  if (server_is_local_) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const Handle<ifaddrs, freeifaddrs> owner(first);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // Judges by the interfaces alone and sends nothing: with only the loopback running the answer
    // is false, and any other running link makes it true.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

void DesktopSystem::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void DesktopSystem::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// The machine's own id is confidential, so ours is derived from it.
std::string DesktopSystem::DeviceId() const {
  constexpr std::uintmax_t kLongestMachineId = 4096;  // 32 hexadecimal digits, as a rule.
  // Without a readable machine id the host name is the seed, so the id then changes when the
  // machine is renamed.
  const std::string seed = "quillory:" + ReadFile("/etc/machine-id", kLongestMachineId).value_or(g_get_host_name());
  return Handle<char, g_free>(g_compute_checksum_for_string(G_CHECKSUM_SHA256, seed.c_str(), -1)).get();
}

std::string DesktopSystem::DeviceModel() const {
  utsname names{};
  uname(&names);
  return std::string(names.sysname) + " " + names.machine;
}

bool DesktopSystem::IsAppInstalled(const std::string& package) const {
  // A slash would let the name lead out of the applications folder.
  if (package.find('/') != std::string::npos) return false;
  const auto has_launcher = [&](const char* folder) {
    std::error_code ignored;
    return exists(std::filesystem::path(folder) / "applications" / (package + ".desktop"), ignored);
  };
  // GLib ends this array with a null pointer. The user's own folder is not in it and is tried
  // last.
  for (const char* const* folder = g_get_system_data_dirs(); *folder; ++folder) {
    if (has_launcher(*folder)) return true;
  }
  return has_launcher(g_get_user_data_dir());
}

void DesktopSystem::OpenCheckedLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace quillory
