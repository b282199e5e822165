/*
 * Wraps GDI drawing so that most failures surface as exceptions, with created objects held by
 * owners that delete them. OLE colours are translated before use, wide text is converted to ANSI
 * before it is measured or drawn, and off-screen drawing reaches its target through Present.
 */
#include "platform/window/canvas.h"

#include "platform/window/code_page.h"

namespace qv
{
namespace
{

constexpr int DragFrameWidth = 2;

Region DragFrameRegion(const RECT& rect)
{
    // For (0, 0, 10, 10) the inside is (2, 2, 8, 8). A rectangle 3 wide would shrink to an
    // inverted one; the intersection makes that empty, so the whole rectangle counts as frame.
    const RECT inside = Intersection(Inflated(rect, -DragFrameWidth, -DragFrameWidth), rect);
    Region frame = Owned(CreateRectRgnIndirect(&rect));
    CombineRgn(frame.get(), frame.get(), Owned(CreateRectRgnIndirect(&inside)).get(), RGN_DIFF);
    return frame;
}

} // namespace

COLORREF TranslateColor(OLE_COLOR color)
{
    COLORREF translated = 0;
    RequireOk(OleTranslateColor(color, nullptr, &translated));
    return translated;
}

Brush SolidBrush(OLE_COLOR color)
{
    return Owned(CreateSolidBrush(TranslateColor(color)));
}

Pen SolidPen(OLE_COLOR color, int width)
{
    return Owned(CreatePen(PS_SOLID, width, TranslateColor(color)));
}

Brush HalftoneBrush()
{
    static constexpr WORD rows[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    // The brush keeps its own copy of the pattern, so the bitmap can go at the end of the
    // statement.
    return Owned(CreatePatternBrush(Owned(CreateBitmap(8, 8, 1, 1, rows)).get()));
}

void Canvas::UseColors(OLE_COLOR back, OLE_COLOR fore) const
{
    // Both are translated before either is set, since a bad colour throws.
    const COLORREF background = TranslateColor(back);
    const COLORREF text = TranslateColor(fore);
    Require(SetBkColor(m_dc, background) != CLR_INVALID && SetTextColor(m_dc, text) != CLR_INVALID);
}

void Canvas::Fill(const RECT& rect) const
{
    // Opaque text output of no characters paints just the rectangle, without needing a brush.
    Require(IsRectEmpty(&rect) || ExtTextOutA(m_dc, 0, 0, ETO_OPAQUE, &rect, "", 0, nullptr));
}

void Canvas::Fill(const RECT& rect, OLE_COLOR color) const
{
    Require(SetBkColor(m_dc, TranslateColor(color)) != CLR_INVALID);
    Fill(rect);
}

void Canvas::Text(std::string_view text, RECT rect, UINT format) const
{
    // DrawText's result is an offset, which is 0 for some texts that it has drawn perfectly well.
    if (!text.empty() && !IsRectEmpty(&rect))
        DrawTextA(m_dc, text.data(), static_cast<int>(text.size()), &rect, format);
}

void Canvas::Text(std::wstring_view text, const RECT& rect, UINT format) const
{
    Text(ToAnsi(text), rect, format);
}

SIZE Canvas::TextSize(std::wstring_view text) const
{
    const std::string ansi = ToAnsi(text);
    SIZE size{};
    Require(GetTextExtentPoint32A(m_dc, ansi.c_str(), static_cast<int>(ansi.size()), &size));
    return size;
}

RECT Canvas::VisiblePart(const RECT& rect) const noexcept
{
    // A recording may be played on something larger than the device it was made for.
    RECT box{};
    // A failed GetClipBox also yields the whole rectangle, which costs extra drawing but loses
    // none.
    const bool known = GetObjectType(m_dc) != OBJ_ENHMETADC && GetClipBox(m_dc, &box) != ERROR;
    return known ? Intersection(rect, box) : rect;
}

void Canvas::DrawDragRect(const RECT& next, const RECT& previous) const
{
    // What the two frames share would be inverted twice, so it is left alone and does not flicker.
    const Region changed = DragFrameRegion(next);
    // With an all-zero previous rectangle the full new frame remains; with equal rectangles
    // nothing does.
    CombineRgn(changed.get(), changed.get(), DragFrameRegion(previous).get(), RGN_XOR);
    RECT box{};
    GetRgnBox(changed.get(), &box);

    const Brush halftone = HalftoneBrush();
    // Declared after the brush so that it is destroyed first: the brush is deselected before it is
    // deleted.
    const SavedState saved(m_dc);
    SelectClipRgn(m_dc, changed.get());
    SelectObject(m_dc, halftone.get());
    PatBlt(m_dc, box.left, box.top, Width(box), Height(box), PATINVERT);
}

// Delegates, so that the destructor runs if the body throws.
OffScreenCanvas::OffScreenCanvas(HDC target, const RECT& area) : OffScreenCanvas(target)
{
    m_area = area;
    // Made compatible with the target, because a new memory context holds a monochrome bitmap.
    m_bitmap = Owned(CreateCompatibleBitmap(target, Width(area), Height(area)));
    // Shifts the origin so that the area's left top corner, say (100, 50), falls on the bitmap's
    // pixel (0, 0).
    Require(SelectObject(*this, m_bitmap.get()) && SetWindowOrgEx(*this, area.left, area.top, nullptr));
}

void OffScreenCanvas::Present() const
{
    Require(BitBlt(m_target, m_area.left, m_area.top, Width(m_area), Height(m_area), *this, m_area.left, m_area.top,
                   SRCCOPY));
}

} // namespace qv
