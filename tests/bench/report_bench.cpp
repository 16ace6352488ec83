// The report pages and the low-score recompute over the largest set, in memory:
// the work of `teeward report` and of leaving the file modification menu without
// the files and the process start.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <numeric>
#include <string_view>
#include <vector>

#include "largest_set.hpp"
#include "maintenance/low_score_recompute.hpp"
#include "reports/player_block.hpp"
#include "reports/printed_run.hpp"

namespace {

using namespace teeward;

std::vector<std::int16_t> every_slot(const database::ScoreDatabase& db) {
    std::vector<std::int16_t> slots(static_cast<std::size_t>(db.highest_player));
    std::iota(slots.begin(), slots.end(), std::int16_t{1});
    return slots;
}

void report_pages(benchmark::State& state, bool short_form) {
    const database::ScoreDatabase db = bench::largest_set("\\TEEWRD\\GOLF");
    const auto slots = every_slot(db);
    for (auto _ : state) benchmark::DoNotOptimize(reports::printed_run(db, slots, short_form));
}

void report_long_form(benchmark::State& state) { report_pages(state, false); }
void report_short_form(benchmark::State& state) { report_pages(state, true); }

// The same pages handed on a piece at a time, as teeward report writes them.
void report_long_form_in_pieces(benchmark::State& state) {
    const database::ScoreDatabase db = bench::largest_set("\\TEEWRD\\GOLF");
    const auto slots = every_slot(db);
    for (auto _ : state) {
        std::size_t bytes = 0;
        reports::write_printed_run(db, slots, false, [&](std::string_view piece) { bytes += piece.size(); });
        benchmark::DoNotOptimize(bytes);
    }
}

// The figures of every player's block without the pages: the handicap engine's
// share of the report.
void report_figures(benchmark::State& state) {
    const database::ScoreDatabase db = bench::largest_set("\\TEEWRD\\GOLF");
    for (auto _ : state) {
        for (int slot = 1; slot <= db.highest_player; ++slot) benchmark::DoNotOptimize(reports::player_block(db, slot));
    }
}

void recompute_low_records(benchmark::State& state) {
    database::ScoreDatabase db = bench::largest_set("\\TEEWRD\\GOLF");
    for (auto _ : state) {
        maintenance::recompute_low_records(db);
        benchmark::DoNotOptimize(db.season_net);
    }
}

}  // namespace

BENCHMARK(report_long_form)->Unit(benchmark::kMillisecond);
BENCHMARK(report_long_form_in_pieces)->Unit(benchmark::kMillisecond);
BENCHMARK(report_short_form)->Unit(benchmark::kMillisecond);
BENCHMARK(report_figures)->Unit(benchmark::kMillisecond);
BENCHMARK(recompute_low_records)->Unit(benchmark::kMillisecond);
