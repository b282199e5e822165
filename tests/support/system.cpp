/*
 * Gives tests short calls for files, the registry, loaded libraries and other programs. A file
 * that cannot be opened or written and a program that cannot be started end in Require, while
 * RegistryText reports absence as a result. RunVBScript joins several of them: the script goes
 * into a TempFolder and RunProgram waits for cscript.
 */
#include "tests/support/system.h"

#include "platform/com/module.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qv::test
{

std::wstring BinaryPath(std::wstring_view name)
{
    return std::filesystem::path(Module::Path()).replace_filename(name);
}

bool CanUnload(const wchar_t* library)
{
    // GetModuleHandleW adds no reference, so the question does not itself keep the library loaded.
    return Export<HRESULT WINAPI()>(GetModuleHandleW(library), "DllCanUnloadNow")() == S_OK;
}

TempFolder::TempFolder(std::wstring_view name)
{
    static int count;
    // The process number keeps test programs that run side by side apart, the counter the folders
    // of one program: "forms" in process 1234 gives forms1234-1, then forms1234-2.
    m_path = std::filesystem::temp_directory_path() /
             (std::wstring(name) + std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(++count));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directory(m_path);
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so a file that is still open merely leaves the folder behind.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFile(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    Require(file.is_open());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::wstring& path, std::string_view bytes)
{
    Require(std::ofstream(path.c_str(), std::ios::binary).write(bytes.data(), std::ssize(bytes)).good());
}

std::optional<std::wstring> RegistryText(const std::wstring& key, const wchar_t* value)
{
    HKEY handle = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    wchar_t text[1024] = L"";
    DWORD size = sizeof text;
    const LSTATUS status = RegGetValueW(handle, nullptr, value, RRF_RT_REG_SZ, nullptr, text, &size);
    RegCloseKey(handle);
    return status == ERROR_SUCCESS || !value ? std::optional<std::wstring>(text) : std::nullopt;
}

DWORD RunProgram(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, which is why it is taken by value.
    Require(
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

DWORD RunVBScript(std::string_view script)
{
    const TempFolder folder;
    WriteFile(folder / L"client.vbs", script);
    // The quotes keep a temporary path with spaces in one argument.
    return RunProgram(L"cscript //nologo \"" + folder / L"client.vbs" + L'"');
}

} // namespace qv::test
