// ParseXML: the element reader, and the two helpers that write and list XML text. Every tag
// is read into bounded buffers, so a damaged or hostile file can make a tag come out cut,
// but can never write past a buffer.
#include "io/ParseXML.h"

#include "io/Files.h"
#include "io/IOBuffer.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Longest tag text between '<' and '>', attribute text, element name, and tag met inside
// an element's contents; longer ones are cut at these lengths.
constexpr std::size_t kMaxTagText = 1023;
constexpr std::size_t kMaxParams = 1023;
constexpr std::size_t kMaxName = 254;
constexpr std::size_t kMaxInnerTag = 255;

bool IsControlByte(char c)
{
    return c >= 1 && c <= 31;
}

// The attributes of a tag: runs of non-blank bytes, where blanks inside quotes count.
std::vector<std::string> SplitParams(const char* params)
{
    std::vector<std::string> words;
    std::string word;
    bool inSingle = false;
    bool inDouble = false;
    for (const char* p = params; *p; ++p)
    {
        if (*p == '\'' && !inDouble)
            inSingle = !inSingle;
        else if (*p == '"' && !inSingle)
            inDouble = !inDouble;
        else if (*p == ' ' && !inSingle && !inDouble)
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
            continue;
        }
        word += *p;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

std::string Unquote(const std::string& value)
{
    bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// One attribute word as a tag: the name before '=', the unquoted value after it.
ParseXMLTag ParamFromWord(const std::string& word)
{
    ParseXMLTag param;
    std::size_t equals = word.find('=');
    param.mName = word.substr(0, equals).c_str();
    if (equals != std::string::npos)
        param.mContents = Unquote(word.substr(equals + 1)).c_str();
    param.mEnd = false;
    return param;
}

} // namespace

int ParseXMLTag::GetParamCount() const
{
    return static_cast<int>(SplitParams(mParams).size());
}

ParseXMLTag ParseXMLTag::GetParam(int n) const
{
    std::vector<std::string> words = SplitParams(mParams);
    if (n < 0 || n >= static_cast<int>(words.size()))
        return ParseXMLTag();
    return ParamFromWord(words[static_cast<std::size_t>(n)]);
}

String ParseXMLTag::GetParam(const char* name) const
{
    // The attributes are split once, not once for every one looked at.
    for (const std::string& word : SplitParams(mParams))
    {
        ParseXMLTag param = ParamFromWord(word);
        if (param.mName.CompareI(name) == 0)
            return param.mContents;
    }
    return String();
}

ParseXML::ParseXML() = default;

ParseXML::ParseXML(const char* text)
{
    SetStringSource(text);
}

ParseXML::~ParseXML()
{
    Cleanup();
}

void ParseXML::Cleanup()
{
    if (mFile >= 0)
        close(mFile);
    mFile = -1;
    mFromFile = false;
    mText.clear();
    mReadPos = 0;
    mEndOfInput = true;
}

void ParseXML::SetStringSource(const char* text)
{
    Cleanup();
    mText = text ? text : "";
    mEndOfInput = false;
}

void ParseXML::SetIOBufferSource(IOBuffer& buffer)
{
    Cleanup();
    if (buffer.mSize > 0)
        mText.assign(reinterpret_cast<const char*>(buffer.mData),
                     static_cast<std::size_t>(buffer.mSize));
    mEndOfInput = false;
}

void ParseXML::SetFileSource(const char* path)
{
    Cleanup();
    mFromFile = true;
    // Only ordinary files: a pipe or device could block or never end.
    mFile = path ? open(ClassifyFile(path), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    struct stat st;
    if (mFile >= 0 && (fstat(mFile, &st) != 0 || !S_ISREG(st.st_mode)))
    {
        close(mFile);
        mFile = -1;
    }
    mEndOfInput = mFile < 0;
}

char ParseXML::GetChar()
{
    if (mEndOfInput)
        return 0;
    if (mFromFile)
    {
        char byte = 0;
        if (read(mFile, &byte, 1) != 1)
        {
            mEndOfInput = true;
            return 0;
        }
        return byte;
    }
    // The copy ends with its terminating NUL (or an embedded one): that is the end.
    char byte = mReadPos < mText.size() ? mText[mReadPos] : 0;
    ++mReadPos;
    if (byte == 0)
        mEndOfInput = true;
    return byte;
}

bool ParseXML::ReadTagText(std::string& tagText)
{
    for (;;)
    {
        char byte = GetChar();
        if (mEndOfInput)
            return false;
        if (byte == '>')
            return true;
        if (tagText.size() < kMaxTagText)
            tagText += byte;
    }
}

std::string ParseXML::ReadContents(const std::string& endPattern)
{
    std::string contents;
    std::string candidate;
    bool collecting = false;
    std::size_t candidateStart = 0;
    for (;;)
    {
        char byte = GetChar();
        if (mEndOfInput)
            return contents;
        if (byte == '<')
        {
            collecting = true;
            candidate.clear();
            candidateStart = contents.size();
        }
        else if (byte == '>' && collecting)
        {
            collecting = false;
            if (strcasecmp(candidate.c_str(), endPattern.c_str()) == 0)
            {
                contents.resize(candidateStart);
                return contents;
            }
        }
        else if (collecting)
        {
            // A tag too long to be the end tag cannot end the element.
            if (candidate.size() < kMaxInnerTag)
                candidate += byte;
            else
                collecting = false;
        }
        if (!IsControlByte(byte))
            contents += byte;
    }
}

ParseXMLTag ParseXML::NextElement()
{
    ParseXMLTag tag;
    for (;;)
    {
        char byte = GetChar();
        if (mEndOfInput)
            return tag;
        if (byte == '<')
            break;
    }
    std::string tagText;
    if (!ReadTagText(tagText))
        return tag;
    std::size_t blank = tagText.find(' ');
    std::string name = tagText.substr(0, std::min(blank, kMaxName));
    tag.mName = name.c_str();
    if (blank != std::string::npos)
    {
        std::size_t first = tagText.find_first_not_of(' ', blank);
        if (first != std::string::npos)
            tag.mParams = tagText.substr(first, kMaxParams).c_str();
    }
    tag.mContents = ReadContents("/" + name).c_str();
    tag.mEnd = false;
    return tag;
}

void ParseXML::AppendXML(String& text, const String& name, const String& contents)
{
    text += "<";
    text += name;
    text += ">";
    text += contents;
    text += "</";
    text += name;
    text += ">";
}

String ParseXML::XMLToReadable(const String& text)
{
    String readable;
    ParseXML reader(text);
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        readable += "<";
        readable += tag.mName;
        readable += ">";
        readable += tag.mContents;
        readable += "<\\";
        readable += tag.mName;
        readable += ">\r\n";
    }
    return readable;
}
