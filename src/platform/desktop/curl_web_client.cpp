/*
 * Runs web requests through libcurl's multi interface without blocking. Send and Ping turn a
 * request into a Job and hand back its transfer; Poll moves all jobs on and fills in the transfers
 * that have finished. A Job holds its transfer weakly, so a caller who drops the transfer cancels
 * the request at the next Poll. Jobs take themselves out of the multi handle when destroyed, so
 * the library must outlive them, which the order of the members in the header ensures.
 */
#include "platform/desktop/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/handle.h"

namespace quillory {
namespace {

constexpr const char* kSchemes = "http,https";
constexpr long kMostRedirects = 8;
constexpr int kLongestWaitMillis = 100;

// The length of 3 is given because the set itself holds a NUL, where a plain C string would end.
// Text with a NUL would be cut short when passed on through c_str().
bool BreaksALine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

}  // namespace

class CurlWebClient::Library {
 public:
  Library() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("cannot start libcurl");
  }
  Library(const Library&) = delete;
  ~Library() {
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  CURLM* multi() const { return multi_; }

 private:
  CURLM* multi_ = nullptr;
};

// One request on its way. It is under way for as long as it exists.
class CurlWebClient::Job {
 public:
  Job(CURLM* multi, std::weak_ptr<WebTransfer> transfer, const std::string& url, const WebLimits& limits)
      : multi_(multi), transfer_(std::move(transfer)), most_bytes_(limits.bodyBytes) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kSchemes);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_USERAGENT, "Quillory");
    Set(CURLOPT_WRITEFUNCTION, &Job::Receive);
    // libcurl keeps this address, so a Job must not move; it is not copyable and lives in a
    // std::list, whose elements stay in place.
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_, easy_.get());
  }
  Job(const Job&) = delete;
  // The handle has to leave the multi handle before easy_ is cleaned up, which happens after this
  // body.
  ~Job() { curl_multi_remove_handle(multi_, easy_.get()); }

  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  void AddHeader(const std::string& name, const std::string& value) {
    headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  bool Uses(const CURL* easy) const { return easy == easy_.get(); }
  bool IsAbandoned() const { return transfer_.expired(); }

  // Needs a transfer that is still held, which is why Poll removes abandoned jobs first. An HTTP
  // error such as 404 still counts as CURLE_OK here: the caller gets its status and body, and no
  // error text.
  void Finish(CURLcode result) {
    const std::shared_ptr<WebTransfer> transfer = transfer_.lock();
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    *transfer = {.isDone = true, .status = static_cast<int>(status)};
    if (result == CURLE_OK) {
      transfer->body = std::move(body_);
    } else {
      transfer->error = result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(result);
    }
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Job& job = *static_cast<Job*>(self);
    // A body of exactly most_bytes_ is accepted; one byte more makes libcurl stop with
    // CURLE_WRITE_ERROR, which Finish words as too large.
    if (job.body_.size() + count > job.most_bytes_) return CURL_WRITEFUNC_ERROR;
    job.body_.append(bytes, count);
    return count;
  }

  CURLM* multi_;
  std::weak_ptr<WebTransfer> transfer_;
  size_t most_bytes_;
  std::string body_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  // Declared last so that it is destroyed first: libcurl does not copy the header list, which must
  // therefore outlive the handle.
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlWebClient::CurlWebClient(WebLimits limits) : limits_(limits) {}

CurlWebClient::~CurlWebClient() = default;

CurlWebClient::Job& CurlWebClient::AddJob(const std::shared_ptr<WebTransfer>& transfer, const std::string& url) {
  if (!library_) library_ = std::make_unique<Library>();
  return jobs_.emplace_back(library_->multi(), transfer, url, limits_);
}

std::shared_ptr<const WebTransfer> CurlWebClient::Send(WebRequest request) {
  const auto transfer = std::make_shared<WebTransfer>();
  const auto is_broken = [](const auto& header) { return BreaksALine(header.first) || BreaksALine(header.second); };
  if (BreaksALine(request.url) || std::any_of(request.headers.begin(), request.headers.end(), is_broken)) {
    *transfer = {.isDone = true, .error = "The address or a header holds a line break"};
    return transfer;
  }

  Job& job = AddJob(transfer, request.url);
  // Headers and body can still be set although the job is already added, because nothing is sent
  // until Poll calls curl_multi_perform.
  for (const auto& [name, value] : request.headers) job.AddHeader(name, value);
  if (request.body) {
    // The size goes first, since COPYPOSTFIELDS copies that many bytes; without it the body would
    // end at its first NUL.
    job.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    job.Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }
  return transfer;
}

std::shared_ptr<const WebTransfer> CurlWebClient::Ping(const std::string& host) {
  const auto transfer = std::make_shared<WebTransfer>();
  // The closing bracket tells an IPv6 address from a port: "[::1]" gets ":443", while "[::1]:80"
  // and "example.com:80" stay as they are.
  const bool has_port = host.find(':') != host.npos && !host.ends_with(']');
  Job& job = AddJob(transfer, "http://" + host + (has_port ? "" : ":443"));
  job.Set(CURLOPT_CONNECT_ONLY, 1L);
  job.Set(CURLOPT_PROXY, "");  // A proxy would answer in the host's place.
  return transfer;
}

void CurlWebClient::Poll() {
  jobs_.remove_if([](const Job& job) { return job.IsAbandoned(); });
  if (jobs_.empty()) return;
  int left = 0;
  curl_multi_perform(library_->multi(), &left);
  while (const CURLMsg* done = curl_multi_info_read(library_->multi(), &left)) {
    const auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.Uses(done->easy_handle); });
    // The result is read before the job is erased, because removing its handle from the multi
    // handle invalidates the message.
    job->Finish(done->data.result);
    jobs_.erase(job);
  }
}

void CurlWebClient::FinishAll() {
  // The qualified calls run this class's own Poll even if a subclass overrides it.
  for (CurlWebClient::Poll(); !jobs_.empty(); CurlWebClient::Poll()) {
    curl_multi_poll(library_->multi(), nullptr, 0, kLongestWaitMillis, nullptr);
  }
}

}  // namespace quillory
