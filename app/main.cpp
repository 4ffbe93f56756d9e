// Entry point of the game: parse the command line, then run.
#include <iostream>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto options =
        Orlek::Tessaly::ParseCommandLine(argc, argv, std::cout, std::cerr, exitCode);
    if (!options) {
        return exitCode;
    }
    return Orlek::Tessaly::RunGame(*options, std::cout, std::cerr);
}
