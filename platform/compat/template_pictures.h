#pragma once

#include "platform/com/stock_types.h"

#include <vector>

namespace qv
{

// Makes up for a static control that keeps the bitmap it loaded from its dialog's template when it is
// destroyed: every dialog shown would keep its pictures for good.
//
// Notes the bitmaps of a dialog's static controls once they are made, and deletes those that are still
// there when it goes itself, after the dialog. Where the controls delete their own, nothing is left to delete.
class TemplatePictures
{
public:
    TemplatePictures() = default;
    TemplatePictures(const TemplatePictures&) = delete;
    ~TemplatePictures();

    // At WM_INITDIALOG.
    void Note(HWND dialog) noexcept;

private:
    std::vector<HGDIOBJ> m_bitmaps;
};

} // namespace qv
