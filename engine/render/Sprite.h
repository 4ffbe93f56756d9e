// A picture from an SVG or PNG file: its native size and pivot. Pixels are made by the renderer.
#pragma once

#include <memory>
#include <string>

namespace Orlek::Engine {

/// An art file with its native size; rasterised by the renderer at the size it is drawn.
class Sprite {
public:
    /// Reads the native size of an SVG or PNG file (path absolute or under the content folder).
    /// Returns null when it cannot be used, with a message naming the file in `error` (or on
    /// stderr when no `error` is given).
    static std::shared_ptr<Sprite> Load(const std::string& path, std::string* error = nullptr);
    /// A sprite of a given native size (e.g. for tests or generated pictures).
    static std::shared_ptr<Sprite> Create(std::string path, float width, float height);

    const std::string& path() const { return path_; }
    float width() const { return width_; }    ///< native width in design pixels
    float height() const { return height_; }  ///< native height in design pixels
    float pivotX() const { return pivotX_; }  ///< pivot as a fraction of width from the left
    float pivotY() const { return pivotY_; }  ///< pivot as a fraction of height from the bottom
    /// Sets the pivot (fractions; 0.5, 0.5 is the centre, 0.5, 0 the bottom centre).
    void SetPivot(float x, float y) {
        pivotX_ = x;
        pivotY_ = y;
    }
    /// Design pixels per world unit when drawn by a SpriteRenderer.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu; }

private:
    std::string path_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    float pivotX_ = 0.5f;
    float pivotY_ = 0.5f;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace Orlek::Engine
