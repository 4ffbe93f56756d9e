// A grid of cells that shows a window of rows and scrolls by whole rows, so that nothing is
// drawn outside the window (the renderer has no clipping).
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace Orlek::Tessaly {

/// Lays out the children of `content` row by row; only the rows in view are active.
class UIScrollGrid : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> content;  ///< the cells' parent
    int columns = 3;
    int visibleRows = 4;
    Engine::Vector2 cellSize{260.0f, 300.0f};
    Engine::Vector2 spacing{20.0f, 20.0f};
    Engine::Ref<Engine::GameObject> scrollUpButton;    ///< shown while rows lie above
    Engine::Ref<Engine::GameObject> scrollDownButton;  ///< shown while rows lie below

    /// Places the cells (children about to be destroyed are skipped) and shows the rows in view.
    void Layout();
    /// Scrolls so that the cell at `index` is in view.
    void ShowCell(int index);
    /// Scrolls by `rows` (negative: up), within the list.
    void ScrollBy(int rows);
    int FirstRow() const { return firstRow; }
    int RowCount() const;

private:
    int CellCount() const;
    int firstRow = 0;
};

}  // namespace Orlek::Tessaly
