/*
 * Times two pieces of work against each other and prints a row for the result. Compare runs both
 * in alternating batches and judges the median of the ratios, while Growth judges a number of
 * bytes that the caller has measured. Both finish their row through EndRow, which remembers a
 * missed limit for the exit code.
 */
#include "bench/measure.h"

#include "bench/host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace qv::bench
{
namespace
{

// Messages left over from earlier work are handled before the clock starts, and the check runs
// after it has stopped. The check comes once per batch, so it sees what the last call left behind.
double MillisecondsPerCall(const Work& work, int calls)
{
    PumpMessages();
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < calls; ++call)
        work.timed();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    work.after();
    return taken.count() / calls;
}

// Takes a copy, since the caller's order must survive the sort. Of 21 values it gives index 10,
// the middle one; there has to be at least one.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

void Expect(bool holds, const char* what)
{
    if (!holds)
        throw std::runtime_error(what);
}

Table::Table()
{
    std::printf("%-42s %12s %12s %7s %7s\n", "", "ours", "baseline", "ratio", "limit");
}

void Table::Compare(const char* figure, std::optional<double> limit, Effort effort, const Work& ours,
                    const Work& baseline)
{
    // The first call pays for loading libraries and filling caches.
    MillisecondsPerCall(ours, 1);
    MillisecondsPerCall(baseline, 1);

    std::vector<double> ourTimes;
    std::vector<double> baselineTimes;
    std::vector<double> ratios;
    for (int round = 0; round < effort.rounds; ++round)
    {
        ourTimes.push_back(MillisecondsPerCall(ours, effort.calls));
        baselineTimes.push_back(MillisecondsPerCall(baseline, effort.calls));
        // A ratio per round compares two batches that ran side by side. Its median can differ from
        // the quotient of the printed times: 2, 4, 9 against 1, 4, 3 gives ratios 2, 1, 3 and so
        // 2, although the medians are 4 and 3.
        ratios.push_back(ourTimes.back() / baselineTimes.back());
    }
    const double ratio = Median(ratios);
    char limitText[16] = "none";
    if (limit)
        std::snprintf(limitText, sizeof limitText, "%g", *limit);
    std::printf("%-42s %9.4f ms %9.4f ms %7.2f %7s", figure, Median(ourTimes), Median(baselineTimes), ratio, limitText);
    // Judged unrounded: 1.154 is printed as 1.15 and still misses a limit of 1.15.
    EndRow(!limit || ratio <= *limit);
}

// Memory that has shrunk gives negative bytes, which is within the limit.
void Table::Growth(const char* figure, int megabytes, double bytes)
{
    constexpr double megabyte = 1024 * 1024;
    std::printf("%-42s %9.4f MB %12s %7s %4d MB", figure, bytes / megabyte, "", "", megabytes);
    EndRow(bytes <= megabytes * megabyte);
}

void Table::EndRow(bool withinLimit)
{
    std::puts(withinLimit ? "" : "  MISSED");
    // Flushed so that the row is out before the next measurement, which may take long or throw.
    std::fflush(stdout);
    m_allWithinLimits &= withinLimit;
}

} // namespace qv::bench
