#include "net/server_process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include "net/enet_transport.h"

namespace quillory::net {
namespace {

constexpr Time kStartRetryInterval{1000};

// Starts the program with no descriptor of ours. With `output`, it writes there and shares our error stream; without,
// it is on its own: silent, and in a session that closing our terminal does not end.
pid_t Spawn(const std::filesystem::path& program, std::vector<std::string> arguments, std::optional<int> output) {
  arguments.insert(arguments.begin(), std::filesystem::absolute(program));
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDWR, 0);
  posix_spawn_file_actions_adddup2(&files, output.value_or(STDIN_FILENO), STDOUT_FILENO);
  if (!output) posix_spawn_file_actions_adddup2(&files, STDIN_FILENO, STDERR_FILENO);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawn_file_actions_addchdir_np(&files, "/");

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t no_signals;
  sigemptyset(&no_signals);
  posix_spawnattr_setsigmask(&attributes, &no_signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | (output ? 0 : POSIX_SPAWN_SETSID));

  pid_t id = 0;
  const int error = posix_spawn(&id, argv[0], &files, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + program.string());
  return id;
}

// On this machine there is no need to wait for an answer: a port that can be bound has no server.
bool IsPortFree(const Endpoint& endpoint) {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const sockaddr_in address{AF_INET, htons(endpoint.port), {endpoint.NumericHost().value()}};
  const bool is_free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return is_free;
}

// Two windows may both get here. The second server then finds the port taken and exits.
void StartUnlessRunning(const Endpoint& server, const std::filesystem::path& program, std::chrono::seconds idle_limit) {
  if (!IsPortFree(server)) return;
  try {
    const pid_t id = Spawn(program,
                           {"--bind", server.host, "--port", std::to_string(server.port), "--exit-when-idle",
                            std::to_string(idle_limit.count())},
                           std::nullopt);
    std::thread([id] { waitpid(id, nullptr, 0); }).detach();  // Leaves no zombie if it ends before we do.
  } catch (const std::system_error& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
}

// Sees to the server for as long as none has answered, since one that was there may just have gone for being idle.
class SelfServingConnection final : public Connection {
 public:
  SelfServingConnection(const Endpoint& server, std::function<void()> start_server)
      : connection_(ConnectOverEnet(server)), start_server_(std::move(start_server)) {}

  std::vector<TransportEvent> Poll() override {
    if (start_server_ && RealTime() >= next_start_) {
      next_start_ = RealTime() + kStartRetryInterval;
      start_server_();
    }
    std::vector<TransportEvent> events = connection_->Poll();
    if (!events.empty()) start_server_ = nullptr;
    return events;
  }

  void Send(const Bytes& message) override { connection_->Send(message); }
  void SendUnreliable(const Bytes& message) override { connection_->SendUnreliable(message); }

  void Close() override {
    start_server_ = nullptr;
    connection_->Close();
  }

 private:
  std::unique_ptr<Connection> connection_;
  std::function<void()> start_server_;
  Time next_start_{};
};

std::string ReadLine(int descriptor) {
  std::string line;
  for (char letter = 0; read(descriptor, &letter, 1) == 1 && letter != '\n';) line += letter;
  return line;
}

}  // namespace

std::filesystem::path ServerProgramBesideThisOne() {
  std::error_code unknown;  // Then starting it fails, and says so.
  return std::filesystem::read_symlink("/proc/self/exe", unknown).replace_filename("quillory-server");
}

Connector MakeSelfServingConnector(Endpoint server, std::filesystem::path program, std::chrono::seconds idle_limit) {
  return [=]() -> std::unique_ptr<Connection> {
    if (!server.IsLoopback()) return ConnectOverEnet(server);
    return std::make_unique<SelfServingConnection>(server, [=] { StartUnlessRunning(server, program, idle_limit); });
  };
}

ServerProcess::ServerProcess(const std::filesystem::path& program, std::vector<std::string> options) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
  using PipeEnd = std::unique_ptr<int, decltype([](int* end) { close(*end); })>;
  const PipeEnd read_end(&ends[0]);
  PipeEnd write_end(&ends[1]);

  // Should this process die without a word, the server is idle from then on.
  options.insert(options.end(), {"--bind", address_.host, "--port", "0", "--exit-when-idle", "60"});
  id_ = Spawn(program, std::move(options), *write_end);
  write_end.reset();

  const std::string greeting = ReadLine(*read_end);  // Ends with the address.
  const std::optional<Endpoint> address = Endpoint::Parse(greeting.substr(greeting.rfind(' ') + 1));
  if (!address) {
    Stop(SIGKILL);
    throw std::runtime_error(program.string() + " did not start listening");
  }
  address_ = *address;
}

ServerProcess::~ServerProcess() { Stop(SIGTERM); }

bool ServerProcess::Stop(int signal) {
  const pid_t id = std::exchange(id_, 0);
  int status = 0;
  return id != 0 && kill(id, signal) == 0 && waitpid(id, &status, 0) == id && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

}  // namespace quillory::net
