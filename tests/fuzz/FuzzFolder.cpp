// FuzzFolder: the fuzz targets' working folder and loading application object.
#include "FuzzFolder.h"

#include "shell/App.h"

FuzzFolder& FuzzFolder::Get()
{
    // Built on first call and kept until the process exits, so each target shares one App.
    static FuzzFolder folder;
    return folder;
}

FuzzFolder::FuzzFolder() : mApp(std::make_unique<App>())
{
    mApp->mLoading = true;
}

FuzzFolder::~FuzzFolder()
{
    mApp->mLoading = false;
}

void FuzzFolder::Write(const std::string& name, const uint8_t* data, size_t size) const
{
    // The given size is used, so NUL bytes in the input are written too.
    Write(name, std::string(reinterpret_cast<const char*>(data), size));
}

void FuzzFolder::Write(const std::string& name, const std::string& bytes) const
{
    mFolder.WriteFile(name, bytes);
}
