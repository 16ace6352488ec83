#include "reports/report_order.hpp"

#include <utility>

namespace teeward::reports {
namespace {

unsigned char capital(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 'a' && code <= 'z' ? static_cast<unsigned char>(code - 'a' + 'A') : code;
}

// The last position the order table has, for a highest player number a damaged
// name file could put beyond it.
int within(const std::vector<std::int16_t>& order, int last) {
    const int top = static_cast<int>(order.size()) - 1;
    return last < top ? last : top;
}

}  // namespace

void number_positions(std::vector<std::int16_t>& order, int first, int last) {
    for (int i = first; i <= within(order, last); ++i) order[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
}

std::span<const std::int16_t> run_positions(const std::vector<std::int16_t>& order, int first, int last) {
    const int end = within(order, last) + 1;
    if (first < 1 || end <= first) return {};
    return std::span<const std::int16_t>(order).subspan(static_cast<std::size_t>(first),
                                                        static_cast<std::size_t>(end - first));
}

bool name_greater(std::string_view a, std::string_view b) {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        if (capital(a[i]) != capital(b[i])) return capital(a[i]) > capital(b[i]);
    }
    return a.size() > b.size();
}

void sort_by_name(const database::ScoreDatabase& db, std::vector<std::int16_t>& order, int last) {
    // The name at a position is always that of its player: names move with the order.
    const auto name_at = [&](int position) -> const std::string& {
        return db.name(order[static_cast<std::size_t>(position)]);
    };
    last = within(order, last);
    for (int gap = last / 2; gap > 0; gap /= 2) {
        for (int i = 1; i <= last - gap; ++i) {
            for (int j = i; name_greater(name_at(j), name_at(j + gap)); j -= gap) {
                std::swap(order[static_cast<std::size_t>(j)], order[static_cast<std::size_t>(j + gap)]);
                if (j - gap < 1) break;
            }
        }
    }
}

}  // namespace teeward::reports
