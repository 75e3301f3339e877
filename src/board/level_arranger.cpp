/*
 * Margins are reckoned in world pixels, 100 to a world unit. A camera half-height s shows 200 * s
 * of them from bottom to top, and k = s / 9.6 turns a reference pixel into world pixels.
 * GetOrthoSize tries sizes through GetWorldSize, while GetCenterTranslateY repeats the same
 * vertical margins, so the two must change together.
 */
#include "board/level_arranger.h"

namespace board {

RectGap LevelArranger::GetFinalRectGapUIPct() const {
    if (!SafeAreaRect) return RectGapUIPct;
    RectGap gap = RectGapUIPct;
    gap.SetLeft(gap.Left() + SafeAreaRect->minX * SafeAreaRectMult.Left());
    gap.SetRight(gap.Right() + (1 - SafeAreaRect->maxX) * SafeAreaRectMult.Right());
    gap.SetBottom(gap.Bottom() + SafeAreaRect->minY * SafeAreaRectMult.Bottom());
    gap.SetTop(gap.Top() + (1 - SafeAreaRect->maxY) * SafeAreaRectMult.Top());
    return gap;
}

float LevelArranger::GetRectGapUIPxBottom() const {
    return RectGapUIPx.Bottom() + (BannerCanvasHeight ? BannerCanvasHeight() : 0.f);
}

void LevelArranger::GetWorldSize(float s, float& width, float& height) const {
    const float H = ReferenceHeight, m = H / 200, k = s / m, q = AspectRatio;
    const RectGap P = GetFinalRectGapUIPct();
    width = (200 * q * s - RectGapWorldPx.Left() - RectGapWorldPx.Right() -
             k * (RectGapUIPx.Left() + RectGapUIPx.Right()) - k * H * q * (P.Left() + P.Right())) /
            100;
    height = (200 * s - RectGapWorldPx.Top() - RectGapWorldPx.Bottom() -
              k * (RectGapUIPx.Top() + GetRectGapUIPxBottom()) - k * H * (P.Top() + P.Bottom())) /
             100;
}

// Returns the first size that fits both ways. If none does, the value that ended the loop comes
// back and the board may overrun the free area.
float LevelArranger::GetOrthoSize(float boardWidth, float boardHeight) const {
    float s = MinOrthoSize;
    for (; s < MaxOrthoSize; s += OrthoStep) {
        float w = 0, h = 0;
        GetWorldSize(s, w, h);
        if (w >= boardWidth && h >= boardHeight) return s;
    }
    return s;
}

// Both edges are measured up from the screen's bottom. With s = 9.6 and only a 200 pixel top
// margin they are 0 and 1720, so the result is 9.6 - 8.6 = 1.
float LevelArranger::GetCenterTranslateY(float s) const {
    const float H = ReferenceHeight, k = s / (H / 200);
    const RectGap P = GetFinalRectGapUIPct();
    const float lower = RectGapWorldPx.Bottom() + k * GetRectGapUIPxBottom() + k * H * P.Bottom();
    const float upper = 200 * s - RectGapWorldPx.Top() - k * RectGapUIPx.Top() - k * H * P.Top();
    return s - ((lower + upper) / 2) / 100;
}

}  // namespace board
