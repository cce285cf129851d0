// File names and the file system: resource names to paths, existence tests, folders,
// redirect-path joining, and the one writer through which every whole file is saved.
#pragma once

#include <cstddef>

// Longest path RelativePath builds (its output array must hold this many bytes).
constexpr int kMaxPathLength = 512;

// Turns a resource name ("levels\popdarts.dat", "Textures\zubrun.png") into the path to
// open: '\' becomes '/', and a relative name is matched against the folders below the
// working directory without regard to letter case, preferring an exact match. Absolute
// paths come back unchanged. The result lives in a buffer of the
// calling thread until its next call; when nothing changes it is the argument itself.
const char* ClassifyFile(const char* path);

// True when ClassifyFile(path) names something that exists.
bool DoesFileExist(const char* path);

// True when the picture `name` exists as .cached, .png, .gif or .jpg, or its "_alpha"
// mask does (names are looked up in lower case, as the pictures are generated).
bool DoesImageExist(const char* name);

// Creates the folder before every '/' of the path (the whole path when it has none);
// folders that exist already are fine, failures are ignored.
void MakeDirectory(const char* path);

// Creates one folder with the permission bits 0775; returns the system's result.
int mkdir(const char* path);

// Removes a folder and everything in it. The root (however it is written), a path ending
// in "." or "..", and the home folder or any folder that holds it are refused; symbolic
// links are removed as links and never followed, so nothing outside the folder can be
// deleted through one.
void DeleteDirectory(const char* path);

// Joins a base folder and the relative path of an image redirect file into `out`
// (kMaxPathLength bytes): ".." removes a component, every name is followed by '\'.
void RelativePath(const char* base, const char* relative, char* out);

// The size of an open file, or -1 (with a message) when it cannot be told.
int filelength(int fd);

// Replaces the file at `path` with `size` bytes as a whole: the bytes go to a temporary
// file beside it, which is flushed to disk and then renamed over the target, so a crash or
// a full disk never leaves a half-written file. A new file gets the usual permission bits
// under the process's umask, so data a build writes can be read by whoever plays; an
// existing one keeps its own. Temporary files that an earlier save of the same file left
// behind when it was killed are removed first. On failure the old file stays, the reason
// goes to standard error and the result is false. An empty path writes nothing.
bool WriteWholeFile(const char* path, const void* data, std::size_t size);
// A save's temporary file is its target's name followed by this mark and a unique tail.
constexpr const char* kSaveTemporaryMark = ".tmp-";
