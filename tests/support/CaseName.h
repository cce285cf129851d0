// CaseName: the name GoogleTest shows for one row of a table of cases, made from the row's
// own description in mName ("a gap is skipped" becomes "agapisskipped").
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* c = info.param.mName; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}
