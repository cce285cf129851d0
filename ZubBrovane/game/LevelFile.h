// LevelFile: a board's level file, a key-value text file ("levels\popdarts.dat") with
// "GameObjectCount" and one record of keys per level piece ("Object[N].id", ".points",
// ".sizing", ".offset", ".smooth"), read into the pieces of the board. The game only reads
// level files. A damaged record is left out with one message naming the file and the
// record; the rest of the level loads.
#pragma once

class OldObjectManager;
class Registry;

namespace LevelFile {

// Appends the pieces of the level file with this resource name; a missing file gives none
// and one message naming it.
void Load(const char* name, OldObjectManager& pieces);
// The same for the text of a level file held in memory; `name` only appears in messages.
void LoadText(const char* name, const char* text, int size, OldObjectManager& pieces);
// Appends the pieces of a level file already open in a store, records 1 up to the count in
// order.
void Read(Registry& file, const char* name, OldObjectManager& pieces);

// A level needs no more pieces than this; records beyond it are left out.
constexpr int kMaxPieces = 1000;

} // namespace LevelFile
