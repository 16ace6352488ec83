// Load and save of the largest set the tables allow (511 players x 31 games, every
// game stored), in memory and on the disk of this machine.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../support/memory_file_system.hpp"
#include "../support/temp_folder.hpp"
#include "largest_set.hpp"
#include "database/data_files.hpp"
#include "platform/host_file_system.hpp"

namespace {

using namespace teeward;
using bench::largest_set;

void save(platform::FileSystem& fs, const database::ScoreDatabase& db) { database::save_data_file_set(fs, db); }

void load(platform::FileSystem& fs, database::ScoreDatabase& db) {
    database::load_name_file(fs, db);
    database::load_score_file(fs, db);
    database::load_day_file(fs, db);
}

// Builds all three texts again just to add up their lengths, which is costly for a large set, so
// both callers do it after their timed loop.
std::int64_t set_bytes(const database::ScoreDatabase& db) {
    return static_cast<std::int64_t>(database::name_file_text(db).size() +
                                     database::score_file_text(db).size() +
                                     database::day_file_text(db).size());
}

void run_save(benchmark::State& state, platform::FileSystem& fs, const std::string& base) {
    // Built before the loop, because only the passes of the loop are timed.
    const database::ScoreDatabase db = largest_set(base);
    for (auto _ : state) save(fs, db);
    // The count is the total over all passes: 10 passes over a set of 1,000 bytes give 10,000,
    // which the library turns into a rate.
    state.SetBytesProcessed(state.iterations() * set_bytes(db));
}

void run_load(benchmark::State& state, platform::FileSystem& fs, const std::string& base) {
    const database::ScoreDatabase written = largest_set(base);
    // One untimed save puts the files in place that every pass of the loop then reads.
    save(fs, written);
    for (auto _ : state) {
        // A fresh database for each pass keeps one load from building on the last. Its
        // construction and destruction fall inside the loop, so they count in the measured time.
        database::ScoreDatabase db;
        db.base_path = base;
        db.today_date = written.today_date;
        load(fs, db);
        // Uses a result of the load, so that the compiler cannot drop the work as unused.
        benchmark::DoNotOptimize(db.highest_player);
    }
    state.SetBytesProcessed(state.iterations() * set_bytes(written));
}

void save_in_memory(benchmark::State& state) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    run_save(state, fs, "\\TEEWRD\\GOLF");
}

void load_in_memory(benchmark::State& state) {
    testing::MemoryFileSystem fs;
    fs.make_directory("\\TEEWRD");
    run_load(state, fs, "\\TEEWRD\\GOLF");
}

void save_on_disk(benchmark::State& state) {
    // Declared before the file system and so destroyed after it: the folder object outlives
    // everything that works in it.
    const testing::TempFolder folder;
    const auto fs = platform::make_host_file_system();
    run_save(state, *fs, (folder.path() / "GOLF").string());
}

void load_on_disk(benchmark::State& state) {
    const testing::TempFolder folder;
    const auto fs = platform::make_host_file_system();
    run_load(state, *fs, (folder.path() / "GOLF").string());
}

void score_file_text(benchmark::State& state) {
    const database::ScoreDatabase db = largest_set("\\TEEWRD\\GOLF");
    // Only the building of the text is timed here, with no file system involved. The qualified
    // name is needed because this benchmark has the same name as the function it measures.
    for (auto _ : state) benchmark::DoNotOptimize(database::score_file_text(db));
}

}  // namespace

BENCHMARK(save_in_memory)->Unit(benchmark::kMillisecond);
BENCHMARK(load_in_memory)->Unit(benchmark::kMillisecond);
BENCHMARK(save_on_disk)->Unit(benchmark::kMillisecond);
BENCHMARK(load_on_disk)->Unit(benchmark::kMillisecond);
BENCHMARK(score_file_text)->Unit(benchmark::kMillisecond);
