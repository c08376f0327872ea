// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "windows/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace catalog {
namespace {

// The platform names of a list such as "wayland;xcb", each without its options
// ("offscreen:configfile=...").
std::vector<std::string_view> PlatformNames(std::string_view list) {
    // The names are views into list, so the text behind it has to outlive the returned vector.
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        // An empty entry names no platform, so a list such as ";" gives no names at all, and
        // ChooseStart then treats it like an unset one.
        if (!entry.empty())
            names.push_back(entry);
        // The last entry needs its own case: npos + 1 wraps round to 0, so the plain substr would
        // give the same list back and the loop would never end.
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    return names;
}

// name is written with one dash: "--platform" loses its first dash and matches "-platform", which
// matches as it stands.
bool IsArgument(std::string_view argument, std::string_view name) {
    // The toolkit takes its options with one dash or two.
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    return argument == name;
}

// A variable that is not set becomes an empty text, since a string_view must not be made from a
// null pointer. The view points into the environment itself and holds only while the variable is
// left unchanged.
std::string_view EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

TStart ChooseStart(std::span<const std::string_view> arguments,
                   const TDisplayEnvironment& environment) {
    std::string_view platforms = environment.QtPlatform;
    std::string_view x_display = environment.XDisplay;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            return TStart::PrintHelp;
        if (argument == "--version")
            return TStart::PrintVersion;
        // An option that stands last has no value and is passed over. Otherwise ++i steps over the
        // value, so in "-platform --help" the second word is taken as a platform and prints no
        // help. When an option is repeated, the last value counts.
        const bool has_value = i + 1 < arguments.size();
        if (IsArgument(argument, "-platform") && has_value)
            platforms = arguments[++i];
        else if (IsArgument(argument, "-display") && has_value)
            x_display = arguments[++i];
    }
    const bool has_x = !x_display.empty();
    const bool has_wayland = !environment.WaylandDisplay.empty();
    const std::vector<std::string_view> names = PlatformNames(platforms);
    // With no platform named, a display of either kind is enough.
    if (names.empty())
        return has_x || has_wayland ? TStart::OpenWindows : TStart::NoDisplay;
    const auto can_open = [&](std::string_view name) {
        if (name == "xcb")
            return has_x;
        if (name.starts_with("wayland"))
            return has_wayland;
        return true; // offscreen, minimal, vnc, a framebuffer: the toolkit decides
    };
    // One platform that can open is enough: for "wayland;xcb" with only DISPLAY set, wayland
    // fails, xcb passes and the windows open.
    return std::ranges::any_of(names, can_open) ? TStart::OpenWindows : TStart::NoDisplay;
}

std::string HelpText(std::string_view program_name) {
    const std::string name(program_name);
    return "Usage: " + name +
           " [--help] [--version]\n"
           "\n"
           "Opens the catalogue of software products, baza.dat in the folder the program\n"
           "is started from, in the main window \"Меню\": products are added through the\n"
           "add window and found through three search windows. catalog-tool exports,\n"
           "imports, checks and searches the catalogue from a shell.\n"
           "\n"
           "  -h, --help   print this help and exit\n"
           "  --version    print the version and exit\n"
           "\n"
           "The toolkit's own options, such as -platform offscreen, are taken as well.\n"
           "The windows need a display: DISPLAY or WAYLAND_DISPLAY set, as in a desktop\n"
           "session.\n"
           "\n"
           "Exit status: 0 when the main window is closed, 1 when no display could be\n"
           "opened.\n";
}

std::string VersionText() {
    // CATALOG_VERSION has to be a string literal, as it is joined to its neighbours at compile
    // time.
    return "catalog " CATALOG_VERSION "\n";
}

std::string NoDisplayMessage(std::string_view program_name) {
    return std::string(program_name) +
           ": no display to open the windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
           "start it from a desktop session\n";
}

std::optional<int> AnswerCommandLine(int argc, const char* const* argv) {
    // With argc 0 both ends are argv and the list is empty; otherwise it starts after the
    // program's name.
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string_view name = ProgramName(argc > 0 ? argv[0] : nullptr);
    const TStart start =
        ChooseStart(arguments, {.QtPlatform = EnvironmentText("QT_QPA_PLATFORM"),
                                .XDisplay = EnvironmentText("DISPLAY"),
                                .WaylandDisplay = EnvironmentText("WAYLAND_DISPLAY")});
    const auto print = [&](const std::string& text) {
        // The text may sit in the stream's buffer after fputs succeeds, so the flush is what
        // brings a failed write, such as to a full disk, to light in the exit status.
        if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
            return 0;
        // Kept at once, because later library calls may change errno.
        const int error = errno;
        // Standard error is the last place to say anything; its own failure goes unsaid.
        (void)std::fprintf(stderr, "%.*s: standard output: %s\n", static_cast<int>(name.size()),
                           name.data(), std::strerror(error));
        return 1;
    };
    switch (start) {
    case TStart::PrintHelp:
        return print(HelpText(name));
    case TStart::PrintVersion:
        return print(VersionText());
    case TStart::NoDisplay:
        (void)std::fputs(NoDisplayMessage(name).c_str(), stderr);
        return 1;
    case TStart::OpenWindows:
        break;
    }
    return std::nullopt;
}

std::string_view ProgramName(const char* argv0) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is the name;
    // "/usr/bin/catalog" is cut at 9 to "catalog". The result points into argv0 or the literal,
    // not into a copy.
    const std::string_view path = argv0 != nullptr && *argv0 != '\0' ? argv0 : "catalog";
    return path.substr(path.rfind('/') + 1);
}

} // namespace catalog
