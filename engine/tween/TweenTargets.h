// What fade and fill tweens drive: small interfaces that widgets implement.
#pragma once

namespace Orlek::Engine {

/// Something with an alpha (0 transparent .. 1 opaque).
class IFadeTarget {
public:
    virtual ~IFadeTarget() = default;
    /// The current alpha.
    virtual float GetAlpha() const = 0;
    /// Sets the alpha.
    virtual void SetAlpha(float alpha) = 0;
};

/// Something with a fill amount (0 .. 1), like a radial or bar image.
class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    /// The current fill amount.
    virtual float GetFill() const = 0;
    /// Sets the fill amount.
    virtual void SetFill(float fill) = 0;
};

}  // namespace Orlek::Engine
