/*
 * Pins down the binary format of a form, byte by byte, for writing and for reading. The constants
 * are the sections as hexadecimal text in the order of the stream, with numbers in little-endian
 * order, and File is a complete form file made of them. Written produces a stream in a given mode
 * to be compared with the constants; Read takes a stream apart in the same order and sums it up in
 * one line. The damage tests patch or shorten File and expect Read to throw.
 */
#include "forms/foundation/form_stream.h"

#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"

#include "qv_fixture.h"

#include <gtest/gtest.h>

namespace qv::test
{
namespace
{

// Four bytes of magic and sixteen of tag, so the version starts at offset 20 and the whole header
// has 32 bytes.
const std::string HeaderFront = Hex("F7C00900 407A1E5B C293 6F4D A1587C0E32D964B1");
const std::string Header = HeaderFront + Hex("03000000 00000000 00000000");
const std::string Properties = Hex("01000000 4600  FA000000 C8000000 0F000080 12000080");
const std::string Rectangle = Hex("01000000 02000000 03000000 04000000");
// A string is its length in characters, not bytes, followed by UTF-16 text without a terminating
// null: A1 is 2, then 4 bytes.
const std::string Name = Hex("02000000 4100 3100");
const std::string Tag = Hex("01000000 7400");
const std::string ClassId = Hex("101C7A3F B862 0D4E A4C9D85E17F3B026");
const std::string Data = Hex("10070000 D8130000 D8130000 1300 FF000000 0800 02000000 0000 0300 07000000");
const std::string One = Hex("01000000");
// The first One is the number of items, the second says that control data follows. The data's size
// takes 8 bytes, here 0x20 for the 32 bytes of Data.
const std::string Items = One + Rectangle + Name + Tag + Rectangle + ClassId + One + Hex("20000000 00000000") + Data;
const std::string ScriptSection = Hex("02000000 01000000 7800 00000000");
const std::string Trailer = Hex("950E7DC4 6B1A 834C 8F27E549B3601DCA 00000000 00000000");
const std::string File = Header + Properties + Items + ScriptSection + Trailer;

std::string Written(FormStreamMode mode, IUnknown* control)
{
    const ComPtr<IStream> stream = MemoryStream();
    CFormStreamHeader().Write(stream.Get());
    // The clipboard carries items only, a snapshot adds the form's properties, and a file has the
    // script as well.
    if (mode != FormStreamMode::Clipboard)
        CFormPropertiesRecord{L"F", 250, 200, 0x8000000F, 0x80000012}.Write(stream.Get());
    CFormItemsHeader{1, {1, 2, 3, 4}}.Write(stream.Get());
    WriteItemEntry(stream.Get(), {L"A1", L"t", {1, 2, 3, 4}, CLSID_Fixture}, control);
    if (mode == FormStreamMode::File)
        WriteScriptSection(stream.Get(), {L"x", L""});
    CFormStreamTrailer().Write(stream.Get());
    return BytesOf(stream.Get());
}

// Reads a form file's stream into one line: the form's name, each item, the script's lines.
std::wstring Read(std::string_view bytes)
{
    const ComPtr<IStream> stream = StreamOf(bytes);
    const DWORD version = CFormStreamHeader::Read(stream.Get()).version;
    std::wstring summary = CFormPropertiesRecord::Read(stream.Get()).name;
    for (LONG left = CFormItemsHeader::Read(stream.Get()).count; left > 0; --left)
    {
        const auto record = CFormItemRecord::Read(stream.Get(), version);
        // Gives null for an item stored without data; the control then keeps its initial state.
        const auto data = ReadItemData(stream.Get(), record, version);
        const auto control = CreateObject<IFixture>(record.classId);
        if (data)
            RequireOk(Query<IPersistStreamInit>(control)->Load(data.Get()));
        summary += L" " + record.name + L"/" + record.tag + L"/" + GetText(control.Get(), L"Number");
    }
    for (const std::wstring& line : ReadScriptSection(stream.Get()))
        summary += L" [" + line + L"]";
    CFormStreamTrailer::Read(stream.Get());
    return summary;
}

std::string Patched(std::string bytes, size_t offset, const std::string& patch)
{
    // The patch replaces as many bytes as it has, so everything behind it keeps its offset.
    return bytes.replace(offset, patch.size(), patch);
}

TEST(FormStream, EachModeHasItsSections)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    control->put_Number(7);
    Put(control.Get(), L"Text", L"");
    EXPECT_EQ(Written(FormStreamMode::File, control.Get()), File);
    EXPECT_EQ(Written(FormStreamMode::Clipboard, control.Get()), Header + Items + Trailer);
    EXPECT_EQ(Written(FormStreamMode::Snapshot, control.Get()), Header + Properties + Items + Trailer);
}

TEST(FormStream, AControlThatRefusesToSaveIsWrittenWithoutData)
{
    const auto control = CreateObject<IFixture>(CLSID_Fixture);
    control->put_RefusesToSave(VARIANT_TRUE);
    EXPECT_EQ(Written(FormStreamMode::Clipboard, control.Get()),
              Header + One + Rectangle + Name + Tag + Rectangle + ClassId + Hex("00000000") + Trailer);
}

TEST(FormStream, ReadsEveryVersionUpToOurs)
{
    // Versions 0 to 2 have no size before the control's data, and the tag comes only with version
    // 2. The two header fields after the version are filled with arbitrary bytes, which the reader
    // must accept.
    const auto old = [](const char* version, const std::string& tag) {
        return HeaderFront + Hex(version) + Hex("000000 11111111 22222222") + Properties + One + Rectangle + Name +
               tag + Rectangle + ClassId + One + Data + ScriptSection + Trailer;
    };
    EXPECT_EQ(Read(old("00", "")), L"F A1//7 [x] []");
    EXPECT_EQ(Read(old("01", "")), L"F A1//7 [x] []");
    EXPECT_EQ(Read(old("02", Tag)), L"F A1/t/7 [x] []");
    EXPECT_EQ(Read(File + "ignored"), L"F A1/t/7 [x] []");
}

TEST(FormStream, NegativeCountsMeanNone)
{
    // The item count is -1 and the line count is the lowest LONG. Both read as none, and the
    // trailer must still be found right behind them.
    EXPECT_EQ(Read(Header + Properties + Hex("FFFFFFFF") + Rectangle + Hex("00000080") + Trailer), L"F");
}

TEST(FormStream, RefusesDamage)
{
    // Offsets follow from the layout: 19 is the last byte of the begin tag, and the trailer ends
    // with 8 bytes after its tag, so the tag's last byte is at size - 9. The count 0x80000001
    // doubled is 0x100000002, which in 32 bits is 2, just the size of the name that is there; only
    // the count itself gives it away.
    const std::pair<size_t, const char*> patches[] = {
        {0, "F8"},                                   // magic
        {19, "00"},                                  // begin tag
        {20, "04"},                                  // version
        {20, "FFFFFFFF"},                            // version, were it signed
        {File.size() - 9, "00"},                     // end tag
        {Header.size(), "FFFFFF7F"},                 // a name of 4 GB
        {Header.size(), "01000080"},                 // a name whose byte count wraps round
        {File.find(Data) - 8, "00000000 01000000"},  // control data of 4 GB
        {File.find(ScriptSection, 150), "FFFFFF7F"}, // two thousand million lines
    };
    for (const auto& [offset, patch] : patches)
    {
        try
        {
            Read(Patched(File, offset, Hex(patch)));
            ADD_FAILURE() << "accepted " << patch << " at " << offset;
        }
        catch (const std::exception& failure)
        {
            // The type must be std::exception itself, not a derived one such as std::bad_alloc.
            // Huge sizes therefore have to be refused and not merely fail when memory is
            // requested.
            EXPECT_EQ(typeid(failure), typeid(std::exception)) << offset;
        }
    }
    // A file cut off at any point must fail, down to the empty one.
    for (size_t size = 0; size < File.size(); ++size)
        EXPECT_THROW(Read(File.substr(0, size)), std::exception) << size;
}

TEST(FormStream, CopyingFailsWhenTheSourceRunsOut)
{
    EXPECT_THROW(CopyExact(StreamOf("abc").Get(), MemoryStream().Get(), 4), std::exception);
}

TEST(FormStream, StringsOfAnyLengthComeBackUpToTheirFirstNull)
{
    // Includes the empty string, the lengths around 1024 and one too large for 16 bits.
    for (const size_t length : {0, 1, 1022, 1023, 1024, 70'000})
    {
        const std::wstring text(length, L'\u4E2D');
        const ComPtr<IStream> stream = MemoryStream();
        WriteString(stream.Get(), text);
        // Stored in full, but read only up to the null. The reader must still consume the rest, or
        // the final position would fall short of the stream's size.
        WriteString(stream.Get(), text + L'\0' + L"lost");
        SeekTo(stream.Get(), 0);
        EXPECT_EQ(ReadString(stream.Get()), text);
        EXPECT_EQ(ReadString(stream.Get()), text);
        EXPECT_EQ(StreamPosition(stream.Get()), StreamSize(stream.Get()));
    }
}

} // namespace
} // namespace qv::test
