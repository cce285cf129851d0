// A private folder under /tmp for a test's files, removed with everything in it when the
// test ends; tests never touch the real home folder.
#pragma once

#include <string>
#include <vector>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    // The folder's path joined with a relative name.
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

    // Writes `bytes` as the file `name` below the folder (made with its parent folders).
    void WriteFile(const std::string& name, const std::string& bytes) const;
    // The whole content of the file `name` below the folder; empty when it is missing.
    std::string ReadFile(const std::string& name) const;
    // Makes the folder `name` below this one, with its parents.
    void MakeFolder(const std::string& name) const;
    // The names in the folder `name` below this one, sorted; empty when it is missing.
    std::vector<std::string> Entries(const std::string& name) const;

private:
    std::string mPath;
};

// Makes the folder the working directory while it lives, as the game's resource folder
// is; the old working directory comes back afterwards.
class WorkingDirectory
{
public:
    explicit WorkingDirectory(const std::string& path);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string mOld;
};
