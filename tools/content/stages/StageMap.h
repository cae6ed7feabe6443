#pragma once

// The character map of a stage source: one character for each world unit, 16 to a row and 9 rows to a page.
// assets/README.md lists the characters.

#include "tools/content/build/Yaml.h"

#include <glm/vec2.hpp>

#include <array>

namespace content {

// A column from the left and a row from the bottom, both from 0.
using Cell = glm::ivec2;

inline constexpr Cell Up{0, 1};
inline constexpr Cell Down{0, -1};
inline constexpr Cell Left{-1, 0};
inline constexpr Cell Right{1, 0};
inline constexpr std::array Directions{Up, Right, Down, Left};

// Where a cell's middle is in the world.
inline glm::vec2 Middle(glm::vec2 cell)
{
    return cell + 0.5F;
}

class StageMap {
public:
    static constexpr int Width = 16;
    static constexpr int PageHeight = 9;
    static constexpr int MaxPages = 5;

    explicit StageMap(const Yaml& text);

    int Height() const { return static_cast<int>(rows.size()); }
    bool Contains(Cell cell) const;

    // Whether a cell holds one of these characters. Outside the map is wall.
    bool Is(Cell cell, std::string_view characters) const { return characters.find(At(cell)) != characters.npos; }
    char At(Cell cell) const { return Contains(cell) ? rows[cell.y][cell.x] : '#'; }

    // Row by row from the bottom.
    std::vector<Cell> Cells() const;
    std::vector<Cell> CellsOf(std::string_view characters) const;
    // Fails unless the character is there exactly once.
    Cell Only(char character, std::string_view meaning) const;

    [[noreturn]] void Fail(Cell cell, const std::string& what) const;

private:
    Location source;
    std::vector<std::string> rows;
};

} // namespace content
