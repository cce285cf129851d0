// ParseXML: elements, end tags, attributes, the three sources, and tags longer than the
// reader's limits, which must come out cut and never overrun a buffer.
#include "io/ParseXML.h"

#include "TempFolder.h"
#include "io/IOBuffer.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Maps a null mData to an empty string, so a field the reader left unset compares equal to an
// expected "".
std::string Text(const String& s)
{
    return s.mData ? s.mData : "";
}

// One element held as plain strings, so a whole expected sequence can be checked with one
// EXPECT_EQ.
struct Element
{
    std::string name;
    std::string params;
    std::string contents;
    bool operator==(const Element& o) const
    {
        return name == o.name && params == o.params && contents == o.contents;
    }
};

// Lets gtest print a mismatched element as <name|params|contents>.
std::ostream& operator<<(std::ostream& out, const Element& e)
{
    return out << "<" << e.name << "|" << e.params << "|" << e.contents << ">";
}

// Calls NextElement until a tag with mEnd set comes back; each call yields the next top-level
// element, so nested elements stay inside mContents.
std::vector<Element> ReadAll(ParseXML& reader)
{
    std::vector<Element> elements;
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
        elements.push_back({Text(tag.mName), Text(tag.mParams), Text(tag.mContents)});
    return elements;
}

struct XMLCase
{
    std::string text;
    std::vector<Element> elements;
};

TEST(ParseXML, ReadsOneElementAtATime)
{
    // End tags match regardless of letter case, but not with a blank after "</". Line breaks and
    // tabs are dropped from contents, and text outside tags is skipped. In "<a><a>x</a></a>" the
    // first "</a>" closes the outer element, so the leftover "</a>" reads as an element named
    // "/a".
    const XMLCase cases[] = {
        {"<SONG a=1><NAME>Intro</NAME></SONG>", {{"SONG", "a=1", "<NAME>Intro</NAME>"}}},
        {"<a>x</A>", {{"a", "", "x"}}},
        {"<a>x</ a>", {{"a", "", "x</ a>"}}},
        {"<a>line1\n\tline2</a>", {{"a", "", "line1line2"}}},
        {"no tags at all", {}},
        {"", {}},
        {"<a b>", {{"a", "b", ""}}},
        {"<a   b  c>x</a>", {{"a", "b  c", "x"}}},
        {"<a><a>x</a></a>", {{"a", "", "<a>x"}, {"/a", "", ""}}},
        {"junk <x>1</x> more <y>2</y>", {{"x", "", "1"}, {"y", "", "2"}}},
        {"<unclosed", {}},
    };
    for (const XMLCase& c : cases)
    {
        ParseXML reader(c.text.c_str());
        EXPECT_EQ(c.elements, ReadAll(reader)) << c.text;
    }
}

TEST(ParseXML, ReadsNestedElementsWithASecondReader)
{
    ParseXML outer("<SONG><NAME>Intro</NAME><TRACK>3</TRACK></SONG>");
    ParseXMLTag song = outer.NextElement();
    // Nesting is read by a second reader over the outer element's contents; the outer reader has
    // already stepped past the whole SONG element.
    ParseXML inner(song.mContents);
    EXPECT_EQ((std::vector<Element>{{"NAME", "", "Intro"}, {"TRACK", "", "3"}}), ReadAll(inner));
    EXPECT_TRUE(outer.NextElement().mEnd);
}

TEST(ParseXML, ReadsFilesAndBuffers)
{
    TempFolder folder;
    folder.WriteFile("music/jukebox.xml", "<BASE>music</BASE>\r\n<SONGFILE>x</SONGFILE>");
    WorkingDirectory cwd(folder.Path());
    ParseXML file;
    // The file was written in lower case with "/"; this name uses other letter case and a
    // backslash and is still expected to find it.
    file.SetFileSource("Music\\Jukebox.xml");
    std::vector<Element> expected{{"BASE", "", "music"}, {"SONGFILE", "", "x"}};
    EXPECT_EQ(expected, ReadAll(file));

    IOBuffer buffer;
    buffer.SetFileSource("music\\jukebox.xml");
    ParseXML fromBuffer;
    fromBuffer.SetIOBufferSource(buffer);
    EXPECT_EQ(expected, ReadAll(fromBuffer));

    // A FIFO has a name but is not a regular file: the reader must report the end at once instead
    // of blocking on a read with no writer.
    ASSERT_EQ(0, mkfifo((folder / "pipe.xml").c_str(), 0600));
    ParseXML pipe;
    pipe.SetFileSource("pipe.xml");
    EXPECT_TRUE(pipe.NextElement().mEnd) << "a pipe is no file: no elements, no hang";

    ParseXML missing;
    missing.SetFileSource("music\\missing.xml");
    EXPECT_TRUE(missing.NextElement().mEnd);
    // Without a source, GetChar returns 0.
    EXPECT_EQ(0, missing.GetChar());
}

