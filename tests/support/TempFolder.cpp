// The temporary folder and working-directory helpers of the tests.
#include "TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X's in place with a unique name and creates the folder, readable by
    // its owner only.
    std::string pattern = (fs::temp_directory_path() / "zubtest.XXXXXX").string();
    if (!mkdtemp(&pattern[0]))
        throw std::runtime_error("mkdtemp failed");
    mPath = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // Errors are dropped, because a destructor must not throw.
    fs::remove_all(mPath, ignored);
}

void TempFolder::WriteFile(const std::string& name, const std::string& bytes) const
{
    fs::path path = fs::path(mPath) / name;
    // Missing parent folders are made first; trunc replaces any existing file of that name.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::ReadFile(const std::string& name) const
{
    std::ifstream in(fs::path(mPath) / name, std::ios::binary);
    // A missing file leaves the stream failed, so the result is an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void TempFolder::MakeFolder(const std::string& name) const
{
    fs::create_directories(fs::path(mPath) / name);
}

std::vector<std::string> TempFolder::Entries(const std::string& name) const
{
    std::vector<std::string> names;
    std::error_code error;
    // The error_code form turns a missing folder into an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(mPath) / name, error))
        names.push_back(entry.path().filename().string());
    // Sorted because the directory iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

WorkingDirectory::WorkingDirectory(const std::string& path)
{
    // The old directory is saved before the change; current_path throws when the new path cannot
    // be entered.
    mOld = fs::current_path().string();
    fs::current_path(path);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    // Errors are dropped here, because a destructor must not throw.
    fs::current_path(mOld, ignored);
}
