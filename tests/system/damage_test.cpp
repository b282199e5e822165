#include "tests/support/gauges.h"
#include "tests/system/host.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>

namespace qv::test
{
namespace
{

using namespace std::chrono_literals;

// No stream here is longer than 20 KB.
constexpr std::int64_t HugeAllocation = 128 << 20;
constexpr auto Hang = 5s;

constexpr size_t ControlCount = 10;

// Small enough to be granted, large enough to be noticed, and at the edges of the number types.
constexpr DWORD AwkwardNumbers[] = {0,        1,          0x4000,     0x7FFF,     0xFFFF,     0x10000,
                                    0xFFFFFF, 0x10000000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF0, 0xFFFFFFFF};

// How many of the three readers took a stream.
enum Takers
{
    None = 0,
    All = 3
};

class DamagedInput : public testing::Test, protected Host
{
protected:
    DamagedInput()
    {
        // What the system sets up on first use, such as fonts and image decoders, is not to be measured.
        RequireOk(viewer->LoadFromFile(FileWith(FormBytes(full)).Get()));
        RequireOk(editor->LoadFromFile(FileWith(FormBytes(full)).Get()));
        CopyAll();
    }

    // Other damage than the usual: --gtest_random_seed=N.
    size_t Below(size_t limit) { return m_random() % limit; }

    // Shows the bytes to the viewer, the editor and Paste.
    int Offer(const std::string& file, const std::string& clipboard)
    {
        const AllocationGauge memory;
        const auto start = ProcessorTime();
        const Bstr path = FileWith(file);
        const int takers = View(path) + Edit(path) + Paste(clipboard);
        EXPECT_LT(memory.Peak(), HugeAllocation);
        EXPECT_LT((ProcessorTime() - start) / 1ms, Hang / 1ms);
        return takers;
    }

    int Offer(const FormDescription& form) { return Offer(FormBytes(form), ClipboardBytes(form)); }

    // A form of that item alone, so that the time goes into the damage and not into its neighbours.
    FormDescription FormOf(const ItemDescription& item) const { return {full.properties, {item}}; }

    void Overwrite(std::string& bytes, size_t place)
    {
        const bool whole = Below(2) == 0;
        const DWORD number = whole ? AwkwardNumbers[Below(std::size(AwkwardNumbers))] : m_random();
        std::memcpy(&bytes.at(place), &number, std::min(whole ? sizeof number : 1, bytes.size() - place));
    }

    const FormDescription full = FullForm();

private:
    static bool IsTaken(HRESULT result)
    {
        EXPECT_TRUE(result == S_OK || result == E_UNEXPECTED) << std::hex << result;
        // Much is not looked at before it is painted.
        PumpMessages();
        return result == S_OK;
    }

    bool View(const Bstr& path) const
    {
        const bool taken = IsTaken(viewer->LoadFromFile(path.Get()));
        EXPECT_EQ(IsWindowVisible(RunningForm()) != FALSE, taken);
        return taken;
    }

    bool Edit(const Bstr& path)
    {
        const std::string before = Saved();
        if (!IsTaken(editor->LoadFromFile(path.Get())))
        {
            EXPECT_TRUE(Saved() == before) << "a refused load has changed the form";
            return false;
        }
        // What was taken can be worked on, and comes back from a snapshot.
        EXPECT_EQ(editor->SelectAll(), S_OK);
        if (editor->FormAlignBoth() == S_OK)
        {
            PumpMessages();
            EXPECT_EQ(editor->Undo(), S_OK);
        }
        return true;
    }

    bool Paste(const std::string& bytes) const
    {
        PutClipboardItems(top.Window(), bytes);
        const std::string before = Saved();
        const bool taken = IsTaken(editor->Paste());
        EXPECT_TRUE(taken || Saved() == before) << "a refused paste has changed the form";
        EXPECT_EQ(editor->Undo(), S_OK);
        return taken;
    }

