#pragma once

#include "tests/support/container.h"

#include "qv_forms.h"

#include <gtest/gtest.h>

namespace qv::test
{

// A simple script editor from the registered library, active in a window.
class PlacedEditor : public testing::Test
{
protected:
    static constexpr RECT Place{10, 10, 410, 210};

    WindowRef Edit() const { return GetDlgItem(container.ControlWindow(), 0x1000); }
    bool IsReadOnly() const { return (Edit().Style() & ES_READONLY) != 0; }

    // As an offset into the text; -1 while something is selected.
    LONG Caret() const
    {
        LONG from = 0;
        LONG to = 0;
        Edit().Send(EM_GETSEL, reinterpret_cast<WPARAM>(&from), &to);
        return from == to ? from : -1;
    }

    const TopWindow top;
    Container container{top.Window(), CLSID_SimpleScriptEditor, Place};
    ComPtr<ISimpleScriptEditor> editor = container.Control<ISimpleScriptEditor>();
};

} // namespace qv::test
