#pragma once
// A command on a data file set (teeward report, explain, history and export): its
// options, parsed by the command line's one parser, and apart from them what it
// does, a function from the parsed options to the exit status.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/standard_streams.hpp"
#include "shell/command_parser.hpp"

namespace teeward::shell {

// What every command's options hold: the base path, and --help (or -h); and for a
// command that writes the set's texts, --encoding.
struct SetCommandOptions {
    std::string base_path;
    bool help = false;
    std::optional<std::string> encoding;  // "latin1" or "utf8"; without it the locale's
};

template <typename Options>
struct Subcommand {
    std::string_view name;   // as in "teeward report"
    std::string_view usage;  // its usage lines
    std::string_view help;   // what --help adds to them
    std::vector<OptionRule<Options>> options;  // the command's own, besides --help and the base path
    // A mistake between options that are each right: the problem, or "".
    std::string (*mistake)(const Options&) = nullptr;
    int (*run)(const Options&, std::ostream& out, std::ostream& err) = nullptr;
    // Whether the output holds the set's texts as they are stored (Latin-1 bytes),
    // which go out in the encoding of standard output; null: never (a command that
    // writes UTF-8 or files of its own).
    bool (*writes_set_text)(const Options&) = nullptr;
    // An operand before the base path, and what its absence is called (Grammar).
    std::string Options::*leading_operand = nullptr;
    std::string_view leading_operand_missing = {};
};

// A mistake in the arguments: "teeward NAME: PROBLEM" and the usage on err; status 2.
int command_mistake(std::string_view name, std::string_view usage, std::string_view problem, std::ostream& err);
// The usage and the help on out; status 0, or 1 when they could not be written.
int command_help(std::string_view name, std::string_view usage, std::string_view help, std::ostream& out,
                 std::ostream& err);

// The --encoding value's check: the problem, or "".
std::string encoding_check(const std::string& value);
// The base path a BASEPATH operand names: the operand itself, or without its
// extension when it names one of a set's files (DATA/SUNDAY.NAM, any letter case).
std::string set_base_path(const std::string& operand);

// The arguments after the command's name parsed, then the command run with them
// (or its help shown, or the mistake told); returns the exit status. The set's
// texts go to out in out_encoding unless --encoding names another.
template <typename Options>
int run_subcommand(const Subcommand<Options>& command, const std::vector<std::string>& args, std::ostream& out,
                   std::ostream& err, platform::TextEncoding out_encoding = platform::TextEncoding::latin1) {
    const auto help = static_cast<bool Options::*>(&Options::help);
    Grammar<Options> grammar{{ending_flag("--help", help), ending_flag("-h", help)},
                             static_cast<std::string Options::*>(&Options::base_path)};
    grammar.options.insert(grammar.options.end(), command.options.begin(), command.options.end());
    grammar.leading_operand = command.leading_operand;
    grammar.leading_operand_missing = command.leading_operand_missing;
    if (command.writes_set_text) {
        grammar.options.push_back(text("--encoding", "an encoding, latin1 or utf8",
                                       static_cast<std::optional<std::string> Options::*>(&Options::encoding),
                                       encoding_check));
    }
    const auto parsed = parse_arguments(grammar, args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return command_mistake(command.name, command.usage, *problem, err);
    }
    Options options = std::get<Options>(parsed);
    if (options.help) return command_help(command.name, command.usage, command.help, out, err);
    if (command.mistake) {
        if (const std::string problem = command.mistake(options); !problem.empty()) {
            return command_mistake(command.name, command.usage, problem, err);
        }
    }
    options.base_path = set_base_path(options.base_path);
    if (!command.writes_set_text || !command.writes_set_text(options)) return command.run(options, out, err);
    if (options.encoding) {
        out_encoding = *options.encoding == "utf8" ? platform::TextEncoding::utf8 : platform::TextEncoding::latin1;
    }
    platform::EncodedOutput encoded(out, out_encoding);
    return command.run(options, encoded.stream(), err);
}

}  // namespace teeward::shell
