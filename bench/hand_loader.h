#pragma once

#include "bench/host.h"
#include "forms/foundation/script_control.h"

#include <string>
#include <vector>

namespace qv::bench
{

// Brings a form's items to life as any host must, with calls of its own: each control created, its
// state loaded from the bytes that the file holds for it, activated in a window with a plain site,
// placed and stacked, and added to a Script Control. What the form file says is read beforehand.
class HandLoader
{
public:
    HandLoader(const wchar_t* path, WindowRef parent);
    HandLoader(const HandLoader&) = delete;
    ~HandLoader();

    void Load();
    // Throws when the last item is not shown with the caption that it was saved with.
    void Check() const;
    // Closes the controls and leaves a new engine for the next load.
    void Unload();

private:
    void CloseItems();

    struct Record
    {
        std::wstring name;
        RECT rect;
        CLSID classId;
        // Of its own, not a view of the file; rewound before each load.
        ComPtr<IStream> data;
    };

    struct Item
    {
        WindowRef window;
        ComPtr<IOleObject> control;
    };

    FormColors m_colors{};
    std::vector<Record> m_records;

    WindowRef m_form;
    std::vector<Item> m_items;
    ComPtr<IScriptControl> m_engine;
};

} // namespace qv::bench
