#pragma once
// Saving as the Parts of the program ask for it; the implementation adds the
// please-wait notice and the error recovery around the plain file operations.
namespace teeward::database {

class Storage {
public:
    virtual ~Storage() = default;
    virtual void save_data_file_set() = 0;        // name, score and day files
    virtual void save_score_and_day_files() = 0;  // shows "Saving data to disk."
};

}  // namespace teeward::database
