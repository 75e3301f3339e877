/*
 * Tracks one frame's picture-making time in globals that `Open` starts afresh and `Spend` adds to.
 */
#include "engine/raster_budget.h"

#include "engine/app.h"

namespace engine::raster_budget {

namespace {

double g_budgetMs = 0;  // 0: no budget open
double g_spentMs = 0;
bool g_hidden = false;

void Reset() {
    g_budgetMs = g_spentMs = 0;
    g_hidden = false;
}
const app::ResetHook reset(&Reset);

}  // namespace

void Open(double ms, bool hidden) {
    g_budgetMs = ms;
    g_spentMs = 0;
    g_hidden = hidden;
}

void Close() {
    g_budgetMs = 0;
    g_hidden = false;
}

// Checked before a picture is made, so the last may overrun: with 3.9 of 4 ms spent, another is
// still allowed.
bool Allows() { return g_budgetMs <= 0 || g_spentMs < g_budgetMs; }

bool Waits() { return g_hidden && !Allows(); }

bool Hidden() { return g_hidden && g_budgetMs > 0; }

void Spend(double ms) { g_spentMs += ms; }

}  // namespace engine::raster_budget
