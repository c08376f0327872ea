// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace catalog::testing {

// A fresh folder under the system's temporary folder, removed with all it holds when
// the object goes (rights taken away from it by a test are given back first).
class TTempFolder {
  public:
    explicit TTempFolder(const std::string& prefix = "catalog-test");
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Makes a folder the working folder for the object's lifetime, then goes back to the
// one before, so that relative paths mean afterwards what they meant before.
class TStepInto {
  public:
    explicit TStepInto(const std::filesystem::path& folder);
    ~TStepInto();
    TStepInto(const TStepInto&) = delete;
    TStepInto& operator=(const TStepInto&) = delete;

  private:
    std::filesystem::path previous_;
};

// A fresh temporary folder, made the working folder for the object's lifetime. The
// catalogue operations open "baza.dat" in the working folder, so each test gets one of
// its own.
class TTempWorkingFolder {
  public:
    TTempWorkingFolder() = default;

    const std::filesystem::path& Path() const { return folder_.Path(); }

  private:
    TTempFolder folder_;
    TStepInto step_into_{folder_.Path()};
};

// Whole-file helpers for checking what landed on disk. A missing file reads as empty;
// a file that cannot be written raises.
std::vector<unsigned char> ReadAllBytes(const std::filesystem::path& file);
void WriteAllBytes(const std::filesystem::path& file, std::span<const unsigned char> bytes);

} // namespace catalog::testing
