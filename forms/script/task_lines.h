#pragma once

#include "platform/com/values.h"

#include <algorithm>
#include <span>
#include <vector>

namespace qv
{

// Lines as they cross IScriptBuffer. Throws when one of them is null.
inline std::vector<std::wstring_view> ViewsOf(std::span<const LPWSTR> lines)
{
    Require(std::ranges::count(lines, nullptr) == 0);
    return {lines.begin(), lines.end()};
}

// What IScriptBuffer::GetLines hands over: an array of strings, it and each of them in task memory.
class TaskLines
{
public:
    // Takes over an array, which may be null.
    TaskLines(LPWSTR* lines, size_t count) noexcept : m_lines(lines, lines ? count : 0) {}

    // A new array of null strings.
    explicit TaskLines(size_t count) : TaskLines(static_cast<LPWSTR*>(CoTaskMemAlloc(count * sizeof(LPWSTR))), count)
    {
        Require(m_lines.size() == count);
        std::ranges::fill(m_lines, nullptr);
    }
    TaskLines(const TaskLines&) = delete;

    ~TaskLines()
    {
        for (const LPWSTR line : m_lines)
            CoTaskMemFree(line);
        CoTaskMemFree(m_lines.data());
    }

    std::span<LPWSTR> Get() const noexcept { return m_lines; }
    [[nodiscard]] LPWSTR* Detach() noexcept { return std::exchange(m_lines, {}).data(); }

private:
    std::span<LPWSTR> m_lines;
};

} // namespace qv
