// Measures the libraries against what the bare platform takes for the same work.
// Exits with 1 when a limit is missed, and with 2 when a measurement fails.

#include "bench/measure.h"
#include "platform/com/failure.h"

#include <cstdio>

int main()
try
{
    qv::RequireOk(OleInitialize(nullptr));
    qv::bench::Table table;
    qv::bench::MeasureEditor(table);
    qv::bench::MeasureViewer(table);
    OleUninitialize();
    return table.AllWithinLimits() ? 0 : 1;
}
catch (const std::exception& failure)
{
    std::fprintf(stderr, "The next measurement failed: %s\n", failure.what());
    return 2;
}
