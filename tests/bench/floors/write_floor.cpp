// The floor of writing a folder of pages: the files of one folder written into
// another by the program's own writer of the files a user names
// (platform::write_host_files), and nothing else. With --plain, each file is written
// to a temporary file and renamed over its old one, no more.
//
// usage: teeward_write_floor [--plain] FROM_FOLDER TO_FOLDER
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_file_system.hpp"

namespace {

namespace fs = std::filesystem;
using teeward::platform::NewFile;

[[noreturn]] void die(const std::string& what) {
    std::fprintf(stderr, "teeward_write_floor: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

std::vector<NewFile> read_folder(const fs::path& folder) {
    std::vector<NewFile> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
    }
    return files;
}

void write_plainly(const fs::path& folder, const NewFile& file, unsigned serial) {
    const fs::path target = folder / file.path;
    const fs::path temporary = folder / ("." + file.path + "." + std::to_string(::getpid()) + "-" +
                                         std::to_string(serial) + ".tmp");
    std::ofstream out(temporary, std::ios::binary);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    out.close();
    if (!out) die(temporary.string());
    if (::rename(temporary.c_str(), target.c_str()) != 0) die(target.string());
}

}  // namespace

int main(int argc, char** argv) {
    const bool plain = argc == 4 && std::string_view(argv[1]) == "--plain";
    if (argc != 3 && !plain) {
        std::fprintf(stderr, "usage: teeward_write_floor [--plain] FROM_FOLDER TO_FOLDER\n");
        return 2;
    }
    const std::vector<NewFile> files = read_folder(argv[argc - 2]);
    const fs::path to = argv[argc - 1];
    fs::create_directories(to);
    if (!plain) {
        teeward::platform::write_host_files(to, files);
        return 0;
    }
    unsigned serial = 0;
    for (const NewFile& file : files) write_plainly(to, file, ++serial);
    return 0;
}