    std::mt19937 m_random{static_cast<unsigned>(GTEST_FLAG_GET(random_seed))};
};

TEST(AllocationGauge, SeesMemoryThatIsAlreadyFreedAndWasNeverTouched)
{
    for (int round = 0; round < 2; ++round)
    {
        const AllocationGauge memory;
        EXPECT_LT(memory.Peak(), HugeAllocation);
        CoTaskMemFree(CoTaskMemAlloc(HugeAllocation * 5 / 4));
        EXPECT_GE(memory.Peak(), HugeAllocation);
    }
}

TEST_F(DamagedInput, AStreamThatIsCutShortIsRefused)
{
    const std::string file = FormBytes(full);
    const std::string clipboard = ClipboardBytes(full);
    ASSERT_EQ(Offer(file, clipboard), All);
    ASSERT_EQ(editor->New(), S_OK);
    // Ever wider steps, since the records stand close together at the start and the pictures come last.
    for (size_t size = 0; size < clipboard.size(); size += 1 + Below(8 + size / 4))
        EXPECT_EQ(Offer(file.substr(0, size), clipboard.substr(0, size)), None) << size;
    for (const size_t missing : {1, 24, 25, 100})
        EXPECT_EQ(Offer(file.substr(0, file.size() - missing), clipboard.substr(0, clipboard.size() - missing)), None);
}

TEST_F(DamagedInput, AControlWhoseDataIsCutShortIsRefused)
{
    ASSERT_EQ(editor->New(), S_OK);
    for (const ItemDescription& whole : full.items)
    {
        for (const size_t size : {whole.data->size() - 1, Below(whole.data->size()), Below(whole.data->size())})
        {
            SCOPED_TRACE(testing::Message() << whole.name << " cut to " << size);
            ItemDescription item = whole;
            item.data->resize(size);
            EXPECT_EQ(Offer(FormOf(item)), None);
        }
    }
}

TEST_F(DamagedInput, EveryCountAndSizeOfTheStreamMayBeWrong)
{
    FormDescription form = FormOf(full.items.front());
    form.script = {L"Dim a"};
    const std::string file = FormBytes(form);
    const std::string clipboard = ClipboardBytes(form);
    // Every field lies at an even place.
    for (size_t place = sizeof(DWORD) + sizeof(GUID); place < file.size(); place += 2)
    {
        SCOPED_TRACE(testing::Message() << "at " << place);
        const std::string huge = Hex(Below(2) == 0 ? "00000010" : "FFFFFF7F");
        Offer(std::string(file).replace(place, huge.size(), huge),
              std::string(clipboard).replace(place % clipboard.size(), huge.size(), huge));
    }
}

TEST_F(DamagedInput, AControlsDataMayBeOverwritten)
{
    int taken = 0;
    for (const ItemDescription& whole : full.items)
    {
        for (int round = 0; round < 6; ++round)
        {
            SCOPED_TRACE(testing::Message() << whole.name << ", round " << round);
            ItemDescription item = whole;
            // Headers come first, and would otherwise be lost among the pixels.
            for (size_t left = 1 + Below(3); left > 0; --left)
                Overwrite(*item.data, Below(std::min<size_t>(item.data->size(), 128 << Below(5))));
            taken += Offer(FormOf(item)) == All;
        }
    }
    EXPECT_GT(taken, 0) << "nothing damaged has got as far as being painted";
}

TEST_F(DamagedInput, AFewBytesCannotAskForAHugeImageOrFont)
{
    // Where a picture's file starts in its control's data, and where a text box has its font's size.
    constexpr size_t file = 52;
    constexpr size_t fontSize = 60;
    const std::tuple<std::wstring, size_t, const char*, Takers> cases[] = {
        {L"RunLength", file + 18, "00200000 00200000", None},
        {L"Gif", file + 32, "0040 0040", None},
        {L"Jpeg", file + 163, "4000 4000", None},
        {L"TextBox", fontSize, "00000008", All},
    };
    for (const auto& [name, place, number, takers] : cases)
    {
        SCOPED_TRACE(name);
        ItemDescription item = *std::ranges::find(full.items, name, &ItemDescription::name);
        item.data->replace(place, Hex(number).size(), Hex(number));
        EXPECT_EQ(Offer(FormOf(item)), takers);
    }
}

TEST_F(DamagedInput, AWholeFormMayBeOverwrittenInAnyVersion)
{
    FormDescription form = full;
    for (int round = 0; round < 9; ++round)
    {
        SCOPED_TRACE(testing::Message() << "round " << round);
        form.version = 1 + round % FormStreamVersion;
        std::string streams[] = {FormBytes(form), ClipboardBytes(form)};
        for (std::string& bytes : streams)
        {
            for (size_t left = 1 + Below(4); left > 0; --left)
                Overwrite(bytes, Below(bytes.size()));
        }
        Offer(streams[0], streams[1]);
    }
}

TEST_F(DamagedInput, SizesAndRectanglesMayBeAbsurd)
{
    const std::pair<SIZE, RECT> cases[] = {
        {{0, 0}, {0, 0, 0, 0}},
        {{-1, INT_MIN}, {50, 50, 10, 10}},
        {{300, 200}, {0, 0, 20'000, 20'000}},
        {{20'000, 20'000}, {-10'000, -10'000, 10'000, 10'000}},
        {{INT_MAX, INT_MAX}, {0, 0, INT_MAX, INT_MAX}},
        {{INT_MAX, 1}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{300, 200}, {INT_MAX - 10, INT_MIN, INT_MAX, INT_MIN + 10}},
    };
    for (const auto& [size, rect] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(rect));
        // One at a time, because a control that is covered is not painted.
        for (const ItemDescription& item : std::span(full.items).first(ControlCount))
        {
            SCOPED_TRACE(item.name);
            FormDescription form = FormOf(item);
            form.properties.width = size.cx;
            form.properties.height = size.cy;
            form.items[0].rect = rect;
            Offer(form);
        }
    }
}

} // namespace
} // namespace qv::test
