// Runs a program on a system that refuses it one socket option, as some systems do:
//   refusing_socket_option reuseport|steering PROGRAM [ARGUMENT...]
// "reuseport" refuses the sharing of a port, "steering" a program that steers datagrams among the sockets sharing one.
#include <unistd.h>

#include <cstdio>
#include <string_view>

#include "support/refusing_system.h"

int main(int argc, char** argv) {
  const std::string_view option = argc >= 3 ? argv[1] : "";
  const int refused = option == "reuseport" ? SO_REUSEPORT : option == "steering" ? SO_ATTACH_REUSEPORT_CBPF : -1;
  if (refused < 0) {
    std::fprintf(stderr, "usage: refusing_socket_option reuseport|steering PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  if (!quillory::RefuseSocketOption(refused)) {
    std::perror("refusing_socket_option: cannot refuse the option");
    return 1;
  }
  execv(argv[2], argv + 2);
  std::perror("refusing_socket_option: cannot start the program");
  return 127;
}
