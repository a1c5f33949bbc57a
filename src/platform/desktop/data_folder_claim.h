// Makes one running game the only user of its data folder, and the receiver of the links of later launches.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace quillory {

class DataFolderClaim {
 public:
  // Makes the folder if need be. When another game has it, that game gets `link` and the result is null.
  // Throws std::runtime_error when there is no link to hand over, or the folder cannot be used. A folder that cannot
  // be made is claimed by no game, since none can write there; the claim then holds why.
  static std::unique_ptr<DataFolderClaim> Take(const std::filesystem::path& folder, const std::string& link);

  DataFolderClaim(const DataFolderClaim&) = delete;
  // The claim also ends with the process, however that ends.
  ~DataFolderClaim();

  // The links that have been handed over since the last call. Never waits.
  std::vector<std::string> ReceiveLinks();

  // Why the folder could not be made; nothing when it is there.
  const std::error_code& WhyNoFolder() const { return why_no_folder_; }

 private:
  explicit DataFolderClaim(const std::filesystem::path& folder);
  explicit DataFolderClaim(std::error_code why_no_folder) : why_no_folder_(why_no_folder) {}

  bool TryLock();
  void Listen();
  bool TrySend(const std::string& link) const;

  int folder_ = -1;
  int socket_ = -1;
  bool is_listening_ = false;
  std::error_code why_no_folder_;
};

}  // namespace quillory
