/*
 * Gives concrete component types dense numbers and keeps the remembered answers of As, indexed by
 * requested type and then by concrete type.
 */
#include "platform/engine/detail/ComponentTypes.h"

#include <atomic>

namespace Platform::Engine::detail {
namespace {

// Rows are numbered once per process, by whichever world asks first.
constinit std::atomic<std::size_t> nextRow{0};

}  // namespace

std::size_t ComponentTypes::NextRow() { return nextRow.fetch_add(1, std::memory_order_relaxed); }

void ComponentTypes::Number(Component& component) {
    const auto [at, added] = numbers_.try_emplace(std::type_index(typeid(component)),
                                                  static_cast<std::uint32_t>(numbers_.size()));
    component.typeNumber_ = at->second;
}

void ComponentTypes::Remember(std::size_t row, std::uint32_t type, bool matches) {
    // Row numbers are shared by the process, so a world may meet row 7 while holding two rows;
    // those between stay empty and read as not yet asked.
    if (row >= answers_.size()) answers_.resize(row + 1);
    std::vector<Answer>& answers = answers_[row];
    if (type >= answers.size()) answers.resize(numbers_.size() > type ? numbers_.size() : type + 1, Answer::Unknown);
    answers[type] = matches ? Answer::Yes : Answer::No;
}

}  // namespace Platform::Engine::detail
