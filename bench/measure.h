#pragma once

#include <functional>
#include <optional>

namespace qv::bench
{

struct Work
{
    std::function<void()> timed;
    // Runs after each batch of calls, off the clock: checks what they did, and undoes it.
    std::function<void()> after = [] {};
};

struct Effort
{
    int rounds;
    // Enough of them for a batch to take some milliseconds.
    int calls;
};

// Throws, naming what was expected, when the work that was timed has not been done.
void Expect(bool holds, const char* what);

// Prints a row for each figure as it is measured.
class Table
{
public:
    Table();

    // Times the two in turns, so that whatever else the machine is doing slows both alike.
    void Compare(const char* figure, std::optional<double> limit, Effort effort, const Work& ours,
                 const Work& baseline);
    void Growth(const char* figure, int megabytes, double bytes);

    bool AllWithinLimits() const { return m_allWithinLimits; }

private:
    void EndRow(bool withinLimit);

    bool m_allWithinLimits = true;
};

void MeasureEditor(Table& table);
void MeasureViewer(Table& table);

} // namespace qv::bench
