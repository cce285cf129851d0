// LevelFile: which records a level file holds, and each record made into its piece.
#include "game/LevelFile.h"

#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <strings.h>

#include "core/Console.h"
#include "core/String.h"
#include "game/Bomb.h"
#include "game/Chain.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/OldObjectManager.h"
#include "game/Wall.h"
#include "io/Files.h"
#include "io/Registry.h"

namespace {

const char* const kCountKey = "GameObjectCount";
const char* const kRecordStart = "Object[";
const char* const kRecordEnd = "].";
// The most digits a record number of an int can have.
constexpr int kMaxDigits = 10;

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

void LeaveOut(const char* name, int record, const char* problem)
{
    gOut.Out("Level file %s: record %d %s; it is left out", name, record, problem);
}

} // namespace

namespace LevelFile {

void Load(const char* name, OldObjectManager& pieces)
{
    // A board whose level is not there (a damaged installation) is played empty.
    if (!DoesFileExist(name))
    {
        gOut.Out("Level file %s is missing; its board has no pieces", name);
        return;
    }
    Registry file;
    file.mReadOnly = true;
    file.Open(name);
    Read(file, name, pieces);
}

void LoadText(const char* name, const char* text, int size, OldObjectManager& pieces)
{
    Registry file;
    file.mReadOnly = true;
    file.OpenMemory(text, size);
    Read(file, name, pieces);
}

void Read(Registry& file, const char* name, OldObjectManager& pieces)
{
    int count = file.GetInt(kCountKey);
    int made = 0;
    for (int record : PresentRecords(file))
    {
        if (record > count)
            break;
        if (made == kMaxPieces)
        {
            gOut.Out("Level file %s: records from %d on are left out; a level has at most %d "
                     "pieces",
                     name, record, kMaxPieces);
            break;
        }
        String prefix = Sprintf("Object[%d]", record);
        int type = file.GetInt(Sprintf("%s.id", prefix));
        std::unique_ptr<GameObject> piece = MakePiece(type);
        if (!piece)
        {
            LeaveOut(name, record, Sprintf("has the unknown type %d", type));
            continue;
        }
        if (const char* problem = piece->Load(record, file))
        {
            LeaveOut(name, record, problem);
            continue;
        }
        pieces += piece.release();
        ++made;
    }
}

} // namespace LevelFile
