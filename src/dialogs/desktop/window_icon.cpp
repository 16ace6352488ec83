/*
 * Looks for the icon relative to the running executable and makes the first one found the default
 * for the program's windows.
 */
#include "dialogs/desktop/window_icon.hpp"

#include <filesystem>

#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Window.H>

namespace teeward::dialogs::desktop {

void use_program_icon(const char* program) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) executable = program ? program : "";
    // Drops the file name and its folder: /usr/bin/teeward gives /usr, so the first candidate lies
    // under /usr/share/icons.
    const fs::path prefix = executable.parent_path().parent_path();
    for (const fs::path& icon : {prefix / "share/icons/hicolor/64x64/apps/teeward.png",
                                 prefix / "share/teeward.png"}) {
        if (!fs::is_regular_file(icon, error)) continue;
        Fl_PNG_Image image(icon.c_str());
        if (image.fail() == 0) Fl_Window::default_icon(&image);  // the toolkit keeps a copy
        return;
    }
}

}  // namespace teeward::dialogs::desktop
