#pragma once

#include "platform/com/com_ptr.h"
#include "platform/window/window_ref.h"

#include <memory>
#include <string_view>

// Drawing. A step that fails throws, and the scopes undo what was done up to there.
namespace qv
{

struct GdiDeleter
{
    void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};

template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Region = GdiObject<HRGN>;

// Takes a new GDI object into ownership.
template <class Handle>
GdiObject<Handle> Owned(Handle created)
{
    Require(created);
    return GdiObject<Handle>(created);
}

constexpr OLE_COLOR SystemColor(int index) noexcept
{
    return 0x80000000 | static_cast<OLE_COLOR>(index);
}

COLORREF TranslateColor(OLE_COLOR color);
Brush SolidBrush(OLE_COLOR color);
Pen SolidPen(OLE_COLOR color, int width);

// A checkerboard of the device context's text and background colours.
Brush HalftoneBrush();

// A device context that is someone else's to release.
class Canvas
{
public:
    explicit Canvas(HDC dc) : m_dc(dc) { Require(dc); }
    operator HDC() const noexcept { return m_dc; }

    // Changes nothing unless both colours are valid.
    void UseColors(OLE_COLOR back, OLE_COLOR fore) const;

    // With the background colour.
    void Fill(const RECT& rect) const;
    // Makes the colour the background colour first.
    void Fill(const RECT& rect, OLE_COLOR color) const;

    // No text, or no room for it, is no failure.
    void Text(std::string_view text, RECT rect, UINT format) const;
    void Text(std::wstring_view text, const RECT& rect, UINT format) const;
    SIZE TextSize(std::wstring_view text) const;

    // As much of the rectangle as drawing can reach.
    RECT VisiblePart(const RECT& rect) const noexcept;

    // Inverts a frame two pixels wide at `next` and takes the one at `previous` away again.
    // An all-zero rectangle stands for no frame.
    void DrawDragRect(const RECT& next, const RECT& previous) const;

private:
    HDC m_dc;
};

// The answer to a WM_PAINT.
class PaintScope : public Canvas
{
public:
    explicit PaintScope(HWND window) : PaintScope(window, {}) {}
    PaintScope(const PaintScope&) = delete;
    ~PaintScope() { EndPaint(m_window, &m_paint); }

private:
    PaintScope(HWND window, PAINTSTRUCT paint) : Canvas(BeginPaint(window, &paint)), m_window(window), m_paint(paint) {}

    HWND m_window;
    PAINTSTRUCT m_paint;
};

// A window's client area outside WM_PAINT; without a window, the screen.
class ClientCanvas : public Canvas
{
public:
    explicit ClientCanvas(HWND window) : Canvas(GetDC(window)), m_window(window) {}
    ClientCanvas(const ClientCanvas&) = delete;
    ~ClientCanvas() { ReleaseDC(m_window, *this); }

private:
    HWND m_window;
};

// A bitmap that stands in for an area of the target, with the target's coordinates. Nothing reaches
// the target before Present, so a drawing that fails halfway leaves no trace.
class OffScreenCanvas : public Canvas
{
public:
    OffScreenCanvas(HDC target, const RECT& area);
    OffScreenCanvas(const OffScreenCanvas&) = delete;
    ~OffScreenCanvas() { DeleteDC(*this); }

    void Present() const;

private:
    explicit OffScreenCanvas(HDC target) : Canvas(CreateCompatibleDC(target)), m_target(target) {}

    HDC m_target;
    RECT m_area{};
    Bitmap m_bitmap;
};

// Keeps a font, pen or brush selected.
class SelectedObject
{
public:
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(SelectObject(dc, object)) { Require(m_previous); }
    SelectedObject(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(m_dc, m_previous); }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts back all of a device context's state: colours, modes, clipping and selected objects.
class SavedState
{
public:
    explicit SavedState(HDC dc) : m_dc(dc) { Require(SaveDC(dc) != 0); }
    SavedState(const SavedState&) = delete;
    ~SavedState() { RestoreDC(m_dc, LastSaved); }

private:
    // Not the level that SaveDC returns: recorded in a metafile, that would be one of the player's own.
    static constexpr int LastSaved = -1;

    HDC m_dc;
};

} // namespace qv
