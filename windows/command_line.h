// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace catalog {

// What the program does with its command line, decided before the toolkit starts:
// the toolkit needs a display for anything and ends the process when it has none.
enum class TStart { OpenWindows, PrintHelp, PrintVersion, NoDisplay };

// The environment variables that say which display the windows would go to; an empty
// text stands for a variable that is not set.
struct TDisplayEnvironment {
    std::string_view QtPlatform;     // QT_QPA_PLATFORM
    std::string_view XDisplay;       // DISPLAY
    std::string_view WaylandDisplay; // WAYLAND_DISPLAY
};

// "--help" (or "-h") and "--version", whichever comes first, are answered without a
// display. Otherwise the windows open unless every platform the toolkit may use (the
// "-platform" argument, else QT_QPA_PLATFORM, else X11 or Wayland) is X11 without an
// X display or Wayland without a Wayland display. Other platforms, such as offscreen,
// need none. arguments leaves out the program's own name.
TStart ChooseStart(std::span<const std::string_view> arguments,
                   const TDisplayEnvironment& environment);

std::string HelpText(std::string_view program_name);
std::string VersionText();
// One line for standard error: no display to open the windows on.
std::string NoDisplayMessage(std::string_view program_name);

// Answers --help and --version and refuses to start without a display, reading the
// process's arguments and environment; returns the exit status when the program is to
// end here, nothing when the windows are to open.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv);

// The program's name as it was started, without its folder.
std::string_view ProgramName(const char* argv0);

} // namespace catalog
