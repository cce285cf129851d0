// LevelFile: a board's level file, a key-value text file ("levels\popdarts.dat") with
// "GameObjectCount" and one record of keys per level piece ("Object[N].id", ".points",
// ".sizing", ".offset", ".smooth"), read into the pieces of the board. The game only reads
// level files. A damaged record is left out with one message naming the file and the
// record; the rest of the level loads. A file that gives no piece at all is reported as a
// whole, so that its board can be passed over instead of played empty.
#pragma once

class OldObjectManager;
class Registry;

namespace LevelFile {

// Appends the pieces of the level file with this resource name. False, with one message
// naming the file and what is wrong with it, when the file gives no piece: it is missing,
// larger than kMaxFileBytes, empty, not text, without a piece count, or none of its records
// makes a piece. A quit asked for while it loads ends the load early.
bool Load(const char* name, OldObjectManager& pieces);
// The same for the text of a level file held in memory; `name` only appears in messages.
bool LoadText(const char* name, const char* text, int size, OldObjectManager& pieces);
// Appends the pieces of a level file already open in a store, records 1 up to the count in
// order; false, with a message, when no piece came of it.
bool Read(Registry& file, const char* name, OldObjectManager& pieces);

// A level needs no more pieces than this; records beyond it are left out.
constexpr int kMaxPieces = 1000;
// Far more than a level of kMaxPieces pieces of the most points each takes; a larger file is
// damage, and is not read at all.
constexpr int kMaxFileBytes = 4 * 1024 * 1024;

} // namespace LevelFile
