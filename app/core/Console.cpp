// The console log and the message box that writes into it.
#include "core/Console.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kBeginLine = "*** Begin Moltarken Session ***";
constexpr const char* kEndLine = "*** End Moltarken Session ***";

// One write(2) per line: standard error is unbuffered, and a line written in pieces
// could be split by a line of the other thread.
void WriteLine(std::string line)
{
    line += '\n';
    const char* data = line.data();
    std::size_t left = line.size();
    while (left > 0)
    {
        ssize_t written = write(STDERR_FILENO, data, left);
        if (written <= 0)
            return;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
}

} // namespace

Console::Console()
{
    WriteLine(kBeginLine);
}

Console::~Console()
{
    WriteLine(kEndLine);
}

std::string VFormatC(const char* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    int length = vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        vsnprintf(&text[0], text.size() + 1, format, args);
    return text;
}

std::string FormatC(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = VFormatC(format, args);
    va_end(args);
    return text;
}

void Console::Out(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = VFormatC(format, args);
    va_end(args);
    WriteLine(std::move(text));
}

int MessageBox(void*, const char* text, const char*, unsigned int)
{
    WriteLine(std::string("MSGBOX: ") + (text ? text : ""));
    return -1;
}
