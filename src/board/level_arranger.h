#pragma once
// Fits the board into the free part of the screen between the interface's
// margins: the camera half-height that makes it fit, and the camera offset
// that centres it in the free band.
#include <functional>
#include <optional>

namespace board {

/// Four margins: left, right, top, bottom.
class RectGap {
public:
    RectGap() = default;
    RectGap(float left, float right, float top, float bottom)
        : _left(left), _right(right), _top(top), _bottom(bottom) {}
    float Left() const { return _left; }
    float Right() const { return _right; }
    float Top() const { return _top; }
    float Bottom() const { return _bottom; }
    void SetLeft(float v) { _left = v; }
    void SetRight(float v) { _right = v; }
    void SetTop(float v) { _top = v; }
    void SetBottom(float v) { _bottom = v; }

private:
    float _left = 0, _right = 0, _top = 0, _bottom = 0;
};

/// The safe area as anchors of the reference canvas (0..1).
struct SafeAreaAnchors {
    float minX = 0, minY = 0, maxX = 1, maxY = 1;
};

class LevelArranger {
public:
    static constexpr float ReferenceHeight = 1920;

    float MinOrthoSize = 7.5f, MaxOrthoSize = 12, OrthoStep = 0.1f;
    RectGap RectGapWorldPx;  ///< world pixels (100 to a world unit)
    RectGap RectGapUIPx;     ///< pixels of the 1080 x 1920 reference canvas
    RectGap RectGapUIPct;    ///< fractions of the reference canvas
    std::optional<SafeAreaAnchors> SafeAreaRect;
    RectGap SafeAreaRectMult{0, 0, 1, 0};
    /// Screen width / height; set by the scene (portrait phones are about 0.56).
    float AspectRatio = 1080.f / 1920.f;
    /// The banner's height in reference pixels while one is shown, else 0.
    std::function<float()> BannerCanvasHeight;

    float GetOrthoSize(float boardWidth, float boardHeight) const;
    /// Free width and height in world units at a camera half-height.
    void GetWorldSize(float orthoSize, float& width, float& height) const;
    float GetCenterTranslateY(float orthoSize) const;
    RectGap GetFinalRectGapUIPct() const;
    float GetRectGapUIPxBottom() const;
    float GetAspectRatio() const { return AspectRatio; }
};

}  // namespace board
