// main.cpp: sndgen <resource folder> — writes the game's sound effects, music module and
// jukebox into the folder.
#include <cstdio>
#include <exception>

#include "Generator.h"

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
        return 2;
    }
    try
    {
        GenerateResources(argv[1]);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "sndgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
