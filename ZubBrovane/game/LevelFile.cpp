// LevelFile: which records a level file holds, and each record made into its piece.
#include "game/LevelFile.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <strings.h>

#include "core/Console.h"
#include "core/RunState.h"
#include "core/String.h"
#include "game/Bomb.h"
#include "game/Chain.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/OldObjectManager.h"
#include "game/Wall.h"
#include "io/Files.h"
#include "io/IOBuffer.h"
#include "io/Registry.h"

namespace {

const char* const kCountKey = "GameObjectCount";
const char* const kRecordStart = "Object[";
const char* const kRecordEnd = "].";
// The most digits a record number of an int can have.
constexpr int kMaxDigits = 10;
// A load asks whether the player wants to quit after this many records, so that a long
// one never holds the game.
constexpr int kRecordsBetweenQuitChecks = 256;
constexpr unsigned char kDelete = 0x7f;
// A file damaged all through would otherwise write a line for each of its records.
constexpr int kMostRecordMessages = 10;

std::unique_ptr<GameObject> MakePiece(int type)
{
    switch (type)
    {
    case PieceType::Girder: return std::make_unique<Girder>();
    case PieceType::Ladder: return std::make_unique<Ladder>();
    case PieceType::Rope: return std::make_unique<Rope>();
    case PieceType::Chain: return std::make_unique<Chain>();
    case PieceType::Wall: return std::make_unique<Wall>();
    case PieceType::Bomb: return std::make_unique<Bomb>();
    default: return nullptr;
    }
}

// The record number of a key "Object[N].something" as the record names are written (no
// sign, no leading zero), or 0 for any other key.
int RecordNumber(const char* key)
{
    size_t start = strlen(kRecordStart);
    if (strncasecmp(key, kRecordStart, start) != 0)
        return 0;
    const char* digits = key + start;
    size_t length = strspn(digits, "0123456789");
    if (length == 0 || length > kMaxDigits || digits[0] == '0' ||
        strncmp(digits + length, kRecordEnd, strlen(kRecordEnd)) != 0)
        return 0;
    long long number = atoll(std::string(digits, length).c_str());
    return number <= INT_MAX ? static_cast<int>(number) : 0;
}

// The numbers of the records that have at least one key. Records without any are gaps in
// the numbering, so an absurd count costs nothing beyond the last record present.
std::set<int> PresentRecords(const Registry& file)
{
    std::set<int> present;
    for (const auto& entry : file.Entries())
        if (int number = entry->mKeptLine ? 0 : RecordNumber(entry->mName))
            present.insert(number);
    return present;
}

// Counts the records left out, naming the first few.
void LeaveOut(const char* name, int record, const char* problem, int& leftOut)
{
    if (++leftOut <= kMostRecordMessages)
        gOut.Out("Level file %s: record %d %s; it is left out", name, record, problem);
}

// Returns false, so that each way a whole file fails reads as one line.
bool Unplayable(const char* name, const char* problem)
{
    gOut.Out("Level file %s %s; its board cannot be played", name, problem);
    return false;
}

// Text lines hold no control bytes but tabs and line ends; a file with any other (every
// picture, sound or archive has NULs) is something else under a level's name.
bool IsText(const char* text, int size)
{
    return std::all_of(text, text + size, [](char c) {
        unsigned char byte = static_cast<unsigned char>(c);
        return (byte >= ' ' && byte != kDelete) || byte == '\t' || byte == '\n' || byte == '\r';
    });
}

bool QuitAsked()
{
    RunState* run = RunState::Current();
    return run && run->QuitAsked();
}

// The piece of one record, or null (counted in `leftOut`) when the record is damaged.
std::unique_ptr<GameObject> ReadRecord(Registry& file, const char* name, int record, int& leftOut)
{
    int type = file.GetInt(Sprintf("Object[%d].id", record));
    std::unique_ptr<GameObject> piece = MakePiece(type);
    if (!piece)
    {
        LeaveOut(name, record, Sprintf("has the unknown type %d", type), leftOut);
        return nullptr;
    }
    if (const char* problem = piece->Load(record, file))
    {
        LeaveOut(name, record, problem, leftOut);
        return nullptr;
    }
    return piece;
}

// Appends the pieces of the records present from 1 up to the count, at most kMaxPieces;
// returns how many it made.
int ReadRecords(Registry& file, const char* name, int count, OldObjectManager& pieces)
{
    int made = 0;
    int read = 0;
    int leftOut = 0;
    for (int record : PresentRecords(file))
    {
        if (record > count)
            break;
        if (++read % kRecordsBetweenQuitChecks == 0 && QuitAsked())
            return made;
        if (made == LevelFile::kMaxPieces)
        {
            gOut.Out("Level file %s: records from %d on are left out; a level has at most %d "
                     "pieces",
                     name, record, LevelFile::kMaxPieces);
            break;
        }
        if (std::unique_ptr<GameObject> piece = ReadRecord(file, name, record, leftOut))
        {
            pieces += piece.release();
            ++made;
        }
    }
    if (leftOut > kMostRecordMessages)
        gOut.Out("Level file %s: %d more damaged records are left out", name,
                 leftOut - kMostRecordMessages);
    return made;
}

} // namespace

namespace LevelFile {

bool Load(const char* name, OldObjectManager& pieces)
{
    if (!DoesFileExist(name))
        return Unplayable(name, "is missing");
    // Told before reading, so that a huge file is never read into memory.
    std::error_code error;
    std::uintmax_t bytes = std::filesystem::file_size(ClassifyFile(name), error);
    if (!error && bytes > std::uintmax_t(kMaxFileBytes))
        return Unplayable(name, Sprintf("is larger than a level can be (%d bytes)", kMaxFileBytes));
    IOBuffer file;
    if (error || !file.SetFileSource(name))
        return Unplayable(name, "cannot be read");
    return LoadText(name, reinterpret_cast<const char*>(file.mData), file.mSize, pieces);
}

bool LoadText(const char* name, const char* text, int size, OldObjectManager& pieces)
{
    if (size <= 0)
        return Unplayable(name, "is empty");
    if (!IsText(text, size))
        return Unplayable(name, "is not a text file");
    Registry file;
    file.mReadOnly = true;
    file.OpenMemory(text, size);
    return Read(file, name, pieces);
}

bool Read(Registry& file, const char* name, OldObjectManager& pieces)
{
    if (!file.GetEntry(kCountKey))
        return Unplayable(name, "has no piece count");
    int count = file.GetInt(kCountKey);
    if (count <= 0)
        return Unplayable(name,
                          Sprintf("has the piece count \"%s\", which is no number above 0",
                                  file.GetString(kCountKey)));
    return ReadRecords(file, name, count, pieces) > 0 ||
        Unplayable(name, "holds no piece that can be read");
}

} // namespace LevelFile
