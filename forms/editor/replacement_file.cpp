#include "forms/editor/replacement_file.h"

#include "forms/foundation/hresult.h"

namespace qv
{
namespace
{

// Controls run while the file is written, and may change the current folder.
std::wstring FullPathOf(const wchar_t* path)
{
    std::wstring full(GetFullPathNameW(path, 0, nullptr, nullptr), L'\0');
    const DWORD length = GetFullPathNameW(path, static_cast<DWORD>(full.size()), full.data(), nullptr);
    Require(length != 0 && length < full.size(), E_FAIL);
    full.resize(length);
    return full;
}

} // namespace

ReplacementFile::ReplacementFile(const wchar_t* target) : m_target(FullPathOf(target)), m_path(MAX_PATH, L'\0')
{
    // Not every file system stops a rename from replacing a read-only file.
    const DWORD attributes = GetFileAttributesW(m_target.c_str());
    Require(attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY), E_FAIL);

    const std::wstring folder = m_target.substr(0, m_target.rfind(L'\\') + 1);
    Require(GetTempFileNameW(folder.c_str(), L"qvf", 0, m_path.data()) != 0, E_FAIL);
}

ReplacementFile::~ReplacementFile()
{
    if (!m_path.empty())
        DeleteFileW(Path());
}

void ReplacementFile::Commit()
{
    Require(MoveFileExW(Path(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE, E_FAIL);
    m_path.clear();
}

} // namespace qv
