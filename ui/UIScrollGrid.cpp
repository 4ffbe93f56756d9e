// Scroll grid.
#include "ui/UIScrollGrid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orlek::Tessaly {

int UIScrollGrid::CellCount() const {
    int count = 0;
    if (Engine::Transform* parent = content.Get()) {
        for (Engine::Transform* child : parent->children()) {
            count += child->gameObject()->destroyPending() ? 0 : 1;
        }
    }
    return count;
}

int UIScrollGrid::RowCount() const {
    const int cols = std::max(1, columns);
    return (CellCount() + cols - 1) / cols;
}

void UIScrollGrid::Layout() {
    Engine::Transform* parent = content.Get();
    if (parent == nullptr) {
        return;
    }
    const int cols = std::max(1, columns);
    const int rowsInView = std::max(1, visibleRows);
    firstRow = std::clamp(firstRow, 0, std::max(0, RowCount() - rowsInView));
    const float stepX = cellSize.x + spacing.x;
    const float stepY = cellSize.y + spacing.y;
    // Rows fill the window from its top, however few there are.
    const float top = (static_cast<float>(rowsInView) - 1.0f) * 0.5f * stepY;
    int index = 0;
    for (Engine::Transform* child : parent->children()) {
        Engine::GameObject* cell = child->gameObject();
        if (cell->destroyPending()) {
            continue;
        }
        const int row = index / cols;
        const int column = index % cols;
        ++index;
        const bool inView = row >= firstRow && row < firstRow + rowsInView;
        if (inView) {
            if (auto* box = cell->GetComponent<Engine::RectTransform>()) {
                box->SetAnchoredPosition(
                    {(static_cast<float>(column) - (static_cast<float>(cols) - 1.0f) * 0.5f) *
                         stepX,
                     top - static_cast<float>(row - firstRow) * stepY});
            }
        }
        cell->SetActive(inView);
    }
    if (Engine::GameObject* up = scrollUpButton.Get()) {
        up->SetActive(firstRow > 0);
    }
    if (Engine::GameObject* down = scrollDownButton.Get()) {
        down->SetActive(firstRow + rowsInView < RowCount());
    }
}

void UIScrollGrid::ShowCell(int index) {
    const int row = index / std::max(1, columns);
    const int rowsInView = std::max(1, visibleRows);
    if (row < firstRow) {
        firstRow = row;
    } else if (row >= firstRow + rowsInView) {
        firstRow = row - rowsInView + 1;
    }
    Layout();
}

void UIScrollGrid::ScrollBy(int rows) {
    firstRow += rows;
    Layout();
}

}  // namespace Orlek::Tessaly
