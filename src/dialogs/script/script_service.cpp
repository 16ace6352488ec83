/*
 * Wires the scripted service together: one ScriptScreen supplies the user's actions and lends its
 * transcript to the observer.
 */
#include "dialogs/script/script_service.hpp"

#include "dialogs/script/script_screen.hpp"
#include "dialogs/script/transcript_observer.hpp"

namespace teeward::dialogs {

std::unique_ptr<DialogService> make_script_service(platform::FileSystem& fs, std::istream& script,
                                                   std::ostream& transcript) {
    auto screen = std::make_unique<ScriptScreen>(script, transcript);
    // Made before the screen is moved from; the move hands over the pointer, not the object.
    auto observer = std::make_unique<TranscriptObserver>(screen->transcript(), *screen);
    return std::make_unique<DialogService>(std::move(screen), fs, std::move(observer));
}

}  // namespace teeward::dialogs
