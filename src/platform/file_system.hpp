#pragma once
// The file system as the program sees it: paths are the program's own texts with
// "\" as separator (for example \TEEWRD\GOLF.SCR). Every failure throws IoError
// with the program's error code. Only implementations of this interface touch the
// host file system.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace teeward::platform {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The whole content of an existing file (found whatever the case of its name).
    virtual std::string read_file(std::string_view path) = 0;
    // Replaces the file with these bytes, all or nothing: a failure leaves the old
    // file as it was.
    virtual void write_file(std::string_view path, std::string_view bytes) = 0;
    // The size of the file, creating it empty when it is missing.
    virtual std::uintmax_t size_creating(std::string_view path) = 0;
    virtual bool exists(std::string_view path) = 0;
    virtual bool is_directory(std::string_view path) = 0;
    virtual void make_directory(std::string_view path) = 0;  // fails when it exists
    virtual void remove_file(std::string_view path) = 0;
    virtual void rename_file(std::string_view from, std::string_view to) = 0;
    // The names (without directory) of the files matching a pattern such as
    // "\TEEWRD\*.SCR", sorted by name.
    virtual std::vector<std::string> list(std::string_view pattern) = 0;
};

}  // namespace teeward::platform
