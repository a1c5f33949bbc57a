#include "platform/desktop/data_folder_claim.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <system_error>
#include <thread>

namespace quillory {
namespace {

constexpr const char* kSocketName = "links.socket";
constexpr size_t kLongestLinkBytes = 8192;
// The game that has the folder may be just starting or just ending.
constexpr int kAttempts = 40;
constexpr std::chrono::milliseconds kPauseBetweenAttempts{50};

// A socket's path is limited to about a hundred bytes, so it is reached through the open folder.
class SocketAddress {
 public:
  explicit SocketAddress(int folder) { fmt::format_to(address_.sun_path, "/proc/self/fd/{}/{}", folder, kSocketName); }
  const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
  socklen_t size() const { return sizeof address_; }

 private:
  sockaddr_un address_{.sun_family = AF_UNIX};
};

}  // namespace

std::unique_ptr<DataFolderClaim> DataFolderClaim::Take(const std::filesystem::path& folder, const std::string& link) {
  if (link.size() > kLongestLinkBytes) throw std::runtime_error("the link is too long");
  std::error_code why_no_folder, ignored;
  create_directories(folder, why_no_folder);
  if (why_no_folder && !is_directory(folder, ignored)) {
    return std::unique_ptr<DataFolderClaim>(new DataFolderClaim(why_no_folder));
  }
  std::unique_ptr<DataFolderClaim> claim(new DataFolderClaim(folder));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (claim->TryLock()) {
      claim->Listen();
      return claim;
    }
    if (link.empty()) break;
    if (claim->TrySend(link)) return nullptr;
    std::this_thread::sleep_for(kPauseBetweenAttempts);
  }
  throw std::runtime_error(fmt::format("the game is already running on {}{}", folder.string(),
                                       link.empty() ? "; give a second one its own --data-dir" : " and takes no link"));
}

// Neither descriptor may pass to a browser that the game starts, or the claim would last as long as that.
DataFolderClaim::DataFolderClaim(const std::filesystem::path& folder)
    : folder_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (folder_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
  socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

DataFolderClaim::~DataFolderClaim() {
  if (is_listening_) unlinkat(folder_, kSocketName, 0);
  if (socket_ >= 0) close(socket_);
  if (folder_ >= 0) close(folder_);
}

bool DataFolderClaim::TryLock() {
  if (flock(folder_, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category(), "cannot lock the data folder");
  return false;
}

// On a file system without sockets the game still runs, and a later launch says that its link was not taken.
void DataFolderClaim::Listen() {
  unlinkat(folder_, kSocketName, 0);  // Left by a game that was killed.
  const SocketAddress address(folder_);
  is_listening_ = bind(socket_, address.get(), address.size()) == 0;
}

bool DataFolderClaim::TrySend(const std::string& link) const {
  const SocketAddress address(folder_);
  return sendto(socket_, link.data(), link.size(), MSG_NOSIGNAL, address.get(), address.size()) >= 0;
}

std::vector<std::string> DataFolderClaim::ReceiveLinks() {
  std::vector<std::string> links;
  char buffer[kLongestLinkBytes];
  for (ssize_t size; (size = recv(socket_, buffer, sizeof buffer, 0)) > 0;) links.emplace_back(buffer, size);
  return links;
}

}  // namespace quillory
