#pragma once

#include <cstdint>
#include <vector>

namespace Game {

class Cell;

// The board's cells by [column, row], empty places allowed (nullptr). The cells are pooled scene
// components that live as long as the board.
class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(std::int32_t width, std::int32_t height)
        : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height),
          cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), nullptr) {}

    std::int32_t Width() const { return width_; }    // columns
    std::int32_t Height() const { return height_; }  // rows
    bool Contains(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The cell at the place, nullptr when empty or outside the grid.
    Cell* At(std::int32_t x, std::int32_t y) const { return Contains(x, y) ? cells_[Index(x, y)] : nullptr; }
    void Set(std::int32_t x, std::int32_t y, Cell* cell) {
        if (Contains(x, y)) cells_[Index(x, y)] = cell;
    }
    // Calls f(cell) for every cell, column by column and row by row within a column.
    template <class F>
    void ForEach(F&& f) const {
        for (Cell* cell : cells_) {
            if (cell != nullptr) f(*cell);
        }
    }
    bool Empty() const { return cells_.empty(); }

private:
    // Column-major, so that walking the storage is the grid order.
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(y);
    }

    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<Cell*> cells_;
};

}  // namespace Game
