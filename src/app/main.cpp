// casebook: the game in a window.
#include "app/options.h"
#include "app/startup.h"
#include "engine/app.h"

int main(int argc, char** argv) {
    casebook::Options options;
    // An optional that holds 0 still counts as set, so --help ends the program here with success.
    if (auto code = casebook::ParseOptions(argc, argv, false, options)) return *code;
    casebook::Game game;
    if (auto code = game.Start(options, false)) return *code;
    return game.GetApp().Run();
}
