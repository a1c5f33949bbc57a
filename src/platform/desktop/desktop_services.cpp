/*
 * Registers the desktop implementations with the app under their platform interfaces. Links from
 * later launches arrive through the data folder claim, which is read on every poll, in the
 * background too.
 */
#include "platform/desktop/desktop_services.h"

#include "platform/desktop/curl_web_client.h"
#include "platform/desktop/data_folder_claim.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/file_notification_center.h"
#include "platform/desktop/window.h"
#include "platform/links.h"

namespace quillory {
namespace {

// A link from a later launch also brings the window to the front.
class DesktopLinks final : public Links {
 public:
  DesktopLinks(std::string opening_link, DataFolderClaim& claim, Window& window)
      : Links(std::move(opening_link)), claim_(claim), window_(window) {}

  void Poll() override {
    // Receiving comes first, so that a link that has just arrived is already delivered when the
    // base class polls. In the background the base class's Poll is left out.
    Receive();
    Links::Poll();
  }
  void PollInBackground() override { Receive(); }

 private:
  void Receive() {
    for (std::string& link : claim_.ReceiveLinks()) {
      Deliver(std::move(link));
      window_.Raise();
    }
  }

  // Both are held by reference and used on later polls, so they must outlive this object.
  DataFolderClaim& claim_;
  Window& window_;
};

}  // namespace

void ProvideDesktopServices(App& app, const std::filesystem::path& data_folder, DataFolderClaim& claim, Window& window,
                            const std::string& opening_link) {
  app.Provide<WebClient>(std::make_shared<CurlWebClient>());
  app.Provide<Analytics>(std::make_shared<FileAnalytics>(data_folder));
  app.Provide<NotificationCenter>(std::make_shared<FileNotificationCenter>(data_folder, app.clock()));
  app.Provide<Links>(std::make_shared<DesktopLinks>(opening_link, claim, window));
}

}  // namespace quillory
