#pragma once

#include "platform/com/failure.h"

#include <optional>
#include <string>
#include <string_view>

// Files, the registry, libraries and other programs.
namespace qv::test
{

template <class Function>
Function* Export(HMODULE library, const char* name)
{
    const FARPROC address = GetProcAddress(library, name);
    Require(address);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

// The path of a file beside the test program, as the libraries are.
std::wstring BinaryPath(std::wstring_view name);

// Whether a loaded library says that nothing of it is in use.
bool CanUnload(const wchar_t* library);

// A new, empty folder that is removed with all that is in it.
class TempFolder
{
public:
    explicit TempFolder(std::wstring_view name = L"forms");
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::wstring& Path() const { return m_path; }
    std::wstring operator/(std::wstring_view name) const { return m_path + L'\\' + std::wstring(name); }

private:
    std::wstring m_path;
};

std::string ReadFile(const std::wstring& path);
void WriteFile(const std::wstring& path, std::string_view bytes);

// The key below a type library's version and locale that holds this architecture's path. The other
// architecture's build keeps its own beside it.
inline constexpr const wchar_t* TypeLibrarySystem = sizeof(void*) == 8 ? L"win64" : L"win32";

// Below HKEY_CLASSES_ROOT. A key without a default value reads as empty, a missing key as nothing.
std::optional<std::wstring> RegistryText(const std::wstring& key, const wchar_t* value = nullptr);

// Runs a program to its end and returns its exit code.
DWORD RunProgram(std::wstring commandLine);

// Runs VBScript in cscript and returns the exit code. A script ends with `WScript.Quit 42` and the test
// expects that: the program also exits with 0 when the script stops on an error.
DWORD RunVBScript(std::string_view script);

} // namespace qv::test
