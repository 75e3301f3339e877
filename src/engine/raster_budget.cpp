#include "engine/raster_budget.h"

#include "engine/app.h"

namespace engine::raster_budget {

namespace {

double g_budgetMs = 0;  // 0: no budget open
double g_spentMs = 0;

void Reset() { g_budgetMs = g_spentMs = 0; }
const app::ResetHook reset(&Reset);

}  // namespace

void Open(double ms) {
    g_budgetMs = ms;
    g_spentMs = 0;
}

void Close() { g_budgetMs = 0; }

bool Allows() { return g_budgetMs <= 0 || g_spentMs < g_budgetMs; }

void Spend(double ms) { g_spentMs += ms; }

}  // namespace engine::raster_budget
