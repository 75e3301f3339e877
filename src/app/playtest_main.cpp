// playtest: the game headless on a virtual clock, driven by a script.
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "app/playtest.h"
#include "app/startup.h"
#include "engine/app.h"

// Hands one started game to one driver, whose script comes from the file named in the options, or
// from standard input when none is named. A code from parsing or starting ends the program before
// a driver exists.
int main(int argc, char** argv) {
    casebook::Options options;
    if (auto code = casebook::ParseOptions(argc, argv, true, options)) return *code;
    casebook::Game game;
    if (auto code = game.Start(options, true)) return *code;
    casebook::Playtest driver(game.GetApp(), stdout);
    if (options.script.empty()) return driver.RunScript(std::cin);
    std::ifstream script(options.script);
    if (!script) {
        std::fprintf(stderr, "playtest: cannot read %s\n", options.script.c_str());
        return 1;
    }
    return driver.RunScript(script);
}
