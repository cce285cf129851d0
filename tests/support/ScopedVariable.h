// ScopedVariable: sets or clears one environment variable for the life of the object
// and puts the old value back afterwards, so a test's environment never leaks.
#pragma once

#include <string>

class ScopedVariable
{
public:
    // A null value clears the variable.
    ScopedVariable(const char* name, const char* value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string mName;
    std::string mOld;
    bool mHadOld = false;
};
