#pragma once

#include <filesystem>

namespace catalog::bench {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TBenchFolder {
  public:
    TBenchFolder();
    ~TBenchFolder();
    TBenchFolder(const TBenchFolder&) = delete;
    TBenchFolder& operator=(const TBenchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

} // namespace catalog::bench
