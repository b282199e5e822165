#pragma once

#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/system.h"

#include "qv_forms.h"

#include <gtest/gtest.h>

namespace qv::test
{

// What a customer would build: the form editor, its script editor and the viewer in one window.
struct Host
{
    Host();

    WindowRef EditedForm() const { return FindDescendant(editorSite.ControlWindow(), "EditableForm"); }
    WindowRef RunningForm() const { return FindDescendant(viewerSite.ControlWindow(), "ViewableForm"); }

    // All of these throw when they are refused.

    // The stream that the editor saves.
    std::string Saved() const;
    // Makes a form file around the stream, and returns its path.
    Bstr FileWith(std::string_view bytes) const;
    void CopyAll() const;

    const TempFolder folder;
    const TopWindow top{{1000, 600}};
    const Container editorSite{top.Window(), CLSID_FormEditor, {0, 0, 490, 380}};
    const Container scriptSite{top.Window(), CLSID_SimpleScriptEditor, {0, 390, 490, 600}};
    const Container viewerSite{top.Window(), CLSID_FormViewer, {500, 0, 1000, 380}};
    const ComPtr<IFormEditor2> editor = editorSite.Control<IFormEditor2>();
    const ComPtr<IFormViewer2> viewer = viewerSite.Control<IFormViewer2>();
};

// All ten controls, a picture of each kind, and a script that uses some of them.
FormDescription FullForm();

} // namespace qv::test
