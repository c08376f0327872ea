#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace catalog::testing {

// A fresh folder under the system's temporary folder, made the working folder for the
// object's lifetime and removed afterwards.
class TempWorkingFolder {
  public:
    TempWorkingFolder();
    ~TempWorkingFolder();
    TempWorkingFolder(const TempWorkingFolder&) = delete;
    TempWorkingFolder& operator=(const TempWorkingFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Whole-file helpers for checking what landed on disk.
std::vector<unsigned char> ReadAllBytes(const std::filesystem::path& file);
void WriteAllBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes);

} // namespace catalog::testing
