#pragma once

#include <string>

namespace qv
{

// A temporary file beside another, which takes that one's place in a single step or else is removed.
// Failures throw CHResult with E_FAIL.
class ReplacementFile
{
public:
    explicit ReplacementFile(const wchar_t* target);
    ReplacementFile(const ReplacementFile&) = delete;
    ~ReplacementFile();

    const wchar_t* Path() const noexcept { return m_path.c_str(); }

    // The file must be closed by now.
    void Commit();

private:
    std::wstring m_target;
    std::wstring m_path;
};

} // namespace qv
