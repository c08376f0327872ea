// SPDX-FileCopyrightText: 2026 The Catalog developers
// SPDX-License-Identifier: MIT
#include "tool/command_request.h"

#include "conversions/text_marks.h"
#include "tool/tool_errors.h"

#include <algorithm>

namespace catalog::tool {
namespace {

// Adds the quotes without escaping any inside the text, so the result suits messages, not a shell.
std::string Quoted(std::string_view text) {
    std::string quoted = "'";
    quoted += text;
    quoted += '\'';
    return quoted;
}

// Joins names as prose: with " and " three names give "a, b and c", two give "a and b", one stands
// alone and none gives an empty text.
std::string ListOf(const std::vector<std::string_view>& names, std::string_view last_joint) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? last_joint : ", ";
        text += names[i];
    }
    return text;
}

std::string CommandNames() {
    std::vector<std::string_view> names;
    for (const TCommandEntry& command : Commands())
        names.push_back(command.Name);
    return ListOf(names, " and ");
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

// Compares exactly, case included. The result points into the vector passed in, so that vector
// must outlive it; the callers here pass the long-lived option tables.
const TOptionEntry* FindOption(const std::vector<TOptionEntry>& options, std::string_view name) {
    const auto found =
        std::find_if(options.begin(), options.end(), [&](const TOptionEntry& option) {
            // An option without a short form has it empty, and the guard keeps an empty name from
            // matching such an entry.
            return option.Long == name || (!option.Short.empty() && option.Short == name);
        });
    return found == options.end() ? nullptr : &*found;
}

// Walks the words once, filling request_ as it goes. ReadOption moves position_ on when it takes
// the next word as a value, so the loop and the option code share that index. Use a reader for one
// Read, as request_ is not cleared.
class TReader {
  public:
    explicit TReader(const std::vector<std::string_view>& words) : words_(words) {}

    TCommandRequest Read() {
        bool options_ended = false;
        for (position_ = 0; position_ < words_.size(); ++position_) {
            const std::string_view word = words_[position_];
            // The first "--" is dropped and switches options off; a later one is an ordinary word.
            // So "find -- --name" searches for "--name".
            if (!options_ended && word == "--") {
                options_ended = true;
            } else if (!options_ended && word.size() > 1 && word[0] == '-') {
                // A lone "-" does not come here, because the length test leaves it to be an
                // argument.
                ReadOption(word);
            } else if (request_.Command == nullptr) {
                ReadCommandName(word);
            } else {
                request_.Arguments.emplace_back(word);
            }
        }
        // Returns before the checks below so that "import --help" works without a file. Words
        // after the flag are still read, and an error in them is still raised.
        if (request_.Help || request_.Version)
            return request_;
        if (request_.Command == nullptr)
            throw EUsageError("", "no command given; the commands are " + CommandNames());
        CheckArguments();
        return request_;
    }

  private:
    std::string CommandName() const {
        return request_.Command == nullptr ? "" : std::string(request_.Command->Name);
    }

    // Tries the most telling message first: a real command later in the line, then a near
    // spelling, then the full list.
    void ReadCommandName(std::string_view word) {
        request_.Command = FindCommand(word);
        if (request_.Command != nullptr)
            return;
        // A command further on: the words are in the wrong order.
        for (std::size_t later = position_ + 1; later < words_.size(); ++later) {
            // For "products.csv import" this finds import and reports the order as the mistake,
            // instead of guessing at a misspelling.
            if (const TCommandEntry* command = FindCommand(words_[later]))
                throw EUsageError(std::string(command->Name),
                                  Quoted(word) + " is not a command; the command comes first");
        }
        // Empty when no command is within two edits of the word; "exprot" is one swap away from
        // export and gets the suggestion.
        const std::string_view nearest = NearestCommand(word);
        if (!nearest.empty())
            throw EUsageError("", "unknown command " + Quoted(word) + "; did you mean " +
                                      Quoted(nearest) + "?");
        throw EUsageError("", "unknown command " + Quoted(word) + "; the commands are " +
                                  CommandNames());
    }

    void ReadOption(std::string_view word) {
        std::string_view name = word;
        std::optional<std::string_view> inline_value;
        // Only long names are split, at the first '=': "--file=a=b" has the value "a=b", and
        // "--file=" has an empty value, which is not the same as none. "-o=x" is looked up whole
        // and not found.
        if (word.starts_with("--")) {
            if (const std::size_t equals = word.find('='); equals != std::string_view::npos) {
                name = word.substr(0, equals);
                inline_value = word.substr(equals + 1);
            }
        }
        // Common options are known anywhere in the line, a command's own only once its name has
        // been read. That is why "--format json list" is refused with a hint about the order.
        const TOptionEntry* option = FindOption(CommonOptions(), name);
        if (option == nullptr && request_.Command != nullptr)
            option = FindOption(request_.Command->Options, name);
        if (option == nullptr) {
            if (request_.Command == nullptr)
                throw EUsageError("", "unknown option " + Quoted(name) +
                                          " (a command's options come after its name)");
            throw EUsageError(CommandName(), CommandName() + " has no option " + Quoted(name));
        }
        // Help and version return before the test for repeats, so giving one of them twice is no
        // error.
        if (option->Id == TOptionId::Help) {
            request_.Help = true;
            return;
        }
        if (option->Id == TOptionId::Version) {
            request_.Version = true;
            return;
        }
        std::string value;
        // An empty ValueName marks a flag.
        if (!option->ValueName.empty()) {
            if (inline_value) {
                value = *inline_value;
            } else if (position_ + 1 < words_.size()) {
                // Takes the next word whatever it looks like, even with a leading '-', and steps
                // over it so that Read does not see it again.
                value = words_[++position_];
            } else {
                throw EUsageError(CommandName(), std::string(option->Long) + " needs a value (" +
                                                     std::string(option->ValueName) + ")");
            }
            // Values are normalised before they are stored, so later code can compare them with
            // the lower-case choices directly.
            value = ChosenValue(*option, value);
        } else if (inline_value) {
            throw EUsageError(CommandName(), std::string(option->Long) + " takes no value");
        }
        // The catalogue path is kept outside Options and needs its own test. Repeats are found by
        // id, so "-o a --output b" counts as given twice.
        const bool given_before = option->Id == TOptionId::File ? request_.Catalogue.has_value()
                                                                : request_.Has(option->Id);
        if (given_before)
            throw EUsageError(CommandName(), std::string(option->Long) + " given twice");
        if (option->Id == TOptionId::File)
            request_.Catalogue = value;
        else
            request_.Options.emplace(option->Id, value);
    }

    // An option without choices keeps its value untouched, as a path or a name must. Otherwise the
    // value is lowered before the comparison, so "CSV" matches "csv"; the choices in the table
    // must therefore be in lower case.
    std::string ChosenValue(const TOptionEntry& option, const std::string& value) const {
        if (option.Choices.empty())
            return value;
        // A tab may be given as the character itself.
        std::string chosen = value == "\t" ? "tab" : Lower(value);
        if (std::find(option.Choices.begin(), option.Choices.end(), chosen) != option.Choices.end())
            return chosen;
        std::vector<std::string> texts;
        texts.reserve(option.Choices.size());
        for (const std::string_view choice : option.Choices)
            texts.push_back(Quoted(choice));
        // These are views into texts, so they are made after it is full and it must live until the
        // message is built. The message reads like "--format is 'csv' or 'json', not 'xml'".
        const std::vector<std::string_view> quoted(texts.begin(), texts.end());
        throw EUsageError(CommandName(), std::string(option.Long) + " is " +
                                             ListOf(quoted, " or ") + ", not " + Quoted(value));
    }

    // Checks the number of arguments, not their content, and needs a command to be set.
    void CheckArguments() const {
        const auto& wanted = request_.Command->Arguments;
        const auto& given = request_.Arguments;
        if (given.size() < wanted.size()) {
            // Names what is still to come: "developer Soft" has one of three arguments, so the
            // message asks for "START and END".
            std::vector<std::string_view> missing(wanted.begin() + static_cast<long>(given.size()),
                                                  wanted.end());
            throw EUsageError(CommandName(), CommandName() + " needs " + ListOf(missing, " and "));
        }
        // A command that repeats its last argument takes any surplus, as in "delete 4-9 12", but
        // the test above still demands the first one.
        if (given.size() > wanted.size() && !request_.Command->RepeatsLast)
            throw EUsageError(CommandName(),
                              "unexpected " + Quoted(given[wanted.size()]) +
                                  (wanted.empty() ? ": " + CommandName() + " takes no arguments"
                                                  : " after " + std::string(wanted.back())));
    }

    // A reference, so the caller's words must outlive the reader.
    const std::vector<std::string_view>& words_;
    std::size_t position_ = 0;
    TCommandRequest request_;
};

} // namespace

// Sees what the reader put in Options; the catalogue path, help and version are kept in fields of
// their own.
std::optional<std::string> TCommandRequest::Option(TOptionId option) const {
    const auto found = Options.find(option);
    if (found == Options.end())
        return std::nullopt;
    return found->second;
}

// The result copies its arguments and values and points at the static command table, so it stays
// valid after the words are gone.
TCommandRequest ReadCommandLine(const std::vector<std::string_view>& words) {
    return TReader(words).Read();
}

} // namespace catalog::tool
