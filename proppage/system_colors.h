#pragma once

#include "platform/window/canvas.h"

#include <array>

namespace qv
{

struct CSystemColor
{
    std::wstring_view name;
    OLE_COLOR color;
};

inline constexpr auto SystemColors = std::to_array<CSystemColor>({
    {L"Scroll Bars", SystemColor(COLOR_SCROLLBAR)},
    {L"Desktop", SystemColor(COLOR_BACKGROUND)},
    {L"Active Title Bar", SystemColor(COLOR_ACTIVECAPTION)},
    {L"Inactive Title Bar", SystemColor(COLOR_INACTIVECAPTION)},
    {L"Menu Bar", SystemColor(COLOR_MENU)},
    {L"Window Background", SystemColor(COLOR_WINDOW)},
    {L"Window Frame", SystemColor(COLOR_WINDOWFRAME)},
    {L"Menu Text", SystemColor(COLOR_MENUTEXT)},
    {L"Window Text", SystemColor(COLOR_WINDOWTEXT)},
    {L"Active Title Bar Text", SystemColor(COLOR_CAPTIONTEXT)},
    {L"Active Border", SystemColor(COLOR_ACTIVEBORDER)},
    {L"Inactive Border", SystemColor(COLOR_INACTIVEBORDER)},
    {L"Application Workspace", SystemColor(COLOR_APPWORKSPACE)},
    {L"Highlight", SystemColor(COLOR_HIGHLIGHT)},
    {L"Highlight Text", SystemColor(COLOR_HIGHLIGHTTEXT)},
    {L"Button Face", SystemColor(COLOR_BTNFACE)},
    {L"Button Shadow", SystemColor(COLOR_BTNSHADOW)},
    {L"Disabled Text", SystemColor(COLOR_GRAYTEXT)},
    {L"Button Text", SystemColor(COLOR_BTNTEXT)},
    {L"Inactive Title Bar Text", SystemColor(COLOR_INACTIVECAPTIONTEXT)},
    {L"Button Highlight", SystemColor(COLOR_BTNHIGHLIGHT)},
    {L"Button Dark Shadow", SystemColor(COLOR_3DDKSHADOW)},
    {L"Button Light Shadow", SystemColor(COLOR_3DLIGHT)},
    {L"ToolTip Text", SystemColor(COLOR_INFOTEXT)},
    {L"ToolTip", SystemColor(COLOR_INFOBK)},
});

} // namespace qv
