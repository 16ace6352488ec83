#pragma once
// Replacing several files of one folder as one unit, the way of a hot journal:
//
// 1. every new content is written to a temporary file beside its file and flushed;
// 2. a commit record naming the renames is written the same way, renamed into place
//    and the folder flushed: that rename is the commit point;
// 3. the temporary files are renamed over the files and the folder flushed;
// 4. the record is removed and the folder flushed.
//
// A failure before the commit point removes what was written, so the old files stay;
// after it the record stays, and recovery finishes the renames (rolls forward), each
// file once: one whose temporary file is gone and which holds the new content was
// renamed already. The file systems provide the steps; the order is kept here, once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.hpp"

namespace teeward::platform {

// The steps of a commit as one file system makes them, on program paths. Each
// throws IoError on failure.
class CommitSteps {
public:
    virtual ~CommitSteps() = default;
    // A new hidden file beside path, of the temporary pattern, holding these bytes
    // on the disk; its path. A failure leaves nothing behind. Refused, as a
    // replacement of path would be, when path may not be replaced.
    virtual std::string write_temporary(std::string_view path, std::string_view bytes) = 0;
    // Renames from over to; durable once the folder is flushed.
    virtual void move(std::string_view from, std::string_view to) = 0;
    // The entries of the folder of path reach the disk.
    virtual void sync_folder(std::string_view path) = 0;
    virtual void remove(std::string_view path) = 0;
    // The content of a file, or nothing when it (or its folder) does not exist.
    virtual std::optional<std::string> read_if_exists(std::string_view path) = 0;
    // The names beginning with "." of the files in the folder of path; none when
    // the folder does not exist.
    virtual std::vector<std::string> hidden_names(std::string_view path) = 0;
};

// Replaces the files, which lie in the folder of base_path, as one unit; the record
// is named from base_path. An interrupted commit of the same base path is finished
// first, since its record would be replaced.
void commit_files(CommitSteps& steps, std::string_view base_path, const std::vector<NewFile>& files);

// Finishes the commit of base_path that a crash interrupted, if any, then removes the
// set's left-over temporary files (of its files and of its record). Only for the
// program that holds the set: no other program saves it then, so every one is left
// over, whichever process or computer wrote it. Another set's files in the folder
// wait for that set's holder. A record that is damaged, or whose files can be
// neither all new nor all old, is refused with the damaged-file code and left as it is.
void recover_files(CommitSteps& steps, std::string_view base_path);

// The new content that the interrupted commit of base_path holds for path and that
// recover_files would put in place, changing nothing; nothing when path is to stay
// as it is. Refuses what recover_files refuses.
std::optional<std::string> pending_content(CommitSteps& steps, std::string_view base_path, std::string_view path);

}  // namespace teeward::platform
