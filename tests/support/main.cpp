#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{

constexpr DWORD HangMilliseconds = 120'000;

HANDLE progress;

[[noreturn]] void Die(const char* how)
{
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    std::printf("\n[  FAILED  ] %s.%s %s\n", test ? test->test_suite_name() : "", test ? test->name() : "", how);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 1);
    std::abort();
}

// Sees a crash before any handler does: Wine swallows those that happen inside a window procedure.
LONG CALLBACK OnException(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION && record.ExceptionCode != EXCEPTION_STACK_OVERFLOW &&
        record.ExceptionCode != EXCEPTION_ILLEGAL_INSTRUCTION && record.ExceptionCode != EXCEPTION_INT_DIVIDE_BY_ZERO)
        return EXCEPTION_CONTINUE_SEARCH;

    // Walking a damaged stack may crash in its turn.
    static bool walking;
    if (std::exchange(walking, true))
        Die("crashed");
    void* frames[24];
    for (void* const frame : std::span(frames, CaptureStackBackTrace(0, std::size(frames), frames, nullptr)))
    {
        HMODULE module = nullptr;
        char path[MAX_PATH] = "";
        if (GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<const char*>(frame), &module))
            GetModuleFileNameA(module, path, std::size(path));
        std::printf("  %p %s\n", frame, path);
    }
    Die("crashed");
}

DWORD WINAPI WatchForHangs(void*)
{
    while (WaitForSingleObject(progress, HangMilliseconds) == WAIT_OBJECT_0)
    {}
    Die("hangs");
}

class AfterEachTest : public testing::EmptyTestEventListener
{
    void OnTestEnd(const testing::TestInfo&) override
    {
        // A test that gave up waiting may have left a button held.
        qv::test::LetGo();
        qv::test::PumpMessages();
        if (!HeapValidate(GetProcessHeap(), 0, nullptr))
            Die("has damaged the heap");
        SetEvent(progress);
    }
};

} // namespace

int main(int count, char** arguments)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&count, arguments);
    testing::UnitTest::GetInstance()->listeners().Append(new AfterEachTest);

    void* const crashHandler = AddVectoredExceptionHandler(TRUE, OnException);
    progress = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    CloseHandle(CreateThread(nullptr, 0, WatchForHangs, nullptr, 0, nullptr));

    if (FAILED(OleInitialize(nullptr)))
        return 1;
    const int result = RUN_ALL_TESTS();
    OleUninitialize();
    // What the system's own controls do as the process ends is not under test.
    RemoveVectoredExceptionHandler(crashHandler);
    return result;
}
