#pragma once
// The one parser of teeward's command lines: a table of options, each bound to a
// field of the options of the command, read the way Debian's tools read them
// (shell/command_line_option.hpp). The program's own options and every command
// on a data file set are parsed by it; what a command does with its options is
// apart from it.
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "shell/command_line_option.hpp"

namespace teeward::shell {

// A text option's own check of its value: the problem, or "" when it is taken.
using ValueCheck = std::function<std::string(const std::string& value)>;

template <typename Options>
struct OptionRule {
    enum class Kind {
        flag,    // --name alone sets the field
        ending,  // a flag after which nothing more is read (--help, --version)
        number,  // --name=N, a whole number of 1 or more
        text,    // --name=TEXT
    };
    Kind kind;
    std::string_view name;
    std::string_view what;  // a number's or text's value, as in "--player needs a player number"
    std::variant<bool Options::*, int Options::*, std::optional<std::string> Options::*> field;
    ValueCheck check = {};  // a text's; without one any text but an empty one is taken
};

template <typename Options>
OptionRule<Options> flag(std::string_view name, bool Options::*field) {
    return {OptionRule<Options>::Kind::flag, name, "", field};
}
template <typename Options>
OptionRule<Options> ending_flag(std::string_view name, bool Options::*field) {
    return {OptionRule<Options>::Kind::ending, name, "", field};
}
template <typename Options>
OptionRule<Options> number(std::string_view name, std::string_view what, int Options::*field) {
    return {OptionRule<Options>::Kind::number, name, what, field};
}
template <typename Options>
OptionRule<Options> text(std::string_view name, std::string_view what, std::optional<std::string> Options::*field,
                         ValueCheck check = {}) {
    return {OptionRule<Options>::Kind::text, name, what, field, std::move(check)};
}

template <typename Options>
struct Grammar {
    std::vector<OptionRule<Options>> options;
    // The one operand, the base path of a data file set; none for a command that
    // takes no operand.
    std::string Options::*operand = nullptr;
    // What an argument that begins with "-" and is no option is called.
    std::string_view unknown_option = "unexpected argument";
    // An operand before the base path (teeward restore DATE BASEPATH), and what its
    // absence is called; none for most commands.
    std::string Options::*leading_operand = nullptr;
    std::string_view leading_operand_missing = {};
};

namespace command_parser_detail {

inline std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Takes the rule's option at hand into options; whether it was there. A mistake in
// its value goes to problem.
template <typename Options>
bool take(const OptionRule<Options>& rule, OptionReader& in, Options& options, std::string& problem) {
    using Kind = typename OptionRule<Options>::Kind;
    if (rule.kind == Kind::flag || rule.kind == Kind::ending) {
        if (!in.flag(rule.name)) return false;
        options.*std::get<bool Options::*>(rule.field) = true;
        return true;
    }
    std::optional<std::string> value;
    if (!in.option(rule.name, value)) return false;
    const std::string needs = std::string(rule.name) + " needs " + std::string(rule.what);
    if (rule.kind == Kind::number) {
        if (!value) {
            problem = needs;
            return true;
        }
        int& number = options.*std::get<int Options::*>(rule.field);
        const char* const end = value->data() + value->size();
        const auto [stop, ec] = std::from_chars(value->data(), end, number);
        if (ec != std::errc() || stop != end || number < 1) problem = needs + " of 1 or more, not " + in_quotes(*value);
        return true;
    }
    if (!value || (!rule.check && value->empty())) {
        problem = needs;
    } else if (rule.check) {
        problem = rule.check(*value);
    }
    options.*std::get<std::optional<std::string> Options::*>(rule.field) = std::move(value);
    return true;
}

}  // namespace command_parser_detail

// The options the arguments give, or the problem with them (without the
// command's name). An ending flag ends the reading at once, whatever follows; else
// the first mistake does, and a missing (or empty) operand is one.
template <typename Options>
std::variant<Options, std::string> parse_arguments(const Grammar<Options>& grammar,
                                                   const std::vector<std::string>& args) {
    using Kind = typename OptionRule<Options>::Kind;
    Options options;
    std::string* const operand_field = grammar.operand ? &(options.*grammar.operand) : nullptr;
    OptionReader in(args);
    while (!in.done()) {
        const OptionRule<Options>* taken = nullptr;
        std::string problem;
        for (const auto& rule : grammar.options) {
            if (command_parser_detail::take(rule, in, options, problem)) {
                taken = &rule;
                break;
            }
        }
        if (taken) {
            if (!problem.empty()) return problem;
            if (taken->kind == Kind::ending) return options;
        } else if (std::string operand; in.operand(operand)) {
            if (grammar.leading_operand && (options.*grammar.leading_operand).empty()) {
                options.*grammar.leading_operand = std::move(operand);
            } else if (!operand_field || !operand_field->empty()) {
                return "unexpected argument " + command_parser_detail::in_quotes(operand);
            } else {
                *operand_field = std::move(operand);
            }
        } else {
            return std::string(grammar.unknown_option) + " " + command_parser_detail::in_quotes(in.current());
        }
    }
    if (grammar.leading_operand && (options.*grammar.leading_operand).empty()) {
        return std::string(grammar.leading_operand_missing);
    }
    if (operand_field && operand_field->empty()) {
        return std::string("the base path of the data file set is missing");
    }
    return options;
}

}  // namespace teeward::shell
