// The WebClient of the desktop, over libcurl. Transfers move on a little in every frame.
#pragma once

#include <chrono>
#include <list>

#include "engine/app.h"
#include "platform/web.h"

namespace quillory {

struct WebLimits {
  // For the whole of a transfer.
  std::chrono::milliseconds time = std::chrono::seconds(30);
  size_t bodyBytes = 16 * 1024 * 1024;
};

class CurlWebClient : public WebClient, public Poller {
 public:
  explicit CurlWebClient(WebLimits limits = {});
  ~CurlWebClient() override;

  std::shared_ptr<const WebTransfer> Send(WebRequest request) override;
  // Opens a connection to "host" or "host:port" and sends nothing. The port is that of https unless one is given.
  std::shared_ptr<const WebTransfer> Ping(const std::string& host) override;

  void Poll() override;
  void PollInBackground() override { Poll(); }

 protected:
  // Blocks until every transfer is done.
  void FinishAll();

 private:
  class Library;
  class Job;

  Job& AddJob(const std::shared_ptr<WebTransfer>& transfer, const std::string& url);

  WebLimits limits_;
  std::unique_ptr<Library> library_;  // Started by the first request.
  std::list<Job> jobs_;
};

}  // namespace quillory
