// ParseXML: reads the game's small XML-like files (the music jukebox, the sprite-bundle
// index) one element at a time. There is no tree: a caller reads an element's children
// with a second reader over its contents.
#pragma once

#include "core/String.h"

#include <string>

class IOBuffer;

// One element: its name, its attribute text and its raw contents up to the end tag.
class ParseXMLTag
{
public:
    virtual ~ParseXMLTag() = default;

    // The number of blank-separated attributes in mParams (quoted blanks do not separate).
    int GetParamCount() const;
    // Attribute n (from 0): mName is the text before its '=', mContents the value without
    // a surrounding pair of quotes; mEnd is set when there is no such attribute.
    ParseXMLTag GetParam(int n) const;
    // The value of the first attribute whose name equals `name` ignoring case, or empty.
    String GetParam(const char* name) const;

    bool mEnd = true; // no element was read: the input ran out first
    String mName;     // tag text after '<' up to the first blank or '>'
    String mContents; // text up to the end tag, inner tags kept, control bytes dropped
    String mParams;   // tag text after the first blank and the blanks that follow it
};

class ParseXML
{
public:
    ParseXML();
    explicit ParseXML(const char* text);
    virtual ~ParseXML();
    ParseXML(const ParseXML&) = delete;
    ParseXML& operator=(const ParseXML&) = delete;

    // Drops the input, closing a file source.
    void Cleanup();
    // Reads from a private copy of the text.
    void SetStringSource(const char* text);
    // Reads from a private copy of the buffer's bytes.
    void SetIOBufferSource(IOBuffer& buffer);
    // Reads the file named by the resource path byte by byte; a file that cannot be
    // opened gives no elements.
    void SetFileSource(const char* path);

    // The next input byte; 0 at the end.
    char GetChar();
    // The next element; mEnd is set when the input holds no further element.
    ParseXMLTag NextElement();

    // Appends "<name>contents</name>" to an XML text.
    static void AppendXML(String& text, const String& name, const String& contents);
    // One line per top-level element of an XML text, attributes dropped.
    static String XMLToReadable(const String& text);

private:
    bool ReadTagText(std::string& tagText);
    std::string ReadContents(const std::string& endPattern);

    bool mFromFile = false;
    std::string mText;
    std::size_t mReadPos = 0;
    int mFile = -1;
    bool mEndOfInput = true;
};
