// Fuzz target: the level-file loader on level text held in memory, with plain colour
// blocks for the piece pictures. Every piece that loads is picked at its own points, and
// the pieces written back as a level file must load again as the same kinds of piece.
#include <cstdint>
#include <cstdlib>

#include "PieceApp.h"
#include "game/GameObject.h"
#include "game/LevelFile.h"
#include "io/Registry.h"

namespace {

const char* const kName = "levels\\fuzz.dat";

void PickAtPoints(GameObject& piece)
{
    for (const Point& p : piece.mPoints)
        piece.Pick(int(p.mX), int(p.mY));
}

// Writes the pieces as a level file in memory and reads it back; the kinds must match.
void CheckWrittenBack(LoadedPieces& loaded)
{
    Registry file;
    file.SetInt("GameObjectCount", loaded.Count());
    for (int i = 0; i < loaded.Count(); ++i)
        loaded.At(i)->Save(i + 1, file);
    LoadedPieces again;
    LevelFile::Read(file, kName, again.mPieces);
    if (again.Count() != loaded.Count())
        abort();
    for (int i = 0; i < loaded.Count(); ++i)
        if (again.At(i)->mType != loaded.At(i)->mType)
            abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PieceApp app;
    LoadedPieces loaded;
    LevelFile::LoadText(kName, reinterpret_cast<const char*>(data), static_cast<int>(size),
                        loaded.mPieces);
    for (int i = 0; i < loaded.Count(); ++i)
        PickAtPoints(*loaded.At(i));
    CheckWrittenBack(loaded);
    return 0;
}
