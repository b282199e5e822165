#include "platform/com/registrar.h"

#include "platform/com/failure.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace qv
{
namespace
{

struct Value
{
    std::wstring name;
    std::wstring text;
};

struct Key
{
    std::wstring name;
    bool forceRemove = false;
    bool noRemove = false;
    std::vector<Value> values;
    std::vector<Key> keys;
};

class ScriptParser
{
public:
    ScriptParser(std::wstring_view script, const Replacements& replacements)
        : m_rest(script), m_replacements(replacements)
    {}

    Key Parse()
    {
        Key root;
        Require(Accept(L"HKCR") && Accept(L"{"));
        ParseBody(root);
        SkipBlanks();
        Require(m_rest.empty());
        return root;
    }

private:
    static constexpr std::wstring_view Blanks = L" \t\r\n";

    void ParseBody(Key& parent)
    {
        while (!Accept(L"}"))
        {
            if (Accept(L"val"))
                parent.values.push_back({Word(), AssignedText().value()});
            else
                parent.keys.push_back(ParseKey());
        }
    }

    Key ParseKey()
    {
        Key key;
        key.forceRemove = Accept(L"ForceRemove");
        key.noRemove = !key.forceRemove && Accept(L"NoRemove");
        key.name = Word();
        // The empty name would stand for the parent, and removing it would take all its other keys.
        Require(!key.name.empty());
        if (const auto text = AssignedText())
            key.values.push_back({L"", *text});
        if (Accept(L"{"))
            ParseBody(key);
        return key;
    }

    std::optional<std::wstring> AssignedText()
    {
        if (!Accept(L"="))
            return std::nullopt;
        Require(Accept(L"s"));
        return Word();
    }

    bool Accept(std::wstring_view keyword)
    {
        SkipBlanks();
        if (m_rest.substr(0, m_rest.find_first_of(Blanks)) != keyword)
            return false;
        m_rest.remove_prefix(keyword.size());
        return true;
    }

    std::wstring Word()
    {
        SkipBlanks();
        Require(!m_rest.empty());
        if (m_rest.front() != L'\'')
            return Replaced(Take(m_rest, std::min(m_rest.find_first_of(Blanks), m_rest.size())));
        m_rest.remove_prefix(1);
        return Replaced(TakeUpTo(m_rest, L'\''));
    }

    std::wstring Replaced(std::wstring_view word) const
    {
        std::wstring result;
        while (word.find(L'%') != std::wstring_view::npos)
        {
            result += TakeUpTo(word, L'%');
            const auto replacement = m_replacements.find(TakeUpTo(word, L'%'));
            Require(replacement != m_replacements.end());
            result += replacement->second;
        }
        return result.append(word);
    }

    void SkipBlanks() { Take(m_rest, std::min(m_rest.find_first_not_of(Blanks), m_rest.size())); }

    static std::wstring_view Take(std::wstring_view& text, size_t count)
    {
        return std::exchange(text, text.substr(count)).substr(0, count);
    }

    // Takes the delimiter too, but leaves it out of the result.
    static std::wstring_view TakeUpTo(std::wstring_view& text, wchar_t delimiter)
    {
        const size_t end = text.find(delimiter);
        Require(end != std::wstring_view::npos);
        return Take(text, end + 1).substr(0, end);
    }

    std::wstring_view m_rest;
    const Replacements& m_replacements;
};

// RegDeleteTree asks for DELETE on the parent of the key that it deletes.
constexpr REGSAM KeyAccess = KEY_READ | KEY_WRITE | DELETE;

struct OpenKey
{
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    ~OpenKey()
    {
        if (handle)
            RegCloseKey(handle);
    }

    HKEY handle = nullptr;
};

struct RegistryError
{
    LSTATUS status;
};

void Check(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throw RegistryError{status};
}

// What is not there needs no removing. Says whether it was there.
bool CheckUnlessMissing(LSTATUS status)
{
    if (status == ERROR_FILE_NOT_FOUND)
        return false;
    Check(status);
    return true;
}

void AddContent(HKEY handle, const Key& content)
{
    for (const auto& [name, text] : content.values)
    {
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        Check(RegSetValueExW(handle, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size));
    }
    for (const Key& key : content.keys)
    {
        if (key.forceRemove)
            CheckUnlessMissing(RegDeleteTreeW(handle, key.name.c_str()));
        OpenKey child;
        Check(RegCreateKeyExW(handle, key.name.c_str(), 0, nullptr, 0, KeyAccess, nullptr, &child.handle, nullptr));
        AddContent(child.handle, key);
    }
}

bool HasKeys(HKEY handle)
{
    DWORD count = 0;
    Check(RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr));
    return count != 0;
}

void RemoveContent(HKEY handle, const Key& content)
{
    for (const Key& key : content.keys)
    {
        OpenKey child;
        if (!CheckUnlessMissing(RegOpenKeyExW(handle, key.name.c_str(), 0, KeyAccess, &child.handle)))
            continue;
        RemoveContent(child.handle, key);
        if (key.forceRemove || (!key.noRemove && !HasKeys(child.handle)))
            Check(RegDeleteTreeW(handle, key.name.c_str()));
    }
}

} // namespace

HRESULT RunRegistryScript(std::wstring_view script, const Replacements& replacements, Registration action) noexcept
{
    Key root;
    if (FAILED(NoThrow([&] { root = ScriptParser(script, replacements).Parse(); })))
        return DISP_E_EXCEPTION;
    try
    {
        (action == Registration::Add ? AddContent : RemoveContent)(HKEY_CLASSES_ROOT, root);
        return S_OK;
    }
    catch (const RegistryError& error)
    {
        return HRESULT_FROM_WIN32(error.status);
    }
}

} // namespace qv
