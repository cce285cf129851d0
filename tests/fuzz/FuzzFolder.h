// FuzzFolder: the folder of the fuzz targets whose readers take resource names, which the
// game resolves from its working folder. It lives for the whole fuzzing process, holds an
// application object in its loading state (textures are only queued, so no window is
// needed) and is the working folder only while an input is read, so that the fuzzer's own
// file names keep meaning what they meant where it was started.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "TempFolder.h"

class App;

class FuzzFolder
{
public:
    // The one folder of this process, made on first use.
    static FuzzFolder& Get();

    // Makes the folder the working folder until the result goes.
    WorkingDirectory Enter() const { return WorkingDirectory(mFolder.Path()); }
    // The path of the file `name` below the folder.
    std::string operator/(const std::string& name) const { return mFolder / name; }
    // Writes the input as the file `name` below the folder.
    void Write(const std::string& name, const uint8_t* data, size_t size) const;
    void Write(const std::string& name, const std::string& bytes) const;

private:
    FuzzFolder();
    ~FuzzFolder();

    TempFolder mFolder;
    std::unique_ptr<App> mApp;
};
