// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace catalog {

// Texts of the windows that the tool prints as well, in UTF-8.

// A product's field captions: the labels beside the add and products windows' boxes
// (and the developer window's), and the tool's caption before each field it prints.
inline constexpr std::string_view NameCaption = "Название программы:";
inline constexpr std::string_view ReleaseDateCaption = "Дата выпуска:";
inline constexpr std::string_view DeveloperCaption = "Разработчик:";
inline constexpr std::string_view MemoryCaption = "Объем памяти (KB):";

// What the small-programs search says of a year that is not a number.
inline constexpr std::string_view InvalidInputMessage = "Неверный ввод!";

} // namespace catalog
