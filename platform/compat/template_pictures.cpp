#include "platform/compat/template_pictures.h"

#include "platform/com/failure.h"

#include <cstring>

namespace qv
{

TemplatePictures::~TemplatePictures()
{
    for (const HGDIOBJ bitmap : m_bitmaps)
    {
        if (GetObjectType(bitmap) == OBJ_BITMAP)
            DeleteObject(bitmap);
    }
}

void TemplatePictures::Note(HWND dialog) noexcept
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    {
        char className[8]{};
        GetClassNameA(child, className, sizeof className);
        if (_stricmp(className, "Static") != 0 || (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_BITMAP)
            continue;
        if (const auto bitmap = reinterpret_cast<HGDIOBJ>(SendMessageA(child, STM_GETIMAGE, IMAGE_BITMAP, 0)))
            static_cast<void>(NoThrow([&] { m_bitmaps.push_back(bitmap); }));
    }
}

} // namespace qv