TEST(ParseXML, CutsOverlongTagsAtItsLimits)
{
    const std::string longName(5000, 'n');
    const std::string longParams(5000, 'p');
    std::string text = "<" + longName + ">a</" + longName + "><b " + longParams + ">c</b>" +
        "<d>x<" + std::string(3000, 'i') + ">y</d>";
    ParseXML reader(text.c_str());
    ParseXMLTag first = reader.NextElement();
    // The 5000-byte name is expected back cut to 254 bytes.
    EXPECT_EQ(std::string(254, 'n'), Text(first.mName));
    // The end tag of a cut name no longer matches: the element runs to the end.
    EXPECT_FALSE(first.mEnd);
    EXPECT_TRUE(reader.NextElement().mEnd);

    ParseXML second((std::string("<b ") + longParams + ">c</b>").c_str());
    ParseXMLTag b = second.NextElement();
    EXPECT_EQ("b", Text(b.mName));
    // The start tag's text, "b " plus the params, is capped at 1023 bytes; "b " takes 2 of them,
    // which leaves 1021 for the params.
    EXPECT_EQ(std::string(1023 - 2, 'p'), Text(b.mParams)) << "the tag text holds 1023 bytes";
    EXPECT_EQ("c", Text(b.mContents));

    ParseXML third((std::string("<d>x<") + std::string(3000, 'i') + ">y</d>").c_str());
    ParseXMLTag d = third.NextElement();
    // The limits cover only the start tag: a 3000-byte tag inside the contents comes back whole.
    EXPECT_EQ("x<" + std::string(3000, 'i') + ">y", Text(d.mContents));
}

TEST(ParseXMLTag, SplitsAttributes)
{
    ParseXML reader("<t x=1 y=\"a b\" z='q' bare>body</t>");
    ParseXMLTag tag = reader.NextElement();
    // Four attributes: unquoted, double-quoted with a blank inside, single-quoted, and bare; the
    // quotes are stripped from the values.
    EXPECT_EQ(4, tag.GetParamCount());
    ParseXMLTag y = tag.GetParam(1);
    EXPECT_FALSE(y.mEnd);
    EXPECT_EQ("y", Text(y.mName));
    EXPECT_EQ("a b", Text(y.mContents));
    // Lookup by name ignores letter case and returns the value; an unknown name gives an empty
    // value.
    EXPECT_EQ("a b", Text(tag.GetParam("Y")));
    EXPECT_EQ("q", Text(tag.GetParam("z")));
    EXPECT_EQ("bare", Text(tag.GetParam(3).mName));
    // Indexes past the last attribute or below zero give a tag with mEnd set.
    EXPECT_TRUE(tag.GetParam(4).mEnd);
    EXPECT_TRUE(tag.GetParam(-1).mEnd);
    EXPECT_EQ("", Text(tag.GetParam("missing")));
}

TEST(ParseXML, AppendsElementsAndListsThemReadably)
{
    String xml;
    ParseXML::AppendXML(xml, "NAME", "Intro");
    ParseXML::AppendXML(xml, "TRACK", "<CHANNELS>4</CHANNELS>");
    EXPECT_EQ("<NAME>Intro</NAME><TRACK><CHANNELS>4</CHANNELS></TRACK>", Text(xml));
    String withAttributes("<a x=1>one</a> junk <b>two</b>");
    // XMLToReadable drops attributes and any text between elements, writes each end tag with a
    // backslash, and ends each element with CRLF.
    EXPECT_EQ("<a>one<\\a>\r\n<b>two<\\b>\r\n", Text(ParseXML::XMLToReadable(withAttributes)));
}

} // namespace
