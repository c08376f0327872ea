#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace catalog::tool {

// The searches open "baza.dat" in the working folder. To search another catalogue the
// tool works, while the object lives, in a private temporary folder where "baza.dat" is
// a link to that catalogue, so that the searches and their messages stay the program's
// own. With no catalogue named, nothing changes.
class TSearchFolder {
  public:
    // Raises EInOutError with code 3 when the catalogue's folder does not exist, and
    // std::filesystem::filesystem_error when no temporary folder can be made.
    explicit TSearchFolder(const std::optional<std::string>& catalogue);
    ~TSearchFolder();
    TSearchFolder(const TSearchFolder&) = delete;
    TSearchFolder& operator=(const TSearchFolder&) = delete;

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

} // namespace catalog::tool
