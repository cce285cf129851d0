// The console log: diagnostic lines on standard error, from the session's first line to
// its last. The player never sees them; they tell a developer what went wrong.
#pragma once

#include <cstdarg>
#include <string>

// Formats with the C library's printf rules, whatever the length of the result. The console
// and the key-value store format this way; everything else uses the framework's Sprintf.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VFormatC(const char* format, va_list args);

class Console
{
public:
    // Writes the session's opening line.
    Console();
    // Writes the session's closing line.
    virtual ~Console();

    // Formats with the C library's printf rules and writes the text and a line end to
    // standard error in one write, so lines of the two threads never mix.
    void Out(const char* format, ...) __attribute__((format(printf, 2, 3)));
};

// The one console; built before every other global service and destroyed after them.
extern Console gOut;

// Stands in for a desktop message box: writes "MSGBOX: " and the text to standard error
// and shows nothing. The owner, caption and type are ignored; the result is always -1.
int MessageBox(void* owner, const char* text, const char* caption, unsigned int type);
