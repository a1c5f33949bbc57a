// Runs a program on a system that refuses it one socket option, as some systems do:
//   refusing_socket_option reuseport|steering PROGRAM [ARGUMENT...]
// "reuseport" refuses the sharing of a port, "steering" a program that steers datagrams among the sockets sharing one.
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string_view>

namespace {

#if defined(__x86_64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArchitecture = AUDIT_ARCH_AARCH64;
#endif

// setsockopt(…, SOL_SOCKET, option, …) fails as where the system does not know the option; all else goes through.
bool Refuse(int option) {
  constexpr auto kWord = [](std::size_t offset) { return static_cast<unsigned>(offset); };
  sock_filter code[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kWord(offsetof(seccomp_data, arch))),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kWord(offsetof(seccomp_data, nr))),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_setsockopt, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      // The low words of the arguments, on a little-endian machine.
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kWord(offsetof(seccomp_data, args[1]))),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SOL_SOCKET, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kWord(offsetof(seccomp_data, args[2]))),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(option), 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOPROTOOPT),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{.len = std::size(code), .filter = code};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view option = argc >= 3 ? argv[1] : "";
  const int refused = option == "reuseport" ? SO_REUSEPORT : option == "steering" ? SO_ATTACH_REUSEPORT_CBPF : -1;
  if (refused < 0) {
    std::fprintf(stderr, "usage: refusing_socket_option reuseport|steering PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  if (!Refuse(refused)) {
    std::perror("refusing_socket_option: cannot refuse the option");
    return 1;
  }
  execv(argv[2], argv + 2);
  std::perror("refusing_socket_option: cannot start the program");
  return 127;
}
