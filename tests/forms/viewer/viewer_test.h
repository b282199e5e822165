#pragma once

#include "tests/support/automation.h"
#include "tests/support/bytes.h"
#include "tests/support/container.h"
#include "tests/support/spies.h"
#include "tests/support/system.h"

#include "qv_fixture.h"
#include "qv_forms.h"

#include <gtest/gtest.h>

namespace qv::test
{

// Hears what scripts say with `Host.Note "text"`.
class ScriptSpy : public Spy
{
public:
    // An automation object without type information or events.
    ComPtr<IDispatch> Object();
};

// A viewer of 400 by 300 pixels to which a ScriptSpy is exposed as "Host".
class ViewerTest : public testing::Test
{
protected:
    ViewerTest();
    // Closes the viewer, and checks that it has let go of everything.
    void TearDown() override;

    // A form of 300 by 200 pixels named "Form", with the items "Alpha" and "Beta" side by side.
    static FormDescription TwoItems(std::vector<std::wstring> script = {});
    // A whole Sub that notes the value of an expression.
    static std::wstring Noting(const std::wstring& declaration, const std::wstring& expression);

    // Writes a new file and returns its path.
    Bstr FileOf(std::string_view bytes);
    HRESULT Load(std::string_view bytes) { return viewer->LoadFromFile(FileOf(bytes).Get()); }
    HRESULT Load(const FormDescription& form) { return Load(FormBytes(form)); }

    // Null while no form is shown.
    ComPtr<IViewableForm> Form() const;
    std::vector<ComPtr<IDispatch>> Items() const;
    std::wstring NameOf(const ComPtr<IDispatch>& item) const;

    WindowRef FormWindow() const { return FindDescendant(top.Window(), "ViewableForm"); }
    // Also of a form that is not shown.
    size_t ItemWindowCount() const { return ChildrenOf(FormWindow()).size() - 1; }

    const TempFolder folder;
    const TopWindow top;
    ScriptSpy host;
    Container container{top.Window(), CLSID_FormViewer, {0, 0, 400, 300}};
    ComPtr<IFormViewer2> viewer = container.Control<IFormViewer2>();

private:
    int m_files = 0;
};

WindowRef WindowOf(const ComPtr<IDispatch>& control);

// The one connection to a fixture control's events, which is the viewer's.
struct ViewersConnection
{
    explicit ViewersConnection(IUnknown* fixture);

    ComPtr<IDispatch> sink;
    DWORD cookie;
};

} // namespace qv::test
