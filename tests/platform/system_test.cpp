/*
 * Feeds links to the system service one by one and checks that just the allowed ones were opened,
 * in order, and that a refusal is logged.
 */
#include <gmock/gmock.h>

#include "sim/device.h"

namespace quillory {
namespace {

TEST(System, OpensOnlyWebAndStoreLinks) {
  sim::Device device({.scene = ""});
  const std::vector<std::string> allowed{"https://a.example/b?c=d", "HTTP://a.example", "market://details?id=a"};
  for (const std::string& link : allowed) device.system().OpenLink(link);
  // Near misses count as well: a leading space, a trailing option or newline, and a scheme that
  // merely begins with "https".
  for (const char* link : {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", " https://a.example",
                           "https://a.example --option", "https://a.example\n", "httpsx://a.example"}) {
    device.system().OpenLink(link);
  }
  EXPECT_EQ(device.system().openedLinks, allowed);
  EXPECT_TRUE(device.HasLogged("not opened: file:///etc/passwd"));
}

}  // namespace
}  // namespace quillory
