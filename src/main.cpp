/*
 * Hands the command line and the standard streams to Torvane::runGame.
 */
#include "platform/app/runGame.h"

#include <iostream>

int main(int argc, char** argv)
{
    return Torvane::runGame(argc, argv, std::cout, std::cerr);
}
