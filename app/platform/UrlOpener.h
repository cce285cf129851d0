// UrlOpener: hands a web address to the desktop's opener program (xdg-open), which shows
// it in the user's browser. The address is the program's one argument and no shell ever
// reads it, so no character in it can run a command. Tests give it a program of their own.
#pragma once

#include <string>

class UrlOpener
{
public:
    static constexpr const char* kDesktopOpener = "xdg-open";

    explicit UrlOpener(std::string program = kDesktopOpener);
    virtual ~UrlOpener() = default;

    // Starts the program with the address as its only argument and does not wait for it;
    // false when there is no address or the program could not be started.
    virtual bool Open(const char* url);

    // Found on the PATH unless it holds a '/'.
    std::string mProgram;
};
